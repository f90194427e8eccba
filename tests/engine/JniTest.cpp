/*
 * Calls methods of a Java probe class through Method and checks what comes back after the
 * conversion in both directions. A call answers an optional, which is empty when the lookup or the
 * call has failed, and no Java exception may stay pending after it.
 */
#include "engine/jni/Method.h"
#include "support/Jvm.h"

#include <gtest/gtest.h>

#include <thread>

using namespace vela2d::jni;
using namespace std::string_literals;

namespace {

const std::string kEcho = "probes/Echo";

std::optional<std::string> echo(std::string_view text)
{
    return Method::findStatic(kEcho, "text", "(Ljava/lang/String;)Ljava/lang/String;").call<std::string>(text);
}

std::optional<StringMap> echo(const StringMap& map)
{
    return Method::findStatic(kEcho, "table", "(Ljava/util/Hashtable;)Ljava/util/Hashtable;").call<StringMap>(map);
}

struct Jni : testing::Test {
    void SetUp() override { support::startJvm("", ""); }
};

} // namespace

TEST_F(Jni, ValuesCrossBothWays)
{
    // JNI's modified UTF-8 encodes a zero byte and characters such as the insect differently from
    // standard UTF-8, so these two would come back changed if the text were passed on unconverted.
    for (const std::string& text : {""s, "plain"s, "金豆 🐛"s, "zero\0inside"s})
        EXPECT_EQ(echo(text), text);
    // The literal is split because b is a hexadecimal digit and would be read as part of the
    // escape.
    EXPECT_EQ(echo("a\xff"
                   "b\xe9"),
              "a\uFFFDb\uFFFD");
    EXPECT_EQ(toString(decode({"\xbd\xf0"}, "GBK").get()), "金");

    for (const StringMap& map : {StringMap{}, StringMap{{"价格", "6.00"}, {"", "no key"}, {"no value", ""}}})
        EXPECT_EQ(echo(map), map);

    const auto object = Method::findConstructor(kEcho, "()V").call<Local<>>();
    EXPECT_EQ(Method::find(object->get(), "describe", "(ZIF[BLjava/lang/String;)Ljava/lang/String;")
                  .call<std::string>(true, -3, 0.5f, Bytes{"金"}, "金"),
              "true -3 0.5 3 1");
}

TEST_F(Jni, FailuresGiveNothingAndLeaveNoException)
{
    for (const Method& method : {Method::findStatic("no/Such", "fail", "()I"), Method::findStatic(kEcho, "no", "()I"),
                                 Method::findStatic(kEcho, "fail", "()Z"), Method::findStatic("\xff", "fail", "()I"),
                                 Method::find(nullptr, "hashCode", "()I"), Method::findStatic(kEcho, "fail", "()I")}) {
        // The methods are looked up before the loop starts, so the first check covers the lookups
        // and each later one the call of the round before. The echo after the loop covers the last
        // call.
        EXPECT_FALSE(environment()->ExceptionCheck());
        EXPECT_EQ(method.call<int>(), std::nullopt);
    }
    EXPECT_FALSE(decode({"text"}, "no-such-charset"));
    EXPECT_EQ(echo("still well"), "still well");

    std::thread([] { EXPECT_EQ(echo("from a thread that Java does not know"), std::nullopt); }).join();
}

TEST_F(Jni, CallsKeepNothingAlive)
{
    // Several times the Java heap, so one leaked reference for each call would exhaust it.
    const StringMap large{{"key", std::string(1 << 20, 'x')}};
    // Comparing inside ASSERT_TRUE keeps a failure from printing the megabyte of text.
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(echo(large) == large) << i;
}
