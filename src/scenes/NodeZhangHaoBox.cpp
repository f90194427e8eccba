/*
 * Fills the account box in init: the pass counts come from passProgress, which getPassData has to
 * unpack first, and the levels from the player record.
 */
#include "scenes/NodeZhangHaoBox.h"

#include "game/GameData.h"
#include "net/CellLogin.h"

#include <fmt/printf.h>

#include <algorithm>
#include <span>

using namespace quxanta;

namespace {

/// How many passes in a row have stars, from the first.
std::string progressOf(std::span<const int> stars)
{
    // Stars of 3, 2, 0, 1 give "2/16", since the search stops at the first 0 and ignores what
    // follows; without a 0 the count is the span's whole length.
    return fmt::sprintf("%d/16", std::ranges::find(stars, 0) - stars.begin());
}

} // namespace

bool NodeZhangHaoBox::init()
{
    if (!loadLayout("ZhangHaoBox/MainScene.csb"))
        return false;
    setBtnCallback();

    GameData& data = *GameData::getInstance();
    data.getPassData(); // nothing else may have unpacked the loaded record yet
    const std::span progress = data.passProgress;
    writeText(root, "Text_ID", CellLogin::getInstance()->getSelfProtocolData().userId);
    writeText(root, "Text_NormalPass", progressOf(progress.first(GameData::kPassCount)));
    // The hard passes follow the normal ones in passProgress, so it must hold at least twice
    // kPassCount entries.
    writeText(root, "Text_HardPass", progressOf(progress.subspan(GameData::kPassCount, GameData::kPassCount)));
    writeText(root, "Text_TamsuLv", std::to_string(data.playerRecord.tamsuLevel));
    writeText(root, "Text_ZhuZhuXiaLv", std::to_string(data.playerRecord.zhuZhuXiaLevel));
    writeText(root, "Text_DaShengLv", std::to_string(data.playerRecord.daShengLevel));
    return true;
}

void NodeZhangHaoBox::setBtnCallback()
{
    onBackKey([this] { keyBackClicked(); });
}
