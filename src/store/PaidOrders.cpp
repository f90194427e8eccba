#include "store/PaidOrders.h"

#include "CellManager/CellMessageBox.h"
#include "CellManager/Deployment.h"
#include "engine/core/Log.h"
#include "engine/files/KeyValueStore.h"
#include "platform/HttpManager.h"
#include "store/CellHttpCenter.h"
#include "store/NodeStore.h"
#include "store/OrderAnswer.h"

#include <fmt/core.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>

namespace quxanta {
namespace {

vela2d::KeyValueStore& device()
{
    return *vela2d::KeyValueStore::getInstance();
}

std::string text(const rapidjson::Value& object, const char* name)
{
    const auto member = object.FindMember(name);
    return member != object.MemberEnd() && member->value.IsString() ? member->value.GetString() : "";
}

int number(const rapidjson::Value& object, const char* name, int fallback)
{
    const auto member = object.FindMember(name);
    return member != object.MemberEnd() && member->value.IsInt() ? member->value.GetInt() : fallback;
}

std::vector<PaidOrder> read(const std::string& json)
{
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(json.c_str());
    std::vector<PaidOrder> orders;
    if (!document.IsArray())
        return orders;
    for (const rapidjson::Value& entry : document.GetArray())
        if (entry.IsObject() && !text(entry, "orderid").empty())
            orders.push_back({.orderId = text(entry, "orderid"),
                              .productId = number(entry, "propid", 0),
                              .name = text(entry, "name"),
                              .award = text(entry, "award"),
                              .shelf = number(entry, "shelf", -1)});
    return orders;
}

std::string write(const std::vector<PaidOrder>& orders)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    writer.StartArray();
    for (const PaidOrder& order : orders) {
        writer.StartObject();
        writer.Key("orderid");
        writer.String(order.orderId.c_str(), static_cast<rapidjson::SizeType>(order.orderId.size()));
        writer.Key("propid");
        writer.Int(order.productId);
        writer.Key("name");
        writer.String(order.name.c_str(), static_cast<rapidjson::SizeType>(order.name.size()));
        writer.Key("award");
        writer.String(order.award.c_str(), static_cast<rapidjson::SizeType>(order.award.size()));
        writer.Key("shelf");
        writer.Int(order.shelf);
        writer.EndObject();
    }
    writer.EndArray();
    return buffer.GetString();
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
