#pragma once

#include "tv/Popup.h"

namespace vela2d {
class Button;
}

/// A treasure box of the map being opened. It holds levels for two body parts, and cannot be left without taking them.
class NodeCowryBox : public Tv::Popup {
public:
    /// Box 1, 2 or 3 of the current difficulty; null for any other.
    static std::shared_ptr<NodeCowryBox> create(int box) { return make<NodeCowryBox>(box); }

    /// Of the box's button on the map.
    static std::string buttonName(int box);
    /// An opened box takes no focus; one that waits to be opened glitters.
    static void showOnMap(vela2d::Button* button, bool isOpened);

    explicit NodeCowryBox(int box);
    bool init() override;

private:
    int levelsAwarded() const { return isNormalMode ? 1 : 2; }

    void setNode();
    void setBtnCallback();
    void offerAwards();
    void btnOKCallback();

    int box;
    bool isNormalMode;
};
