#pragma once

#include "CellManager/CellUI.h"
#include "game/NoticeAward.h"
#include "game/Product.h"
#include "tv/Popup.h"

namespace quxanta {
struct PaidOrder;
}

/// The store, laid over whatever scene is running. It sells the first four products that the server lists, a month card
/// and three packs of gold, and credits a purchase even if it has been closed meanwhile.
class NodeStore : public quxanta::CellUI, public vela2d::Singleton<NodeStore> {
public:
    /// The store knows its products by their places in the server's list.
    enum Position { MonthCard, Bag, Box, Barrel };

    void start() override;

    /// The list arrives as one notice for each product, between two that mark its start and its end.
    void onProductsNotice(const quxanta::TNoticeAward& notice);
    void onPayAwardNotice(const NoticeAward& notice);
    void displayProducts();

    /// Nothing for a product that has no shelf.
    std::optional<Position> positionOf(int productId) const;
    /// Gives the player what was paid for: the gold with its shelf's bonus, and Tamsu with the first bag.
    static void credit(const quxanta::PaidOrder& order);

private:
    void setBtnCallback();
    void keyBackClicked() { screen->close(); }
    void keyYuekaClicked() { buy(MonthCard); }
    void keyDaiClicked() { buy(Bag); }
    void keyXiangClicked() { buy(Box); }
    void keyTongClicked() { buy(Barrel); }

    void buy(Position position);
    void OnReqStorePayCallBack(Cell* cell, bool ok, int value);

    void display(const quxanta::Product& product, Position position) const;

    vela2d::NodeRef<Tv::Popup> screen;
    std::vector<int> productIds;
    bool needProductList = true;
};
