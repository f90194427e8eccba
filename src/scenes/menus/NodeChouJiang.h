#pragma once

#include "tv/Popup.h"

namespace vela2d {
class Sprite;
}
struct UpgradeItem;

/// The prize wheel ("prize draw"). The first spin on each day of the month is free, when the device can tell the day as
/// it is spun. The prize ("jiang pin") is drawn when the spin starts and goes into the record at once, in the one save
/// that takes the spin's price or uses up the day's free spin, so that a game that ends while the wheel turns loses
/// neither. The wheel is turned so as to stop on the prize, and cannot be left until the prize is claimed; the claim
/// only shows what is already kept.
class NodeChouJiang : public Tv::Popup {
public:
    static std::shared_ptr<NodeChouJiang> create() { return make<NodeChouJiang>(); }
    bool init() override;

private:
    /// Offers the free spin unless one was spun on this day of the month. It lasts until it is spun.
    static void isFirstToday();
    static int getJiangPinType(bool isFree);

    void setNode();
    void setGoldText();
    void setBtnCallback();
    void keyBackClicked();

    /// The spin, which pays for itself and keeps its prize; the prize flies out; it is offered; it is claimed.
    void chouJiang();
    /// Without a day to mark the free spin as spun, it would be offered again that day: so it is not spun, and the
    /// player is told why and shown the price, before paying it. A later look on a known day offers it again.
    void withdrawFreeSpin();
    void payForSpin(std::optional<int> freeDay);
    void turnWheel(vela2d::Node& wheel);
    void getJiangPin1();
    void getJiangPin2();
    void getJiangPin3();

    /// A picture that flies from the wheel's top to where the prize is claimed.
    vela2d::Sprite* fly(const std::string& image, vela2d::Vec2 from, vela2d::Vec2 to);

    std::optional<int> prizeType;         ///< From the spin until the claim.
    const UpgradeItem* heroWon = nullptr; ///< A hero who is the prize and was not owned before, until the claim.
    vela2d::NodeRef<> flight;             ///< Holds the prize's picture and its shine.
};
