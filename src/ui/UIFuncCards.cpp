// The registry's operations on a hand of cards that is known by its name.

#include "ui/PlayCard.h"
#include "ui/UIFunc.h"

namespace quxanta {
namespace {

/// Calls a member of the named hand; without one, answers an empty result.
template <class Member, class... Args>
auto askHand(const UIFunc& ui, const std::string& name, Member member, const Args&... args)
{
    using Result = std::invoke_result_t<Member, PlayCard*, Args...>;
    // The lookup casts to `PlayCard`, so a node of another kind counts as no hand. `Result()` is
    // then false, 0, null or an empty list, and is also valid for members that return nothing.
    auto* hand = ui.findNode<PlayCard>(name);
    return hand ? std::invoke(member, hand, args...) : Result();
}

/// A value that is listed twice means two cards.
void setEach(PlayCard* hand, const UIFunc::Cards& values, void (PlayCard::*set)(const PlayCard::Card*, bool),
             bool state)
{
    // Counts how often each value has come up, which is the number of matches to skip. For 7, 7
    // the calls are `valueTest(7, 0)` and `valueTest(7, 1)`. Raising or disabling a card does not
    // hide it, so the count stays right while the loop changes cards.
    std::map<int, int> seen;
    if (hand)
        for (const int value : values)
            (hand->*set)(hand->valueTest(value, seen[value]++), state);
}

} // namespace

bool UIFunc::initCards(const std::string& name, CardArrangement arrangement, const std::string& resourceName)
{
    return askHand(*this, name, &PlayCard::initCards, arrangement.alignment, arrangement.selfAdaption,
                   arrangement.endCount, resourceName);
}

void UIFunc::takeFirstCards(const std::string& name, const Cards& values, bool faceUp, DealType type)
{
    if (type == DealType::InPlace)
        askHand(*this, name, &PlayCard::takeFirstCardsFromCenterWithNoArrage, values, faceUp);
    else if (type == DealType::Recentring)
        askHand(*this, name, &PlayCard::takeFirstCardsFromCenterWithArrage, values, faceUp);
}

void UIFunc::outCards(const std::string& hand, const std::string& outPile, const Cards& values)
{
    // Without this, the hand would still close up, lowering its raised cards and ending a deal
    // although nothing is played.
    if (values.empty())
        return;
    // The two steps are independent: the pile shows the values even if the hand is unknown or
    // lacks them. The hand slides together, while the pile's cards are put in place at once.
    askHand(*this, hand, &PlayCard::removeCardsWichAction, values);
    setCards(outPile, values);
}

void UIFunc::setCards(const std::string& name, const Cards& values)
{
    // Resets every card to lowered and enabled, so `setCardsEnable` and `setCardsUp` have to be
    // called after it, not before.
    askHand(*this, name, &PlayCard::setCards, values);
}

void UIFunc::setCardsEnable(const std::string& name, const Cards& values, bool enable)
{
    setEach(findNode<PlayCard>(name), values, &PlayCard::setCardEnable, enable);
}

void UIFunc::setCardsUp(const std::string& name, const Cards& values, bool up)
{
    setEach(findNode<PlayCard>(name), values, &PlayCard::setCardUp, up);
}

void UIFunc::setCardUp(const std::string& name, const Card* card, bool up)
{
    askHand(*this, name, &PlayCard::setCardUp, card, up);
}

void UIFunc::reverseCardUp(const std::string& name, const Card* card)
{
    // For a card of another hand, the state reads as lowered and the raising that follows is
    // ignored.
    askHand(*this, name, &PlayCard::reverseCardUp, card);
}

void UIFunc::clearAllCardUp(const std::string& name)
{
    askHand(*this, name, &PlayCard::clearAllCardUp);
}

bool UIFunc::isCardUp(const std::string& name, const Card* card) const
{
    return askHand(*this, name, &PlayCard::isCardUp, card);
}

int UIFunc::getCardValue(const std::string& name, const Card* card) const
{
    // 0 is also the value of a blank card, so it does not prove that the hand is missing.
    return askHand(*this, name, &PlayCard::getCardValue, card);
}

UIFunc::Cards UIFunc::getCardValues(const std::string& name, const Card* from, const Card* to) const
{
    return askHand(*this, name, &PlayCard::getCardValues, from, to);
}

UIFunc::Cards UIFunc::getUpCardValues(const std::string& name) const
{
    return askHand(*this, name, &PlayCard::getUpCardValues);
}

UIFunc::Card* UIFunc::valueTest(const std::string& name, int value, int skip) const
{
    // `skip` starts at 0: in a hand of 3, 7, 7, a value of 7 with a skip of 1 finds the last card.
    return askHand(*this, name, &PlayCard::valueTest, value, skip);
}

UIFunc::Card* UIFunc::getBeganCard(const std::string& name) const
{
    // The hand owns the card, so the pointer must not be kept beyond the hand's life.
    return askHand(*this, name, &PlayCard::getBeganCard);
}

UIFunc::Card* UIFunc::getEndCard(const std::string& name) const
{
    return askHand(*this, name, &PlayCard::getEndCard);
}

} // namespace quxanta
