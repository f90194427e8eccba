#pragma once

#include "tv/Popup.h"

/// The lobby's account box: the player's id, how far both difficulties have been played, and the heroes' levels, as
/// they are at the moment when it opens. It has no controls; the lobby's account button keeps the focus.
class NodeZhangHaoBox : public Tv::Popup {
public:
    static std::shared_ptr<NodeZhangHaoBox> create() { return make<NodeZhangHaoBox>(); }
    bool init() override;

private:
    void setBtnCallback();
    void keyBackClicked() { close(); }
};
