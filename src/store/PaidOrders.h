#pragma once

#include "engine/core/Singleton.h"
#include "game/Product.h"

#include <map>
#include <optional>
#include <vector>

namespace quxanta {

/// An order that the player has paid for and that has not been credited yet.
struct PaidOrder {
    std::string orderId;
    int productId = 0;
    std::string name;  ///< What the player is told was bought.
    std::string award; ///< The gold that it gives, in decimal digits, before the bonus of its shelf.
    int shelf = -1;    ///< Its `NodeStore::Position`, which decides that bonus; -1 where the store showed it nowhere.

    bool operator==(const PaidOrder&) const = default;
};

/// What the player has paid for and not yet been given. An order is kept on the device from the moment the payment
/// succeeds until the order server has confirmed or refused it, so that a game that ends in between, or an order
/// server that stays silent, costs the player nothing: after the next login each such order is checked again. Crediting
/// an order and forgetting it are one step, so no order is credited twice.
class PaidOrders : public vela2d::Singleton<PaidOrders> {
public:
    /// The key on the device: a JSON array of the orders.
    static constexpr const char* kStoreKey = "KW_DATA_PAIDORDERS";

    void remember(const std::string& orderId, const Product& product);
    /// Gives the player what the order is worth and forgets it, unless it has been credited or refused already.
    /// Answers whether it did.
    bool credit(const std::string& orderId);
    /// The order server has refused it, so it will never be credited.
    void drop(const std::string& orderId);

    /// Asks the order server about every order that it is not being asked about already. A confirmed one is credited,
    /// and the player told; a refused one is dropped; one without an answer waits for the next time.
    void checkAgain();

    std::vector<PaidOrder> outstanding() const;

private:
    void onCheckAnswer(int tag, bool ok, const char* body);
    std::optional<PaidOrder> find(const std::string& orderId) const;
    void keep(const std::vector<PaidOrder>& orders) const;

    std::map<int, std::string> checks; ///< The order that each request is about, by its tag.
};

} // namespace quxanta
