#include "server/Orders.h"

#include "server/Catalogue.h"

#include <fmt/core.h>

#include <algorithm>

namespace server {

Orders::Orders(Database& database, Accounts& accounts) : database(database), accounts(accounts)
{
    database.run(R"(CREATE TABLE IF NOT EXISTS orders (
        id        TEXT PRIMARY KEY DEFAULT (hex(randomblob(12))),
        numid     INTEGER NOT NULL,
        product   INTEGER NOT NULL,
        delivered INTEGER NOT NULL DEFAULT 0
    ))");
}

Orders::Answer Orders::issue(quxanta::OrderForm::Fields fields)
{
    const auto offer = std::ranges::find_if(kCatalogue, [&](const Offer& each) {
        return fields["propid"] == std::to_string(each.id) && fields["parprice"] == fmt::format("{}.00", each.yuan);
    });
    if (offer == kCatalogue.end())
        return {BadOrder, "没有这件商品"};
    const auto issued =
        database.run("INSERT INTO orders (numid, product) SELECT numid, ? FROM accounts WHERE numid = ? RETURNING id",
                     {offer->id, fields["numid"]});
    if (issued.empty())
        return {BadOrder, "请先登录"};
    return {Accepted, "下单成功", issued[0][0]};
}

Orders::Answer Orders::confirm(quxanta::OrderForm::Fields fields)
{
    const auto delivered = database.run(
        "UPDATE orders SET delivered = 1 WHERE id = ? AND NOT delivered RETURNING numid, product", {fields["orderid"]});
    if (!delivered.empty()) {
        if (std::stoi(delivered[0][1]) == kMonthCardId)
            accounts.grantMonthCard(std::stoi(delivered[0][0]));
        return {Accepted, "发货成功"};
    }
    // The game may not have heard the first answer, and asks again after its next login.
    if (!database.run("SELECT 1 FROM orders WHERE id = ? AND delivered", {fields["orderid"]}).empty())
        return {Accepted, "已发货"};
    return {UnknownOrder, "订单不存在"};
}

} // namespace server
