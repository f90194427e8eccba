/*
 * Records callbacks as letters in one string, so that a single comparison shows both which of them
 * ran and in what order. Time moves in frames of a thirtieth of a second, run by the test itself.
 * The cases deal mostly with callbacks that change what is running, and with time left over
 * between frames.
 */
#include "engine/actions/Actions.h"
#include "engine/core/Scheduler.h"
#include "support/GameTest.h"

namespace {

using namespace vela2d;

struct GameTime : support::GameTest {
    Node* scene = runEmptyScene();
    Node* node = scene->addNew<Node>();
    std::string calls;

    std::function<void()> note(const char* what)
    {
        return [this, what] { calls += what; };
    }
};

TEST_F(GameTime, AFrameRunsPostedFunctionsThenActionsThenUpdatesThenTimers)
{
    node->timers().once("timer", 0, note("t"));
    node->timers().everyFrame("update", [this](float) { calls += 'u'; });
    node->runAction(act::call(note("a")));
    post([this] {
        calls += 'p';
        // A function posted from a posted function waits for the next frame, where it again comes
        // before the update: hence "paut", then "Pu".
        post(note("P"));
    });
    runFrames(2);
    EXPECT_EQ(calls, "pautPu");
}

TEST_F(GameTime, ARepeatingTimerCarriesItsRemainderAndOnlyChangesItsIntervalWhenScheduledAgain)
{
    node->timers().repeat("tick", 0.01f, note("x"));
    runSeconds(1);
    // A frame is longer than three intervals, so the timer fires several times in one frame and
    // carries the rest over.
    EXPECT_EQ(calls.size(), 100u);

    calls.clear();
    // Under a key that is already in use the new interval is taken but the new function is not, so
    // the old one goes on writing x.
    node->timers().repeat("tick", 0.5f, note("ignored"));
    runSeconds(1);
    EXPECT_EQ(calls, "xx");
}

TEST_F(GameTime, ATimerMayScheduleItselfAgainButNotTwice)
{
    node->timers().once("key", 0.5f, [this] {
        calls += '1';
        node->timers().once("key", 0.5f, note("2"));
        // The timer set one line above already holds the key, so this shorter one is dropped.
        node->timers().once("key", 0.1f, note("ignored"));
    });
    // Fourteen frames are 0.467 seconds, just short of the half second. The first timer fires on
    // the 15th frame and its successor on the 30th.
    runFrames(14);
    EXPECT_EQ(calls, "");
    runFrames(15);
    EXPECT_EQ(calls, "1");
    runFrames(1);
    EXPECT_EQ(calls, "12");
}

TEST_F(GameTime, ACallbackMayRemoveItsNodeOrReplaceTheScene)
{
    const NodeRef<> removed = node;
    node->runAction(act::sequence({act::call([&] {
                                       // The node has to outlive its removal until the frame ends:
                                       // the next line still writes to it, and the timer of the
                                       // other node reads its name later in the same frame.
                                       node->removeFromParent();
                                       node->setName("still here");
                                   }),
                                   act::call(note("too late"))}));
    Node* other = scene->addNew<Node>();
    other->timers().once("leave", 0, [&] {
        runEmptyScene();
        calls += removed->getName();
    });
    other->timers().once("after", 0, note("too late"));
    runFrames();
    EXPECT_EQ(calls, "still here");
    EXPECT_FALSE(removed);
}

TEST_F(GameTime, AnActionRestartedFromItsOwnCallbackBeginsAgain)
{
    ActionPtr action;
    action = act::sequence({act::delay(0.1f), act::call([&] {
                                calls += 'a';
                                // The first two passes restart the action before it reaches "z";
                                // the third lets it go on to the end.
                                if (calls.size() < 3)
                                    node->runAction(action);
                            }),
                            act::call(note("z"))});
    node->runAction(action);
    runSeconds(1);
    EXPECT_EQ(calls, "aaaz");
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(GameTime, MovesAddUp)
{
    node->runAction(act::moveBy(1, {90, 0}));
    node->runAction(act::jumpBy(0.5f, {-30, 0}, 40));
    runFrames(7);
    // Seven frames are close to 0.25 seconds, the middle of the jump, where it is 40 high.
    EXPECT_NEAR(node->getPositionY(), 40, 1);
    // Both moves add their own steps to wherever the node is, so this shift survives: x ends at 90
    // - 30 = 60 and y at 5.
    node->setPosition(node->getPosition() + Vec2{0, 5});
    runSeconds(1);
    EXPECT_NEAR(node->getPositionX(), 60, 0.01);
    EXPECT_NEAR(node->getPositionY(), 5, 0.01);
}

TEST_F(GameTime, RepetitionLosesNoTimeAndCannotHang)
{
    // Twenty rounds of 0.05 seconds fit into 30 frames only if each round hands its remainder to
    // the next. The endless action below takes no time and must be held to one round a frame.
    node->runAction(act::repeat(act::sequence({act::delay(0.05f), act::call(note("x"))}), 20));
    int rounds = 0;
    node->runAction(act::forever(act::call([&] { ++rounds; })));
    runFrames(30);
    EXPECT_EQ(calls.size(), 20u);
    EXPECT_EQ(rounds, 30);
}

TEST_F(GameTime, PausingHoldsANodeButNotItsChildrenAndLeavingTheSceneHoldsBoth)
{
    Node* child = node->addNew<Node>();
    node->after(0.5f, note("parent "));
    node->timers().once("timer", 0.6f, note("timer"));
    child->after(0.5f, note("child "));
    child->after(1.5f, note("late "));
    node->pause();
    runSeconds(1);
    EXPECT_EQ(calls, "child ");

    // The parent may hold the last strong reference, so this one keeps the node alive while it is
    // out of the scene.
    const NodePtr kept = node->shared_from_this();
    node->resume();
    node->removeFromParent(false);
    runSeconds(1);
    EXPECT_EQ(calls, "child ");
    scene->addChild(kept);
    runSeconds(1);
    // The child had used up one second of its 1.5 before it left, so "late" comes half a second
    // after the return, together with "parent" and ahead of the timer at 0.6.
    EXPECT_EQ(calls, "child parent late timer");
}

TEST(Easing, EveryCurveRunsWithoutAJumpFromZeroToOne)
{
    // The loop goes through the enumeration by number, so a curve placed outside these two ends
    // would not be tested.
    for (int curve = static_cast<int>(Ease::SineIn); curve <= static_cast<int>(Ease::BounceOut); ++curve)
        for (int step = 0; step < 1000; ++step) {
            const auto at = [&](int thousandths) { return ease(static_cast<Ease>(curve), thousandths / 1000.f); };
            ASSERT_NEAR(at(step), at(step + 1), 0.02) << "curve " << curve << " at " << step;
        }
}

} // namespace
