#include "store/PaidOrders.h"

#include "CellManager/CellMessageBox.h"
#include "CellManager/Deployment.h"
#include "engine/core/Log.h"
#include "engine/files/KeyValueStore.h"
#include "platform/HttpManager.h"
#include "platform/JsonText.h"
#include "store/CellHttpCenter.h"
#include "store/JsonFields.h"
#include "store/NodeStore.h"
#include "store/OrderAnswer.h"

#include <fmt/format.h>

#include <algorithm>

namespace quxanta {
namespace {

vela2d::KeyValueStore& device()
{
    return *vela2d::KeyValueStore::getInstance();
}

std::vector<PaidOrder> read(const std::string& stored)
{
    using json::member;
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(stored.c_str());
    std::vector<PaidOrder> orders;
    if (!document.IsArray())
        return orders;
    for (const json::Value& entry : document.GetArray()) {
        PaidOrder order{.orderId = json::text(member(entry, "orderid")),
                        .productId = json::number(member(entry, "propid"), 0),
                        .name = json::text(member(entry, "name")),
                        .award = json::text(member(entry, "award")),
                        .shelf = json::number(member(entry, "shelf"), -1)};
        if (!order.orderId.empty())
            orders.push_back(std::move(order));
    }
    return orders;
}

std::string write(const std::vector<PaidOrder>& orders)
{
    std::vector<std::string> entries;
    for (const PaidOrder& order : orders)
        entries.push_back(fmt::format(R"({{"orderid":{},"propid":{},"name":{},"award":{},"shelf":{}}})",
                                      jsonText(order.orderId), order.productId, jsonText(order.name),
                                      jsonText(order.award), order.shelf));
    return fmt::format("[{}]", fmt::join(entries, ","));
}

} // namespace

void PaidOrders::remember(const std::string& orderId, const Product& product)
{
    std::vector<PaidOrder> orders = outstanding();
    if (std::ranges::any_of(orders, [&](const PaidOrder& order) { return order.orderId == orderId; }))
        return;
    const auto shelf = NodeStore::getInstance()->positionOf(product.id);
    orders.push_back({.orderId = orderId,
                      .productId = product.id,
                      .name = product.name,
                      .award = product.award,
                      .shelf = shelf ? *shelf : -1});
    keep(orders);
}

bool PaidOrders::credit(const std::string& orderId)
{
    const std::optional<PaidOrder> order = find(orderId);
    if (!order)
        return false;
    drop(orderId);
    NodeStore::credit(*order);
    return true;
}

void PaidOrders::drop(const std::string& orderId)
{
    std::vector<PaidOrder> orders = outstanding();
    if (std::erase_if(orders, [&](const PaidOrder& order) { return order.orderId == orderId; }) != 0)
        keep(orders);
}

void PaidOrders::checkAgain()
{
    HttpManager::getInstance()->addHttpCallBack(this, std::bind_front(&PaidOrders::onCheckAnswer, this));
    for (const PaidOrder& order : outstanding()) {
        if (std::ranges::find(checks, order.orderId, [](const auto& check) { return check.second; }) != checks.end())
            continue;
        const int tag = CellHttpCenter::newRequestTag();
        checks.emplace(tag, order.orderId);
        CellHttpCenter::getInstance()->HttpRequestPost(tag, Deployment::get("ORDER_BASE_URL"), OrderForm::kCheckPath,
                                                       {{"orderid", order.orderId}}, {});
    }
}

void PaidOrders::onCheckAnswer(int tag, bool ok, const char* body)
{
    const auto check = checks.find(tag);
    if (check == checks.end())
        return;
    const std::string orderId = check->second;
    checks.erase(check);

    const OrderAnswer answer = OrderAnswer::read(ok, body);
    if (answer.refused) {
        vela2d::log("The order server refuses the paid order {}: {}", orderId, answer.message);
        return drop(orderId);
    }
    const std::optional<PaidOrder> order = find(orderId);
    if (!answer.accepted || !order)
        return; // asked again after the next login, or credited meanwhile by the purchase itself
    CellMessageBox::tell("系统提示", fmt::format("您购买的{}已到账", order->name));
    credit(orderId);
}

std::vector<PaidOrder> PaidOrders::outstanding() const
{
    return read(device().getString(kStoreKey));
}

std::optional<PaidOrder> PaidOrders::find(const std::string& orderId) const
{
    for (PaidOrder& order : outstanding())
        if (order.orderId == orderId)
            return std::move(order);
    return std::nullopt;
}

void PaidOrders::keep(const std::vector<PaidOrder>& orders) const
{
    if (orders.empty())
        device().remove(kStoreKey);
    else
        device().setString(kStoreKey, write(orders));
}

} // namespace quxanta
