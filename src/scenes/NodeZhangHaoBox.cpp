#include "scenes/NodeZhangHaoBox.h"

#include "engine/widgets/Label.h"
#include "game/GameData.h"
#include "net/CellLogin.h"
#include "tv/TvControl.h"
#include "ui/UIManager.h"

#include <fmt/printf.h>

#include <algorithm>
#include <span>

using namespace quxanta;
using namespace vela2d;

namespace {

/// How many passes in a row have stars, from the first.
std::string progressOf(std::span<const int> stars)
{
    return fmt::sprintf("%d/16", std::ranges::find(stars, 0) - stars.begin());
}

} // namespace

bool NodeZhangHaoBox::init()
{
    const NodePtr layout = UIManager::getInstance()->loadCSB("ZhangHaoBox/MainScene.csb");
    if (!layout)
        return false;
    rootNode = layout;
    addChild(layout);
    setBtnCallback();

    const auto write = [&](std::string_view name, std::string text) {
        if (auto* label = layout->findDescendant<Label>(name))
            label->setString(std::move(text));
    };
    GameData& data = *GameData::getInstance();
    data.getPassData(); // nothing else may have unpacked the loaded record yet
    const std::span progress = data.passProgress;
    write("Text_ID", CellLogin::getInstance()->getSelfProtocolData().userId);
    write("Text_NormalPass", progressOf(progress.first(GameData::kPassCount)));
    write("Text_HardPass", progressOf(progress.subspan(GameData::kPassCount, GameData::kPassCount)));
    write("Text_TamsuLv", std::to_string(data.playerRecord.tamsuLevel));
    write("Text_ZhuZhuXiaLv", std::to_string(data.playerRecord.zhuZhuXiaLevel));
    write("Text_DaShengLv", std::to_string(data.playerRecord.daShengLevel));
    return true;
}

void NodeZhangHaoBox::setBtnCallback()
{
    Tv::TvControl::getInstance()->on(rootNode, Tv::NodeCallBack_Back, [this] { keyBackClicked(); });
}

void NodeZhangHaoBox::keyBackClicked()
{
    UIManager::getInstance()->removeRoot(rootNode);
    removeFromParent();
    Tv::TvControl::getInstance()->setTopLayer(UIManager::getInstance()->getSceneRoot());
}
