#pragma once

#include "engine/core/Singleton.h"
#include "game/Product.h"

#include <cstddef>
#include <map>
#include <vector>

struct PlayerGameData;

namespace quxanta {

/// An order that a player has paid for, from the moment of payment until the server has stored its credit.
struct PaidOrder {
    std::string orderId;
    int productId = 0;
    std::string name;  ///< What the player is told was bought.
    std::string award; ///< The gold that it gives, in decimal digits, before the bonus of its shelf.
    int shelf = -1;    ///< Its `NodeStore::Position`, which decides that bonus; -1 where the store showed it nowhere.
    int payer = 0;     ///< The numid of the player who paid; 0 for an order kept before payers were.

    bool operator==(const PaidOrder&) const = default;
};

/// What players have paid for and not yet safely been given. An order is kept on the device from the moment the payment
/// succeeds until the game server has stored a record that holds its credit, so that a game that ends, an order server
/// that is silent or busy, or a game server that stores nothing costs the player nothing: after the next login each
/// such order of that player is credited, or checked again first if the order server has not confirmed it.
///
/// Whether an order has been credited is read from the player's record itself, which marks the orders credited into it
/// and keeps the mark of each order that waits here. So an order is credited once, to the player who paid it, whatever
/// the order server answers to a repeated check and whatever copy of the device's data is put back.
///
/// Only the order server's word ends the wait of an order that it has not confirmed: the device's clock never does.
class PaidOrders : public vela2d::Singleton<PaidOrders> {
public:
    /// The key on the device: a JSON array of the orders.
    static constexpr const char* kStoreKey = "KW_DATA_PAIDORDERS";
    /// At most this many orders of one player wait at once, so that the record that carries all their marks is still
    /// one that the game server stores, whatever else it holds.
    static constexpr std::size_t kMostWaiting = 16;

    /// An order that the player logged in has paid for just now.
    static PaidOrder paidFor(const std::string& orderId, const Product& product);

    /// Whether the player logged in may pay for one more order now. Not while `kMostWaiting` of theirs wait.
    bool hasRoomForAnother() const;
    void remember(const PaidOrder& order);
    /// Gives the player logged in what the order is worth, in one save with the order's mark, unless the record in play
    /// holds that mark already or the order is another player's. Answers whether it did.
    bool credit(const PaidOrder& order);
    /// The order server knows no such order, so it will never be credited.
    void drop(const std::string& orderId);
    /// The game server has stored this record: the orders whose credit it holds are safe.
    void forgetStored(const PlayerGameData& stored);

    /// Asks the order server about each kept order of the player logged in that the record in play lacks. A confirmed
    /// one is credited and the player told; one that the server does not know is dropped; any other answer, or none,
    /// waits for the next time, however long ago it was paid.
    void checkAgain();
    /// The same for one order, kept or not.
    void check(const PaidOrder& order);

    std::vector<PaidOrder> outstanding() const;

private:
    void onCheckAnswer(int tag, bool ok, const char* body);
    void keep(const std::vector<PaidOrder>& orders) const;

    std::map<int, PaidOrder> checks; ///< The order that each request is about, by its tag.
};

} // namespace quxanta
