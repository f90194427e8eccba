#include "store/CellStoreUI.h"

#include "CellManager/CellHintLoading.h"
#include "CellManager/CellMessageBox.h"
#include "engine/widgets/ScrollView.h"
#include "game/PairText.h"
#include "net/TransmitStore.h"
#include "store/TransmitStorePay.h"
#include "tv/TvControl.h"
#include "ui/UIManager.h"
#include "ui/ZOrder.h"

#include <fmt/printf.h>

namespace quxanta {

using namespace vela2d;
using Tv::TvControl;

namespace {

constexpr const char* kBackButton = "BackBtn";
constexpr const char* kBuyButton = "StroeBTN";
constexpr int kListTimeOutSeconds = 30;
constexpr float kLeftMargin = 10;
constexpr float kPressZoom = 0.2f;

void tell(const std::string& message)
{
    CellMessageBox::getInstance()->tell("系统提示", message);
}

} // namespace

void CellStoreUI::start()
{
    if (!Tv::Popup::isOpen(panel)) {
        panel = Tv::Popup::show("StoreListPanel.csb", ZOrder::kMenu);
        if (!panel)
            return;
        UIManager::getInstance()->registerClickEvent(kBackButton);
        letTheRemoteLeave();
    }

    CellHintLoading::getInstance()->show("正在请求商品列表中，请稍等...", nullptr, kListTimeOutSeconds, "",
                                         "Loading/Loading.csb");
    TransmitStore::getInstance()->addCellCallBack(this, std::bind_front(&CellStoreUI::OnReqStoreListCallBack, this));
    TransmitStore::getInstance()->start();
    CellUI::start();
}

/// The cards take only clicks, but a player without a pointer must not be shut in.
void CellStoreUI::letTheRemoteLeave()
{
    panel->onReturn(kBackButton, [this] { hideStore(); });
    TvControl::getInstance()->ignore(panel->find(kBackButton), {Tv::NodeCallBack_Up, Tv::NodeCallBack_Down,
                                                                Tv::NodeCallBack_Left, Tv::NodeCallBack_Right});
}

void CellStoreUI::onButtonClick(const std::string& name)
{
    if (name == kBackButton)
        return hideStore();
    const std::size_t slash = name.find('/');
    if (slash == std::string::npos || name.substr(slash + 1) != kBuyButton)
        return;
    TransmitStorePay& purchase = *TransmitStorePay::getInstance();
    purchase.addCellCallBack(this, std::bind_front(&CellStoreUI::OnReqStorePayCallBack, this));
    purchase.start(getStoreListIDByBUIKey(name.substr(0, slash)));
}

void CellStoreUI::hideStore()
{
    if (Tv::Popup::isOpen(panel))
        panel->close();
    success(0);
}

void CellStoreUI::OnReqStoreListCallBack(Cell* cell, bool ok, int)
{
    const TransmitStore* list = TransmitStore::getInstance();
    if (cell != list)
        return;
    CellHintLoading::getInstance()->hide();
    TvControl::onHintCancel();
    ok ? ShowStoreListPanel(list->getProductDatas()) : tell(list->getErrMSG());
}

void CellStoreUI::OnReqStorePayCallBack(Cell* cell, bool ok, int)
{
    if (const TransmitStorePay* purchase = TransmitStorePay::getInstance(); cell == purchase)
        tell(ok ? "支付成功, 请稍后查看数据变化" : purchase->getErrMsg());
}

void CellStoreUI::ShowStoreListPanel(const std::vector<Product>& products)
{
    auto* view = panel ? panel->find<ScrollView>("StoreListPanel") : nullptr;
    if (!view)
        return;
    Node& row = *view->getInnerContainer();
    row.removeAllChildren();

    const float height = row.getContentSize().height;
    float x = kLeftMargin;
    for (const Product& product : products) {
        const NodePtr card = loadCard(product);
        const std::string buttonName = getStoreListSUBKey(getStoreListBUIKeyByID(product.id), kBuyButton);
        Widget* button = card ? card->findDescendant<Widget>(buttonName) : nullptr;
        if (!button)
            continue;
        button->setSwallowTouches(false); // so that a drag may start on a card
        button->setAnchorPoint({0, 0.5f});
        button->setPosition({x, height / 2});
        button->setClickListener(UIManager::getInstance()->clickHub());
        button->setPressZoom(kPressZoom);
        row.addChild(card);
        x += button->getContentSize().width;
    }
    view->setInnerContainerSize({x, height});
}

NodePtr CellStoreUI::loadCard(const Product& product) const
{
    UIManager& ui = *UIManager::getInstance();
    const std::string key = getStoreListBUIKeyByID(product.id);
    NodePtr card = ui.loadCSB("StoreListBTN.csb", key);

    // The picture's name is the server's, and must not lead out of its folder.
    if (product.imageUrl.find("..") == std::string::npos)
        ui.newTexture(getStoreListSUBKey(key, "picture"), "StorePicture/" + product.imageUrl + ".png");
    ui.setText(getStoreListSUBKey(key, "prize"), fmt::sprintf("%f", product.price));
    ui.setText(getStoreListSUBKey(key, "name"), product.name);
    ui.setTextLineWrap(getStoreListSUBKey(key, "desc"));
    ui.setText(getStoreListSUBKey(key, "desc"), product.description);
    return card;
}

std::string CellStoreUI::getStoreListBUIKeyByID(int id) const
{
    return fmt::sprintf("StoreListBUIKey_%d", id);
}

std::string CellStoreUI::getStoreListSUBKey(const std::string& key, const std::string& sub) const
{
    return fullName(key, sub);
}

int CellStoreUI::getStoreListIDByBUIKey(const std::string& key) const
{
    const std::size_t mark = key.find('_');
    if (mark == 0 || mark == std::string::npos || mark + 1 == key.size())
        return -1;
    return PairText::leadingNumber(key.substr(mark + 1));
}

} // namespace quxanta
