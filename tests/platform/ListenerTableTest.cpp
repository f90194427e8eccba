/*
 * Checks how a listener table behaves when its own callbacks change it during a notification, and
 * when the script function behind a removed entry is let go. Both tests remove the running
 * listener from inside itself.
 */
#include "platform/ListenerTable.h"

#include "engine/core/ScriptEngineManager.h"

#include <gtest/gtest.h>

namespace {

TEST(ListenerTable, CallsTheListenersAsTheyStoodWhenTheEventCame)
{
    quxanta::ListenerTable<int> table;
    std::string calls;
    const char a = 0, b = 0, c = 0;
    table.set(&a, [&](int) { calls += "replaced "; });
    table.set(&a, [&](int) {
        calls += 'a';
        table.remove(&a);
        table.remove(&b);
        table.add(&c, [&](int) { calls += 'c'; });
    });
    table.add(&b, [&](int) { calls += 'b'; });
    table.add(&b, [&](int) { calls += "ignored "; });

    // The first call runs a and b although a has just removed both, and leaves out the new c. The
    // second runs c alone: "ab" plus "c".
    table.notify(0);
    table.notify(0);
    EXPECT_EQ(calls, "abc");
}

TEST(ListenerTable, ReleasesARemovedEntrysScriptFunctionOnTheNextFrame)
{
    std::vector<int> released;
    vela2d::ScriptEngineManager::getInstance()->onRemoveScriptHandler = [&](int id) { released.push_back(id); };
    quxanta::ListenerTable<> table;
    quxanta::ListenerTable<int> other;
    int calls = 0;
    // Entry numbers run on across tables of different types, so the first entry of the other table
    // is 2.
    EXPECT_EQ(other.addEntry(0, {}), 1u);
    EXPECT_EQ(table.addEntry(77,
                             [&] {
                                 ++calls;
                                 table.removeEntry(2);
                             }),
              2u);

    table.notify();
    table.notify();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(released.empty());

    vela2d::Scheduler::getInstance()->beginFrame();
    vela2d::Scheduler::getInstance()->advance(0);
    EXPECT_EQ(released, std::vector{77});
}

} // namespace
