#pragma once

#include "tv/Popup.h"

namespace vela2d {
class Sprite;
}

/// The prize wheel ("prize draw"). The day's first spin is free. The prize ("jiang pin") is drawn when the spin starts,
/// and the wheel is turned so as to stop on it; it cannot be left until the prize is claimed.
class NodeChouJiang : public Tv::Popup {
public:
    static std::shared_ptr<NodeChouJiang> create() { return make<NodeChouJiang>(); }
    bool init() override;

private:
    /// Grants the free spin, once for each day of the month.
    static void isFirstToday();
    static int getJiangPinType(bool isFree);

    void setNode();
    void setGoldText();
    void setBtnCallback();
    void keyBackClicked();

    /// The spin; the prize flies out; it is offered; it is claimed.
    void chouJiang();
    void getJiangPin1();
    void getJiangPin2();
    void getJiangPin3();

    /// A picture that flies from the wheel's top to where the prize is claimed.
    vela2d::Sprite* fly(const std::string& image, vela2d::Vec2 from, vela2d::Vec2 to);

    std::optional<int> prizeType; ///< From the spin until the claim.
    vela2d::NodeRef<> flight;     ///< Holds the prize's picture and its shine.
};
