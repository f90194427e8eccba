#include "store/NodeStore.h"

#include "CellManager/CellMessageBox.h"
#include "CellManager/CellQXConfig.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/widgets/Button.h"
#include "game/GameData.h"
#include "game/PairText.h"
#include "net/CellStore.h"
#include "net/TransmitStore.h"
#include "platform/StringUtils.h"
#include "store/NodeHuoDe.h"
#include "store/PaidOrders.h"
#include "store/TransmitStorePay.h"
#include "ui/ZOrder.h"

#include <fmt/printf.h>

#include <algorithm>
#include <utility>

using namespace quxanta;
using namespace vela2d;
using Tv::Popup;

namespace {

struct Shelf {
    const char* award;
    const char* description;
    const char* priceButton;
    int bonusPercent;
};

/// In the order of `NodeStore::Position`. The names say "month card", and a "bag", "box" and "barrel of gold beans".
constexpr std::array<Shelf, 4> kShelves{{
    {"Text_YueKa_Award", "Text_YueKa_Desc", "Button_YueKa_Price", 0},
    {"Text_YiDaiJinDou_Award", "Text_YiDaiJinDou_Desc", "Button_YiDaiJinDou_Price", 0},
    {"Text_YiXiangJinDou_Award", "Text_YiXiangJinDou_Desc", "Button_YiXiangJinDou_Price", 10},
    {"Text_YiTongJinDou_Award", "Text_YiTongJinDou_Desc", "Button_YiTongJinDou_Price", 20},
}};

int goldOf(const std::string& award)
{
    return PairText::leadingNumber(award);
}

std::int64_t bonusOn(const std::string& award, const Shelf& shelf)
{
    return std::int64_t{goldOf(award)} * shelf.bonusPercent / 100;
}

/// The first two pieces of "one|other"; a missing one is empty.
std::pair<std::string, std::string> split(std::string_view text, std::string_view delimiter)
{
    std::vector<std::string> pieces = StringUtils::stovs(text, delimiter);
    pieces.resize(2);
    return {pieces[0], pieces[1]};
}

Product productOf(const TNoticeAward& notice)
{
    CellQXConfig& config = *CellQXConfig::getInstance();
    config.loadQXConfigData();

    Product product;
    product.id = notice.firstValues[1];
    product.type = config.getPayMethodID();
    product.price = static_cast<float>(notice.firstValues[0]);
    std::tie(product.name, product.description) = split(notice.text1, "|");
    std::tie(product.productCode, product.imageUrl) = split(notice.text2, "|");
    product.award = std::to_string(notice.secondValues[0]);
    return product;
}

void giveTamsu()
{
    int& level = GameData::getInstance()->playerRecord.tamsuLevel;
    if (level != 0)
        return;
    level = 1;
    if (const auto popup = NodeHuoDe::create())
        popup->playPetAnimation(NodeHuoDe::Tamsu);
}

} // namespace

void NodeStore::start()
{
    FileUtils::getInstance()->addSearchPath("Store");
    if (!Popup::isOpen(screen))
        screen = Popup::show("Store/chongzhi/MainScene.csb", ZOrder::kMessageBox);
    if (!screen)
        return;
    writeText(screen, "Store_TextGold", std::to_string(GameData::getInstance()->playerRecord.gold));
    CellUI::start();
    setBtnCallback();

    // Last, since it may open a box. A list that broke off before its first product is asked for again.
    if (needProductList || CellStore::getInstance()->getProductDatas().empty())
        TransmitStore::getInstance()->start();
    else
        displayProducts();
}

void NodeStore::onProductsNotice(const TNoticeAward& notice)
{
    needProductList = false;
    if (notice.text1.find("Rep_ProductList_Start") != std::string::npos)
        return;
    if (notice.text1.find("Rep_ProductList_End") != std::string::npos)
        return CellStore::getInstance()->onRespStoreListFinish({});

    const Product product = productOf(notice);
    log("product name={},desc={}", product.name, product.description);
    productIds.push_back(product.id);
    CellStore::getInstance()->onRespStoreList(product);
}

void NodeStore::onPayAwardNotice(const NoticeAward& notice)
{
    log("asr:{}, msg:{}, data:{}", notice.value3, notice.text1, notice.text2);
}

void NodeStore::displayProducts()
{
    if (!Popup::isOpen(screen))
        return;
    for (const Product& product : CellStore::getInstance()->getProductDatas())
        if (const auto position = positionOf(product.id))
            display(product, *position);
}

void NodeStore::display(const Product& product, Position position) const
{
    const Shelf& shelf = kShelves.at(position);
    if (position == MonthCard) {
        // The list tells neither figure, which is why the layout hides both labels.
        writeText(screen, "Text_YueKa_RemainDays", "剩余-1天");
        writeText(screen, shelf.award, "赠送0金豆");
    } else if (shelf.bonusPercent == 0) {
        writeText(screen, shelf.award, product.award);
    } else {
        writeText(screen, shelf.award, fmt::sprintf("%d+%d", goldOf(product.award), bonusOn(product.award, shelf)));
    }
    writeText(screen, shelf.description, product.description);
    if (auto* button = screen->find<Button>(shelf.priceButton))
        button->setTitleText(fmt::sprintf("￥%0.2f元", product.price));
}

void NodeStore::setBtnCallback()
{
    const auto onEnter = [&](Position position, void (NodeStore::*action)()) {
        screen->onEnterKey(screen->find(kShelves.at(position).priceButton), std::bind_front(action, this));
    };
    onEnter(MonthCard, &NodeStore::keyYuekaClicked);
    onEnter(Bag, &NodeStore::keyDaiClicked);
    onEnter(Box, &NodeStore::keyXiangClicked);
    onEnter(Barrel, &NodeStore::keyTongClicked);
    screen->onBackKey([this] { keyBackClicked(); });
}

void NodeStore::buy(Position position)
{
    if (position >= std::ssize(productIds))
        return;
    TransmitStorePay& purchase = *TransmitStorePay::getInstance();
    purchase.addCellCallBack(this, std::bind_front(&NodeStore::OnReqStorePayCallBack, this));
    purchase.start(productIds[position]);
}

void NodeStore::OnReqStorePayCallBack(Cell* cell, bool ok, int)
{
    const TransmitStorePay* purchase = TransmitStorePay::getInstance();
    if (cell != purchase)
        return;
    CellMessageBox::getInstance()->tell("系统提示", ok ? "支付成功" : "FAIL:" + purchase->getErrMsg());
    if (ok)
        PaidOrders::getInstance()->credit(purchase->getPaidOrder());
}

void NodeStore::credit(const PaidOrder& order)
{
    const auto position = order.shelf >= 0 && order.shelf < std::ssize(kShelves)
                              ? std::optional(static_cast<Position>(order.shelf))
                              : std::nullopt;
    if (position == Bag)
        giveTamsu(); // before the gold, so that the one save carries both

    using Limits = std::numeric_limits<int>;
    const std::int64_t gold = goldOf(order.award) + (position ? bonusOn(order.award, kShelves.at(*position)) : 0);
    GameData::getInstance()->addMoney(static_cast<int>(std::clamp<std::int64_t>(gold, Limits::min(), Limits::max())));
}

std::optional<NodeStore::Position> NodeStore::positionOf(int productId) const
{
    const auto index = std::ranges::find(productIds, productId) - productIds.begin();
    if (index >= std::min(std::ssize(productIds), std::ssize(kShelves)))
        return std::nullopt;
    return static_cast<Position>(index);
}
