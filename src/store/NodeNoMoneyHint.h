#pragma once

#include "store/Popup.h"

/// Tells a player who cannot pay that the gold is short, and offers the way to the store.
class NodeNoMoneyHint : public Popup {
public:
    static std::shared_ptr<NodeNoMoneyHint> create() { return make<NodeNoMoneyHint>(); }
    bool init() override { return open("MessageBox", "MessageBox/csb/NoMoneyHint.csb"); }

private:
    void setBtnCallback() override;
};
