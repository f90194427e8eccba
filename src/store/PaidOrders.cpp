/*
 * Keeps paid orders as one JSON array under one key of the device; each change reads the array,
 * edits the copy and writes it back whole. Crediting leaves the array alone: it marks the player's
 * record, and forgetStored removes the entry once a stored record shows that mark. checkAgain asks
 * about the player's uncredited orders, and onCheckAnswer finds the order by the request's tag,
 * then credits it, drops it or leaves it waiting.
 */
#include "store/PaidOrders.h"

#include "CellManager/CellMessageBox.h"
#include "CellManager/Deployment.h"
#include "engine/core/Log.h"
#include "engine/files/KeyValueStore.h"
#include "game/GameData.h"
#include "platform/HttpManager.h"
#include "platform/JsonText.h"
#include "store/CellHttpCenter.h"
#include "store/JsonFields.h"
#include "store/NodeStore.h"
#include "store/OrderAnswer.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace quxanta {
namespace {

vela2d::KeyValueStore& device()
{
    return *vela2d::KeyValueStore::getInstance();
}

PlayerGameData& recordInPlay()
{
    return GameData::getInstance()->playerRecord;
}

int playerLoggedIn()
{
    return GameData::getInstance()->numid;
}

/// An order kept before payers were may be anybody's, and goes to whoever logs in.
bool isOfPlayerLoggedIn(const PaidOrder& order)
{
    return order.payer == 0 || order.payer == playerLoggedIn();
}

// Text that is no JSON array gives an empty list. An entry without an order id is left out,
// because checking, marking and removing all go by that id.
std::vector<PaidOrder> read(const std::string& stored)
{
    using json::member;
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(stored.c_str());
    std::vector<PaidOrder> orders;
    if (!document.IsArray())
        return orders;
    for (const json::Value& entry : document.GetArray()) {
        // An entry without a payer reads as 0, which isOfPlayerLoggedIn lets anyone claim; one
        // without a shelf reads as -1.
        PaidOrder order{.orderId = json::text(member(entry, "orderid")),
                        .productId = json::number(member(entry, "propid"), 0),
                        .name = json::text(member(entry, "name")),
                        .award = json::text(member(entry, "award")),
                        .shelf = json::number(member(entry, "shelf"), -1),
                        .payer = json::number(member(entry, "payer"), 0)};
        if (!order.orderId.empty())
            orders.push_back(std::move(order));
    }
    return orders;
}

std::string write(const std::vector<PaidOrder>& orders)
{
    std::vector<std::string> entries;
    // The doubled braces print as single ones. The text fields stand without quotes here, so
    // jsonText has to supply them.
    for (const PaidOrder& order : orders)
        entries.push_back(fmt::format(R"({{"orderid":{},"propid":{},"name":{},"award":{},"shelf":{},"payer":{}}})",
                                      jsonText(order.orderId), order.productId, jsonText(order.name),
                                      jsonText(order.award), order.shelf, order.payer));
    return fmt::format("[{}]", fmt::join(entries, ","));
}

} // namespace

PaidOrder PaidOrders::paidFor(const std::string& orderId, const Product& product)
{
    const auto shelf = NodeStore::getInstance()->positionOf(product.id);
    return {.orderId = orderId,
            .productId = product.id,
            .name = product.name,
            .award = product.award,
            .shelf = shelf ? *shelf : -1,
            .payer = playerLoggedIn()};
}

bool PaidOrders::hasRoomForAnother() const
{
    // Orders already credited count too, until forgetStored removes them. With 15 waiting there is
    // room, with 16 there is none.
    return static_cast<std::size_t>(std::ranges::count_if(outstanding(), isOfPlayerLoggedIn)) < kMostWaiting;
}

void PaidOrders::remember(const PaidOrder& order)
{
    std::vector<PaidOrder> orders = outstanding();
    if (std::ranges::find(orders, order.orderId, &PaidOrder::orderId) != orders.end())
        return;
    orders.push_back(order);
    keep(orders);
}

bool PaidOrders::credit(const PaidOrder& order)
{
    PlayerGameData& record = recordInPlay();
    if (!isOfPlayerLoggedIn(order) || record.holdsCreditOf(order.orderId))
        return false;
    // The mark must be in the record before NodeStore::credit saves it: gold saved without its
    // mark could be given again after the next check. All waiting ids go along, other players'
    // too, so that the marks still needed are kept.
    std::vector<std::string> waiting;
    std::ranges::transform(outstanding(), std::back_inserter(waiting), &PaidOrder::orderId);
    record.noteCreditOf(order.orderId, waiting);
    NodeStore::credit(order); // its save carries the mark
    return true;
}

void PaidOrders::drop(const std::string& orderId)
{
    std::vector<PaidOrder> orders = outstanding();
    if (std::erase_if(orders, [&](const PaidOrder& order) { return order.orderId == orderId; }) != 0)
        keep(orders);
}

void PaidOrders::forgetStored(const PlayerGameData& stored)
{
    // Goes by the record that was stored, not the one in play, whose marks may not have been saved
    // yet.
    std::vector<PaidOrder> orders = outstanding();
    if (std::erase_if(orders, [&](const PaidOrder& order) { return stored.holdsCreditOf(order.orderId); }) != 0)
        keep(orders);
}

void PaidOrders::checkAgain()
{
    for (const PaidOrder& order : outstanding())
        if (isOfPlayerLoggedIn(order) && !recordInPlay().holdsCreditOf(order.orderId))
            check(order); // the others wait for their own player, or for the save that stores their credit
}

void PaidOrders::check(const PaidOrder& order)
{
    // The map's keys are tags, so the search compares the order ids in its values; an order whose
    // answer is pending is not asked about twice.
    if (std::ranges::find(checks, order.orderId, [](const auto& check) { return check.second.orderId; }) !=
        checks.end())
        return;
    HttpManager::getInstance()->addHttpCallBack(this, std::bind_front(&PaidOrders::onCheckAnswer, this));
    const int tag = CellHttpCenter::newRequestTag();
    checks.emplace(tag, order);
    CellHttpCenter::getInstance()->HttpRequestPost(tag, Deployment::get("ORDER_BASE_URL"), OrderForm::kCheckPath,
                                                   {{"orderid", order.orderId}}, {});
}

void PaidOrders::onCheckAnswer(int tag, bool ok, const char* body)
{
    const auto check = checks.find(tag);
    if (check == checks.end())
        return;
    // Taken out before the answer is read, so that the order can be checked again whatever comes
    // of it.
    const PaidOrder order = std::move(check->second);
    checks.erase(check);

    const OrderAnswer answer = OrderAnswer::read(ok, body);
    if (answer.unknownOrder) {
        vela2d::log("The order server knows no paid order {}: {}", order.orderId, answer.message);
        return drop(order.orderId);
    }
    if (!answer.accepted) {
        vela2d::log("The paid order {} waits for the next login: {}", order.orderId, answer.message);
        return;
    }
    // False if another player has logged in since the request, or if the record already holds the
    // mark; then nobody is told.
    if (credit(order))
        CellMessageBox::tell("系统提示", fmt::format("您购买的{}已到账", order.name));
}

std::vector<PaidOrder> PaidOrders::outstanding() const
{
    return read(device().getString(kStoreKey));
}

void PaidOrders::keep(const std::vector<PaidOrder>& orders) const
{
    if (orders.empty())
        device().remove(kStoreKey);
    else
        device().setString(kStoreKey, write(orders));
}

} // namespace quxanta
