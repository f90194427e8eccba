/*
 * Checks how a hand of cards is laid out, dealt, touched and played. The slot calculation is
 * tested alone on plain coordinates; the other tests load one layout twice, as a hand and a pile.
 * They post touches to the event dispatcher, run game time so that movements can finish, and read
 * back positions, textures, raised values and reported events.
 */
#include "ui/PlayCard.h"

#include "engine/graphics/View.h"
#include "engine/input/EventDispatcher.h"
#include "support/GameTest.h"
#include "ui/UIManager.h"

namespace {

using namespace vela2d;
using namespace quxanta;
using Values = PlayCard::Values;
using enum PlayCard::HAlignment;

TEST(CardSlots, AHandClosesUpByItsArrangement)
{
    // The result is indexed by the number of cards, so at(count) is one whole arrangement.
    // Centring two cards over four slots picks the middle ones, x = 10 and 20. With true, cards
    // may stand between slots: three span 0 to 30 in steps of 15. In the two-row case the third
    // card stands alone at x = 5, midway along the second row.
    const std::vector<Vec2> row{{0, 0}, {10, 0}, {20, 0}, {30, 0}};
    const struct {
        std::vector<Vec2> slots;
        CardArrangement arrangement;
        std::size_t count;
        std::vector<Vec2> expected;
    } cases[] = {
        {row, {Left}, 2, {{0, 0}, {10, 0}}},
        {row, {Center}, 2, {{10, 0}, {20, 0}}},
        {row, {Right}, 1, {{30, 0}}},
        {row, {Left, true, 4}, 3, {{0, 0}, {15, 0}, {30, 0}}},
        {row, {Left, true, 4}, 2, {{0, 0}, {15, 0}}},
        {row, {Center, true, 0}, 1, {{15, 0}}},
        {{{0, 9}, {10, 9}, {0, 0}, {10, 0}}, {Center, true, 0}, 3, {{0, 9}, {10, 9}, {5, 0}}},
    };
    for (const auto& [slots, arrangement, count, expected] : cases)
        EXPECT_EQ(calculateCardsPostion(slots, arrangement).at(count), expected) << &slots - &cases[0].slots;
}

/// Five slots of 40 by 60, at x = 100, 150, ... 300 and y = 100.
struct CardHand : support::GameTest {
    CardHand()
    {
        for (const int value : {1, 2, 3, 4, 55})
            savePng({40, 60, std::vector(40 * 60, kWhite)},
                    config.write("Cards/Card1_" + std::to_string(value) + ".png", ""));
        std::string cards;
        for (int i = 1; i <= 5; ++i)
            cards += R"(, {kind: "Image", name: "Card_)" + std::to_string(i) + R"(", size: [40, 60], position: [)" +
                     std::to_string(50 + 50 * i) +
                     R"(, 100], children: [{kind: "Button", name: "Button", size: [40, 60]}]})";
        writeLayout("hand.csb", R"({root: {kind: "Custom", reader: "PlayCardReader", name: "Cards", anchor: [0, 0],
            children: [{kind: "Panel", name: "TouchArea", size: [400, 200]})" +
                                    cards + "]}}");
        // Only the hand enters the scene; the pile is held by the UIManager and found by its key.
        Node* scene = runEmptyScene();
        scene->addChild(ui.loadCSB("hand.csb", "hand"));
        ui.loadCSB("hand.csb", "pile");
        EXPECT_TRUE(ui.initCards("hand/Cards", {}, "Cards/Card1") && ui.initCards("pile/Cards", {}, "Cards/Card1"));
        hand = ui.findNode<PlayCard>("hand/Cards");
        hand->setEventListener([this](Node*, int event) { events.push_back(event); });
    }

    // Touches down at the first x, moves through the others and lifts at the last; a single x
    // makes a tap. The list must not be empty. The first element is told by its address, so a
    // repeated x still counts as a move.
    static void sweep(std::initializer_list<float> xs)
    {
        for (const float& x : xs)
            EventDispatcher::getInstance()->postTouch(&x == xs.begin() ? TouchEventType::Began : TouchEventType::Moved,
                                                      {x, 100});
        EventDispatcher::getInstance()->postTouch(TouchEventType::Ended, {xs.end()[-1], 100});
        runSeconds(0.2f);
    }

    UIManager& ui = *UIManager::getInstance();
    PlayCard* hand;
    Values events;
};

TEST_F(CardHand, ADealEndsWithTheFacesUpInTheirSlotsAndBlocksRaisingMeanwhile)
{
    for (const auto type : {UIFunc::DealType::InPlace, UIFunc::DealType::Recentring}) {
        ui.takeFirstCards("hand/Cards", {1, 2, 3}, false, type);
        const auto cards = hand->getCards();
        EXPECT_EQ(cards[0]->getTexture(), cards[1]->getTexture());
        runSeconds(0.1f);
        // Recentring begins with three cards in the middle three of the five slots, so the first
        // is at 150 before it ends at 100.
        EXPECT_EQ(cards[0]->getPositionX(), type == UIFunc::DealType::InPlace ? 100 : 150);
        // Touches the first card during the deal. Had it risen, it would end at y = 110 and not
        // 100. The sweep also runs the time in which the deal finishes.
        sweep({cards[0]->getPositionX()});

        EXPECT_FALSE(hand->isTakeFirst());
        EXPECT_NE(cards[0]->getTexture(), cards[1]->getTexture());
        EXPECT_EQ(cards[0]->getPosition(), (Vec2{100, 100}));
        EXPECT_EQ(cards[2]->getPosition(), (Vec2{200, 100}));
    }
}

TEST_F(CardHand, TapsAndSweepsRaiseCardsAndPlayingTakesTheRaisedOneFirst)
{
    hand->setCards({1, 2, 3, 2, 4});
    sweep({300, 250, 200});
    EXPECT_EQ(hand->getUpCardValues(), (Values{3, 2, 4}));
    EXPECT_NEAR(hand->getEndCard()->getPositionY(), 110, 0.01);
    sweep({300, 390}); // ends beside the cards, having reached no other
    EXPECT_EQ(hand->getUpCardValues(), (Values{3, 2}));

    ui.outCards("hand/Cards", "pile/Cards", {2});
    runSeconds(0.2f);
    // Of the two 2s the raised fourth card goes; losing the second card would leave 1, 3, 2, 4.
    EXPECT_EQ(hand->getCardValues(hand->getCards().back(), hand->getCards().front()), (Values{1, 2, 3, 4}));
    EXPECT_EQ(hand->valueTest(4, 0)->getPosition(), (Vec2{250, 100}));
    EXPECT_TRUE(ui.valueTest("pile/Cards", 2, 0));

    ui.setCardsEnable("hand/Cards", {1}, false);
    sweep({100});
    sweep({150});
    EXPECT_EQ(hand->getUpCardValues(), Values{2});
    sweep({390});
    EXPECT_EQ(hand->getUpCardValues(), Values{});
    // The first sweep raised three cards, the next lowered the 4, the tap at 150 raised the 2 and
    // the one at 390 lowered it. The disabled card at 100 reported nothing.
    EXPECT_EQ(events, (Values{PlayCard::kSwept, PlayCard::kTapped, PlayCard::kTapped, PlayCard::kAllLowered}));
}

} // namespace
