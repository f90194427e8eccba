#pragma once

#include "CellManager/CellUI.h"
#include "game/Product.h"
#include "tv/Popup.h"

namespace quxanta {

/// A store for a product list of any length: a row of cards that is dragged sideways and bought from by a click. It
/// credits nothing itself. No menu leads here; the lobby opens `NodeStore`.
class CellStoreUI : public CellUI, public vela2d::Singleton<CellStoreUI> {
public:
    void start() override;
    void onButtonClick(const std::string& name) override;
    virtual void hideStore();

    virtual void OnReqStoreListCallBack(Cell* cell, bool ok, int value);
    virtual void OnReqStorePayCallBack(Cell* cell, bool ok, int value);
    /// Replaces the cards that are there.
    virtual void ShowStoreListPanel(const std::vector<Product>& products);

    /// The prefix under which a product's card is loaded.
    virtual std::string getStoreListBUIKeyByID(int id) const;
    virtual std::string getStoreListSUBKey(const std::string& key, const std::string& sub) const;
    /// -1 for a text that is no such prefix.
    virtual int getStoreListIDByBUIKey(const std::string& key) const;

private:
    void letTheRemoteLeave();
    /// Null when its layout cannot be loaded.
    vela2d::NodePtr loadCard(const Product& product) const;

    vela2d::NodeRef<Tv::Popup> panel;
};

} // namespace quxanta
