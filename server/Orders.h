#pragma once

#include "net/OrderForm.h"
#include "server/Accounts.h"

namespace server {

/// The order book. No money moves here, so an order counts as paid when its delivery is asked for. The game credits the
/// gold itself; only the month card is kept on this side. Every operation may throw `DatabaseError`.
class Orders {
public:
    enum Code { Accepted = 0, BadSignature = 1001, BadOrder = 1002, UnknownOrder = 1003, Unavailable = 1004 };

    struct Answer {
        Code code;
        std::string message; ///< The player reads those of refusals.
        std::string orderId;
    };

    Orders(Database& database, Accounts& accounts);

    /// Only for a product of the catalogue, at its price.
    Answer issue(quxanta::OrderForm::Fields fields);
    /// Only an order that was issued. It is delivered once; asked again, it is confirmed again and nothing more.
    Answer confirm(quxanta::OrderForm::Fields fields);

private:
    Database& database;
    Accounts& accounts;
};

} // namespace server
