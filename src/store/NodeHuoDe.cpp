#include "store/NodeHuoDe.h"

#include "engine/files/FileUtils.h"
#include "ui/UIManager.h"
#include "ui/ZOrder.h"

#include <array>

using namespace vela2d;
using quxanta::UIManager;

namespace {

struct Exhibit {
    const char* folder;
    const char* layout;
    const char* title;
    Vec2 position;
    float scale;
};

/// In the order of `NodeHuoDe::Item`.
constexpr std::array<Exhibit, 6> kExhibits{{
    {"Tamsu", "Tamsu/Tamsu_MainNode.csb", "huode_tamsu", {310, 280}, 0.68f},
    {"ZhuZhuXia", "ZhuZhuXia/ZhuZhuXia_MainNode.csb", "huode_zhuzhuxia", {310, 280}, 0.68f},
    {"DaSheng", "DaSheng/DaSheng_MainNode.csb", "huode_dasheng", {310, 280}, 0.68f},
    {"MyBody", "MyBody/Armor_Player/Armor.csb", "huode_jiake", {268, 220}, 1.8f},
    {"MyBody", "MyBody/Grenade_Player/Grenade.csb", "huode_shoulei", {268, 220}, 1.8f},
    {"MyBody", "MyBody/Rocket_Player/Rocket.csb", "huode_huojian", {220, 190}, 1.8f},
}};

} // namespace

bool NodeHuoDe::init()
{
    FileUtils::getInstance()->addSearchPath("HuoDe");
    if (!openOnScene("HuoDe/MainScene.csb", quxanta::ZOrder::kMessageBox))
        return false;
    setBtnCallback();
    return true;
}

void NodeHuoDe::playPetAnimation(int number)
{
    if (number < Tamsu || number > Rocket)
        return;
    const Exhibit& exhibit = kExhibits.at(number - Tamsu);
    FileUtils::getInstance()->addSearchPath(exhibit.folder);
    showNode(root, exhibit.title);

    const NodePtr item = UIManager::getInstance()->loadCSB(exhibit.layout);
    if (!item)
        return;
    root->addChild(item);
    item->setPosition(exhibit.position);
    item->setScale(exhibit.scale);
    UIManager::playAllChildrenAnimation(this);
}

void NodeHuoDe::setBtnCallback()
{
    onEnterKey(find("huode_btnOK"), [this] { keyBackClicked(); });
}
