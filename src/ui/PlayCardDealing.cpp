// How cards come into the hand and leave it.

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "ui/PlayCard.h"

#include <fmt/printf.h>

namespace quxanta {

using namespace vela2d;

namespace {

// Stands in for a card's value when it is dealt face down, so the back is one more picture:
// "Cards/Card1_55.png" with the default resource name.
constexpr int kBackValue = 55;
constexpr float kSlideSeconds = 0.2f;
constexpr float kDealSeconds = 0.1f; // for each card

} // namespace

void PlayCard::resetCardsParam()
{
    for (Slot& slot : slots) {
        slot.param = {};
        setCardEnable(slot.card.get(), true);
        slot.card->setVisible(false);
    }
    resetCardsUpParam();
}

/// Whatever was moving a card stops, a deal too.
void PlayCard::resetCardsUpParam()
{
    // The actions stopped below include the callback that ends a deal, so the flag must be cleared
    // here or the cards would stay locked.
    dealing = false;
    for (Slot& slot : slots) {
        slot.param.up = false;
        slot.card->stopAllActions();
    }
}

bool PlayCard::fill(const Values& values)
{
    // A rejected list returns before the reset, so the hand on show stays as it was.
    if (!positionsByCount.contains(values.size()))
        return false;
    resetCardsParam();
    for (std::size_t i = 0; i < values.size(); ++i) {
        slots[i].param.value = values[i];
        slots[i].card->setVisible(true);
    }
    return true;
}

void PlayCard::show(const Values& values, bool animated)
{
    if (fill(values))
        closeUp(animated);
}

void PlayCard::deal(const Values& values, bool faceUp, bool recentre)
{
    if (!fill(values))
        return;
    // Set only after `fill`, which clears it by way of `resetCardsUpParam`.
    dealing = true;
    const std::size_t count = values.size();
    const std::vector<Vec2>& places = positionsByCount.at(count);
    const CardPositions growing = calculateCardsPostion(places, {HAlignment::Center});

    for (std::size_t i = 0; i < count; ++i) {
        Card& card = *slots[i].card;
        showFace(card, faceUp ? values[i] : kBackValue);
        card.setOpacity(0);
        card.setPosition(card.getParent()->convertToNodeSpace(Director::getInstance()->getVisibleCenter()));

        const Vec2 first = recentre ? growing.at(i + 1)[i] : places[i];
        std::vector steps{ActionPtr(act::delay(static_cast<float>(i) * kDealSeconds)),
                          act::spawn({act::moveTo(kDealSeconds, first), act::fadeIn(kDealSeconds)}),
                          act::call([this, &card, isLast = i + 1 == count] {
                              // The true face is loaded on arrival, so a face-down deal turns over
                              // card by card. Only the last card's callback ends the deal.
                              showFace(card, getCardValue(&card));
                              dealing &= !isLast;
                          })};
        // After landing, a card shifts once for each later card, in step with that card's flight.
        // Of three cards, the first lands at 0.1 s, then reaches its places for two and three
        // cards at 0.2 s and 0.3 s.
        for (std::size_t held = i + 2; recentre && held <= count; ++held)
            steps.push_back(act::moveTo(kDealSeconds, growing.at(held)[i]));
        card.runAction(act::sequence(std::move(steps)));
    }
}

void PlayCard::remove(const Values& values, bool animated)
{
    for (const int value : values) {
        Card* raised = valueTestFromUp(value, 0);
        if (Card* card = raised ? raised : valueTest(value, 0))
            card->setVisible(false);
    }
    // Comes after the whole loop, because it lowers every card and the loop still has to tell
    // which ones were raised.
    closeUp(animated);
}

/// Also ends a deal that is under way, whose cards would otherwise stay faint and face down for good.
void PlayCard::closeUp(bool animated)
{
    resetCardsUpParam();
    const std::vector<Card*> cards = visibleCards();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        showFace(*cards[i], getCardValue(cards[i]));
        cards[i]->setOpacity(kWhite.a);
        // The place goes by rank among the visible cards, not by slot: if slots 0, 2 and 4 are
        // left, slot 4 takes the last of three places.
        const Vec2 place = positionsByCount.at(cards.size())[i];
        animated ? cards[i]->runAction(act::moveTo(kSlideSeconds, place)) : cards[i]->setPosition(place);
    }
}

void PlayCard::showFace(Card& card, int value) const
{
    card.loadTexture(fmt::sprintf("%s_%d.png", resourceName, value));
}

} // namespace quxanta
