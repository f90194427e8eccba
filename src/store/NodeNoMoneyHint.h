#pragma once

#include "tv/Popup.h"

/// Tells a player who cannot pay that the gold is short, and offers the way to the store.
class NodeNoMoneyHint : public Tv::Popup {
public:
    static std::shared_ptr<NodeNoMoneyHint> create() { return make<NodeNoMoneyHint>(); }
    bool init() override;

private:
    void setBtnCallback();
    /// Bound to the two buttons: the back key does nothing here.
    void keyBackClicked() { close(); }
};
