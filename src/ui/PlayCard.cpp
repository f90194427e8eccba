// The hand's cards: finding them, asking about them and selecting them.

#include "ui/PlayCard.h"

#include "engine/actions/Actions.h"
#include "ui/UIFunc.h"

#include <algorithm>

namespace quxanta {

using namespace vela2d;

namespace {

constexpr int kMostCards = 539;
constexpr float kRaiseSeconds = 0.1f;
constexpr float kRaiseShare = 1.f / 6; // of a card's height

/// With or without the prefix that the layout was loaded under.
template <class T>
T* findPart(const Node& parent, const std::string& name)
{
    // The cast comes after the search: if the first node of that name has another type, the answer
    // is null and no further node is tried.
    return dynamic_cast<T*>(parent.findDescendantIf([&](const Node& node) { return ownName(node.getName()) == name; }));
}

void setCardsButtonHighlighted(const Node& card, bool highlight)
{
    if (auto* button = findPart<Widget>(card, "Button"))
        button->setHighlighted(highlight);
}

void setCardsButtonEnabled(const Node& card, bool enable)
{
    if (auto* button = findPart<Widget>(card, "Button")) {
        button->setBright(enable);
        button->setEnabled(enable);
    }
}

void runUpAction(Node& card, bool up)
{
    const float rise = card.getContentSize().height * kRaiseShare;
    // A relative move, so rises and falls have to alternate for the card to come back to its
    // place. A card 180 high moves by 30.
    card.runAction(act::moveBy(kRaiseSeconds, {0, up ? rise : -rise}));
}

} // namespace

std::shared_ptr<PlayCard> PlayCard::create(HAlignment alignment, bool selfAdaption, int endCount,
                                           const std::string& resource)
{
    auto hand = create();
    // A resource without any numbered card gives null, and the hand is released here.
    return hand->initCards(alignment, selfAdaption, endCount, resource) ? hand : nullptr;
}

bool PlayCard::initCards(HAlignment alignment, bool selfAdaption, int endCount, const std::string& resource)
{
    // A second call keeps the cards and the arrangement of the first and ignores its arguments.
    if (!slots.empty())
        return true;
    // The hand takes the size of the area and receives the touches in its stead, so that one sweep
    // across several cards arrives in handleTouch.
    if (auto* area = findPart<Widget>(*this, "TouchArea")) {
        area->setTouchEnabled(false);
        setContentSize(area->getContentSize());
        setTouchEnabled(true);
        setSwallowTouches(false);
    }
    for (int number = 1; number <= kMostCards; ++number) {
        auto* card = findPart<Card>(*this, "Card_" + std::to_string(number));
        // Numbers have to run on from 1: with Card_1, Card_2 and Card_4 the hand has two slots.
        if (!card)
            break;
        card->setVisible(false);
        if (auto* button = findPart<Widget>(*card, "Button"))
            button->setTouchEnabled(false); // a sweep is the hand's, not that of the card it began on
        slots.push_back({std::static_pointer_cast<Card>(card->shared_from_this())});
        // Both lists grow together, so an index means the same card in `slots` and
        // `slotPositions`.
        slotPositions.push_back(card->getPosition());
    }
    if (slots.empty())
        return false;
    resourceName = resource;
    arrangement = {alignment, selfAdaption, endCount};
    rearrange();
    return true;
}

void PlayCard::setHAlignment(HAlignment alignment)
{
    arrangement.alignment = alignment;
    rearrange();
}

void PlayCard::setSelfAdaptionArrage(bool selfAdaption)
{
    arrangement.selfAdaption = selfAdaption;
    rearrange();
}

void PlayCard::setEndArrageCount(int count)
{
    arrangement.endCount = count;
    rearrange();
}

void PlayCard::setCardValue(const Card* card, int value)
{
    // A card that is not in this hand, or null, is passed over; the setters below do the same.
    if (Slot* slot = slotOf(card))
        slot->param.value = value;
}

void PlayCard::setCardEnable(const Card* card, bool enable)
{
    if (Slot* slot = slotOf(card)) {
        slot->param.enabled = enable;
        setCardsButtonEnabled(*card, enable);
    }
}

void PlayCard::setCardUp(const Card* card, bool up)
{
    // A card already in the wanted state must not move again, because the action is relative:
    // raised twice, it would lie two rises up. While cards are being dealt, the request is dropped
    // and not kept for later.
    if (Slot* slot = slotOf(card); slot && !dealing && slot->param.up != up) {
        slot->param.up = up;
        runUpAction(*slot->card, up);
    }
}

void PlayCard::changeUpCards(const Card* first, const Card* last)
{
    // Both ends are included and may come in either order; hidden cards in between are left out.
    for (const Card* card : between(first, last))
        reverseCardUp(card);
}

void PlayCard::clearAllCardUp()
{
    for (const Card* card : getUpCards())
        setCardUp(card, false);
    // Sent even if no card was up, so a listener can't take it as a sign that something changed.
    sendEvent(kAllLowered);
}

std::vector<PlayCard::Card*> PlayCard::getCards() const
{
    std::vector<Card*> cards;
    // Hidden cards are included, in the order of their numbers.
    for (const Slot& slot : slots)
        cards.push_back(slot.card.get());
    return cards;
}

std::vector<PlayCard::Card*> PlayCard::getUpCards() const
{
    std::vector<Card*> cards = visibleCards();
    std::erase_if(cards, [this](const Card* card) { return !isCardUp(card); });
    return cards;
}

// Follows one touch from its start to its end. A sweep begins only on an enabled card and reaches
// to the last enabled card it met: begun on card 2, drawn over 3 and 4 and released beside the
// hand, it covers 2 to 4. A touch that begins beside the cards lowers them all if autoDown is set,
// while one that begins on a disabled card does nothing.
void PlayCard::handleTouch(TouchEventType type, Vec2 point)
{
    Widget::handleTouch(type, point);
    Card* touched = cardAt(point);
    const bool selectable = touched && isCardEnable(touched);
    if (type == TouchEventType::Began) {
        touching = selectable;
        if (touching)
            beganCard = touched;
        else if (!touched && autoDown)
            clearAllCardUp();
    }
    // Later events of a touch that did not begin on an enabled card end here.
    if (!touching)
        return;

    if (selectable)
        endCard = touched;
    touching = type == TouchEventType::Began || type == TouchEventType::Moved;
    // Once the touch is over, null stands for the first card, `between` finds no run, and every
    // highlight goes out.
    touchCardsButton(touching ? beganCard : nullptr, endCard);
    // Any other end, such as a cancelled touch, leaves the cards as they were. The cards change
    // before the event is sent, so a listener sees the new selection.
    if (type == TouchEventType::Ended) {
        changeUpCards(beganCard, endCard);
        sendEvent(beganCard == endCard ? kTapped : kSwept);
    }
}

PlayCard::Slot* PlayCard::slotOf(const Card* card)
{
    const auto slot = std::ranges::find(slots, card, [](const Slot& held) { return held.card.get(); });
    // Points into `slots`, so it holds only until that vector changes.
    return slot != slots.end() ? &*slot : nullptr;
}

CardParam PlayCard::paramOf(const Card* card) const
{
    for (const Slot& slot : slots)
        if (slot.card.get() == card)
            return slot.param;
    // A card that is not in this hand, or null, counts as disabled.
    return {.enabled = false};
}

std::vector<PlayCard::Card*> PlayCard::visibleCards() const
{
    std::vector<Card*> cards = getCards();
    std::erase_if(cards, std::not_fn(&Card::isVisible));
    return cards;
}

std::vector<PlayCard::Card*> PlayCard::between(const Card* from, const Card* to) const
{
    const std::vector<Card*> cards = getCards();
    // Puts the two ends in order, so a sweep from card 5 to card 2 gives the same run as one from
    // 2 to 5. A card that isn't found yields end(), which sorts last, and the run is then empty.
    const auto [first, last] = std::minmax({std::ranges::find(cards, from), std::ranges::find(cards, to)});
    if (last == cards.end())
        return {};
    std::vector<Card*> run(first, last + 1);
    std::erase_if(run, std::not_fn(&Card::isVisible));
    return run;
}

PlayCard::Card* PlayCard::withValue(std::span<Card* const> cards, int value, int skip) const
{
    // `skip` counts down only on a match, as the value is compared first. For the values 7, 9, 7,
    // looking for 7 with a skip of 1 gives the third card.
    for (Card* card : cards)
        if (getCardValue(card) == value && skip-- == 0)
            return card;
    return nullptr;
}

PlayCard::Values PlayCard::valuesOf(std::span<Card* const> cards) const
{
    Values values;
    // Keeps the order of the cards, and equal values as often as they occur.
    for (const Card* card : cards)
        values.push_back(getCardValue(card));
    return values;
}

PlayCard::Card* PlayCard::cardAt(Vec2 point) const
{
    Card* topmost = nullptr;
    // No early exit: where cards overlap, the last one hit wins, which takes later cards to lie
    // over earlier ones.
    for (Card* card : visibleCards())
        if (card->hitTest(point))
            topmost = card;
    return topmost;
}

void PlayCard::touchCardsButton(const Card* first, const Card* last)
{
    const std::vector<Card*> swept = between(first, last);
    // Goes through all the cards and not just the swept ones, so that a card loses its highlight
    // when the sweep draws back from it.
    for (const Card* card : getCards())
        setCardsButtonHighlighted(*card, std::ranges::count(swept, card) > 0);
}

} // namespace quxanta
