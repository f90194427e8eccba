#pragma once

#include "engine/layout/NodeReader.h"
#include "engine/widgets/ImageView.h"
#include "ui/CardSlots.h"

#include <span>

namespace quxanta {

struct CardParam {
    int value = 0;
    bool up = false;
    bool enabled = true;
};

/// A hand of playing cards. Its layout holds the image views "Card_1", "Card_2" and so on where the full hand lies, and
/// perhaps a "TouchArea" that gives it its size. It deals cards, closes up when some are played, and lets the player
/// raise and lower them by a tap or a sweep. The per-card operations ignore a node that is not one of its cards.
class PlayCard : public vela2d::Widget, public vela2d::InertCallbackBinder {
public:
    using HAlignment = CardArrangement::HAlignment;
    using Card = vela2d::ImageView;
    using Values = std::vector<int>;

    /// What the layout-event listener is told.
    enum Event { kTapped = 0, kSwept = 1, kAllLowered = 3 };

    static std::shared_ptr<PlayCard> create() { return std::make_shared<PlayCard>(); }
    /// Null when `initCards` fails.
    static std::shared_ptr<PlayCard> create(HAlignment alignment, bool selfAdaption, int endCount,
                                            const std::string& resource);
    /// False when there is no card below the widget. Once it has succeeded, it changes nothing.
    bool initCards(HAlignment alignment, bool selfAdaption, int endCount, const std::string& resource);

    void setHAlignment(HAlignment alignment);
    HAlignment getHAlignment() const { return arrangement.alignment; }
    void setSelfAdaptionArrage(bool selfAdaption);
    bool isSelfAdaptionArrage() const { return arrangement.selfAdaption; }
    void setEndArrageCount(int count);
    int getEndArrageCount() const { return arrangement.endCount; }
    /// The picture of a card is this, "_", its value and ".png".
    void setResourceName(std::string name) { resourceName = std::move(name); }
    const std::string& getResourceName() const { return resourceName; }
    /// A touch beside the cards lowers them all.
    void setAutoDownCard(bool lower) { autoDown = lower; }
    bool isAutoDownCard() const { return autoDown; }

    // Showing cards. With no values, or more than the hand has slots, nothing changes.

    void setCards(const Values& values) { show(values, false); }
    void setCardsWichAction(const Values& values) { show(values, true); }
    /// Deals from the centre of the screen: each card to its final place, or with the hand centred anew for each.
    void takeFirstCardsFromCenterWithNoArrage(const Values& values, bool faceUp) { deal(values, faceUp, false); }
    void takeFirstCardsFromCenterWithArrage(const Values& values, bool faceUp) { deal(values, faceUp, true); }
    /// While a deal is under way, no card can be raised or lowered.
    bool isTakeFirst() const { return dealing; }
    /// Of two cards with a value, a raised one goes first.
    void removeCards(const Values& values) { remove(values, false); }
    void removeCardsWichAction(const Values& values) { remove(values, true); }

    void setCardValue(const Card* card, int value);
    int getCardValue(const Card* card) const { return paramOf(card).value; }
    void setCardEnable(const Card* card, bool enable);
    bool isCardEnable(const Card* card) const { return paramOf(card).enabled; }
    void setCardUp(const Card* card, bool up);
    void reverseCardUp(const Card* card) { setCardUp(card, !isCardUp(card)); }
    bool isCardUp(const Card* card) const { return paramOf(card).up; }
    void changeUpCards(const Card* first, const Card* last);
    void clearAllCardUp();

    std::vector<Card*> getCards() const;
    std::vector<Card*> getUpCards() const;
    Values getUpCardValues() const { return valuesOf(getUpCards()); }
    /// Of the visible cards from one to the other, in hand order.
    Values getCardValues(const Card* from, const Card* to) const { return valuesOf(between(from, to)); }
    /// The visible (or raised) card with this value that follows `skip` others with it.
    Card* valueTest(int value, int skip) const { return withValue(visibleCards(), value, skip); }
    Card* valueTestFromUp(int value, int skip) const { return withValue(getUpCards(), value, skip); }
    /// Where the latest selection began, and the last card that it reached.
    Card* getBeganCard() const { return beganCard; }
    Card* getEndCard() const { return endCard; }

    void handleTouch(vela2d::TouchEventType type, vela2d::Vec2 point) override;

private:
    struct Slot {
        std::shared_ptr<Card> card;
        CardParam param;
    };

    Slot* slotOf(const Card* card);
    CardParam paramOf(const Card* card) const;
    std::vector<Card*> visibleCards() const;
    std::vector<Card*> between(const Card* from, const Card* to) const;
    Card* withValue(std::span<Card* const> cards, int value, int skip) const;
    Values valuesOf(std::span<Card* const> cards) const;

    void rearrange() { positionsByCount = calculateCardsPostion(slotPositions, arrangement); }
    /// Hides every card, and makes it a blank one that is down and enabled.
    void resetCardsParam();
    void resetCardsUpParam();
    bool fill(const Values& values);
    void show(const Values& values, bool animated);
    void deal(const Values& values, bool faceUp, bool recentre);
    void remove(const Values& values, bool animated);
    void closeUp(bool animated);
    void showFace(Card& card, int value) const;

    Card* cardAt(vela2d::Vec2 point) const;
    /// Highlights the cards from one to the other, and no others.
    void touchCardsButton(const Card* first, const Card* last);

    std::vector<Slot> slots;
    std::vector<vela2d::Vec2> slotPositions;
    CardPositions positionsByCount;
    CardArrangement arrangement;
    std::string resourceName = "Cards/Card1";
    Card* beganCard = nullptr;
    Card* endCard = nullptr;
    bool dealing = false;
    bool touching = false;
    bool autoDown = true;
};

class PlayCardReader : public vela2d::PlainReader<PlayCardReader, PlayCard> {};

} // namespace quxanta
