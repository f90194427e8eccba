/*
 * Writes to the store and reads it back after the writer was killed or the file was damaged.
 */
#include "engine/files/KeyValueStore.h"

#include "support/GameTest.h"

#include <csignal>

namespace {

using namespace vela2d;
using KeyValues = support::GameTest;

TEST_F(KeyValues, AnyBytesSurviveAKill)
{
    // The explicit length keeps the zero byte, at which a plain C string would end.
    const std::string bytes("\xb0\xa1\0'; --", 7);
    // The block runs in a child process, and SIGKILL lets no destructor or exit handler run. What
    // the parent reads below must therefore have reached the disk when each setter returned.
    EXPECT_EXIT(
        {
            KeyValueStore::getInstance()->setString(bytes, bytes);
            KeyValueStore::getInstance()->setString("empty", "");
            KeyValueStore::getInstance()->setInteger("number", -7);
            std::raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");

    const KeyValueStore& store = *KeyValueStore::getInstance();
    EXPECT_EQ(store.getString(bytes), bytes);
    EXPECT_EQ(store.getString("empty", "fallback"), "");
    EXPECT_EQ(store.getInteger("number"), -7);
    EXPECT_EQ(store.getInteger("absent", 3), 3);
}

TEST_F(KeyValues, ADamagedStoreIsSetAsideForANewOne)
{
    data.write("store.sqlite", std::string(5000, 'x'));
    // The first temporary store moves the damaged file aside; the second must find the flag in the
    // new one.
    KeyValueStore().setBool("flag", true);
    EXPECT_TRUE(KeyValueStore().getBool("flag"));
    EXPECT_EQ(data.read("store.sqlite.damaged").size(), 5000u);
}

} // namespace
