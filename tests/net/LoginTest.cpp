/*
 * Follows a login from the request's bytes to the screens the player sees. A start opens a link,
 * awaitLoginRequest() plays the server's handshake and returns the request, and a 12002 packet
 * answers it. The outcome is checked in CellLogin's data and state, in the message box on top, and
 * in the counters behind the screen's success and failure actions. Frames must run after an answer
 * before its result reaches the screen.
 */
#include "CellManager/CellQXLocalData.h"
#include "net/CellLogin.h"
#include "net/CellLoginInfo.h"
#include "net/CellLoginUI.h"
#include "net/CellSocketListener.h"
#include "net/CellUiLogin.h"
#include "net/ScriptedServerTest.h"
#include "net/TransmitLinkGSL.h"
#include "net/TransmitLogin.h"
#include "tv/TvControl.h"
#include "ui/UIManager.h"

using namespace quxanta;
using namespace support;

namespace {

class Login : public ScriptedServerTest {
protected:
    /// The actions are those that the title screen sets.
    Login()
    {
        screen.setLoginSuccessCallBack([this] { ++successes; });
        screen.setLoginFailCallBack([this] { ++failures; });
        // A lost link and a failed one have separate boxes, and both need the same buttons.
        for (RelinkBox* owner :
             std::initializer_list<RelinkBox*>{TransmitLinkGSL::getInstance(), CellSocketListener::getInstance()}) {
            owner->setFunc_Cancel(Tv::TvControl::onDialogCancel);
            owner->setFunc_Ok([this] {
                // The box is closed first, so that the login screen does not start beneath it.
                Tv::TvControl::onDialogCancel();
                screen.start();
            });
        }
    }

    Packet awaitLoginRequest()
    {
        accept();
        shakeHands();
        return read();
    }

    // Runs a whole attempt with the device's login, ending with the frames that deliver the
    // result.
    void answerWith(const std::string& body)
    {
        TransmitLogin::getInstance()->startAsDevice();
        awaitLoginRequest();
        say(12002, body);
        runFrames(2);
    }

    static bool isScreenShown() { return shown("Login_Text") != nullptr; }

    CellLogin& login = *CellLogin::getInstance();
    CellUiLogin& screen = *CellUiLogin::getInstance();
    int successes = 0;
    int failures = 0;
};

} // namespace

TEST_F(Login, RequestAndAnswerMatchBytesWrittenByHand)
{
    TransmitLogin::getInstance()->start({.account = "me",
                                         .gameId = 3,
                                         .password = "pw",
                                         .deviceId = std::string(70, 'd'),
                                         .osVersion = 10442,
                                         .channelId = 9,
                                         .deviceIdType = 1});
    // The device ID of 70 characters is cut to 64, hence the length byte 40. The version 10442 is
    // 0x28ca and travels as ca280000.
    EXPECT_EQ(awaitLoginRequest(),
              (Packet{12001, hex("01000000 026d65 00000000 00 00000000 03000000 027077 40") + std::string(64, 'd') +
                                 hex("00 02000000 ca280000 00000000 09000000 00000000 01 00000000 00 00000000")}));
    // Two texts and a number form a group that may follow the fixed part of the answer.
    say(12002, loginAnswer(0) + text("a") + text("b") + number(26));
    runFrames(2);

    const SelfProtocolData& self = login.getSelfProtocolData();
    EXPECT_EQ(
        std::tie(self.numid, self.userId, self.nickName, self.face, self.values[1], self.wealth, self.lastValues[2]),
        std::tuple(7, "u7", "小虫", 2, 12, 1LL << 32, 3));
    EXPECT_EQ(self.guid, "{12345678-ABCD-cdef-0102-030405060708}");
    EXPECT_EQ(login.getLoginState(), LOGIN_OK);
    // The server's user ID is remembered, not the account "me" that was typed in; the password is
    // the one sent.
    EXPECT_EQ(CellQXLocalData::getInstance()->getUserID(), "u7");
    EXPECT_EQ(CellQXLocalData::getInstance()->getPassword(), "pw");

    client.reset();
    waitForState(GSL_LINK_LOST);
    EXPECT_EQ(login.getLoginState(), LOGIN_NONE);
}

TEST_F(Login, EachRefusalHasItsTextAndAnUnreadableAnswerIsNoAnswer)
{
    // Result 6 still hands over the player's number. Result 12 shares the text of 6, including the
    // 6 in brackets, but leaves the number at 0.
    const std::tuple<int, const char*, int> refusals[] = {{1, "无效帐号(1).", 0},
                                                          {9, "游戏版本失效,必须更新(9).", 0},
                                                          {6, "更新roomid失败(6).", 7},
                                                          {12, "更新roomid失败(6).", 0}};
    for (const auto& [result, errorText, numid] : refusals) {
        answerWith(loginAnswer(result));
        EXPECT_EQ(login.getLoginState(), LOGIN_FAILED);
        EXPECT_EQ(TransmitLogin::getInstance()->getErrorMsg(), errorText);
        EXPECT_EQ(login.getSelfProtocolData().numid, numid);
    }

    // An answer that breaks off is neither success nor refusal. The request stays open, and the
    // readable answer below still completes it.
    answerWith(loginAnswer(0) + text("a") + text("b") + number(26) + number(27)); // ends inside a group
    EXPECT_EQ(login.getLoginState(), LOGIN_NONE);
    say(12002, loginAnswer(0));
    EXPECT_EQ(login.getLoginState(), LOGIN_OK);
}

TEST_F(Login, SystemVersionsBecomeTheServersNumbers)
{
    // For these versions the result is 10000 plus the digits run together, with a zero appended if
    // there is no third part: 4.4.2 gives 442, 4.4 gives 440, 5 gives 50. A text without digits
    // adds nothing.
    for (const auto& [version, expected] :
         {std::pair{"4.4.2", 10442}, {"4.4", 10440}, {"5", 10050}, {"10", 10100}, {"empty", 10000}})
        EXPECT_EQ(GetOsVersion(version), expected);
}

TEST_F(Login, TheScreenClosesOnSuccessAndComesBackFromALostLink)
{
    screen.start();
    runSeconds(0.4f);
    shot("login");
    EXPECT_TRUE(isScreenShown());
    answerLogin();
    EXPECT_FALSE(isScreenShown());
    // Long enough for a resend to show up if success had not stopped the timer.
    runSeconds(5);
    EXPECT_FALSE(listener->accept()) << "the time-out has nothing left to do";

    client.reset();
    waitForState(GSL_LINK_LOST);
    EXPECT_EQ(box(), "网络异常:网断了呢~,咋办呢~");
    // The box's OK starts the screen again, which links and logs in anew; hence two successes in
    // the end.
    press(kEnter);
    answerLogin();
    EXPECT_EQ(box(), "");
    EXPECT_EQ(successes, 2);
}

TEST_F(Login, ARefusalIsShownAndOkLeavesTheScreen)
{
    screen.start();
    awaitLoginRequest();
    say(12002, loginAnswer(2));
    runFrames(3);
    EXPECT_EQ(box(), "登录失败:密码错误(2).");
    press(kEnter);
    EXPECT_EQ(box(), "");
    EXPECT_FALSE(isScreenShown());
    // The failure action waits for the player's OK and then runs once.
    EXPECT_EQ(failures, 1);
}

TEST_F(Login, AFailedLinkStacksTwoBoxesAndLinkingAgainWorks)
{
    screen.start();
    accept();
    // The connection closes before the handshake, so there is no refusal to explain and the upper
    // box has an empty text.
    client.reset();
    ASSERT_TRUE(waitUntil([] { return box() == "登录失败:"; }));
    press(kEnter);
    EXPECT_EQ(box(), "系统提示:无法连接网络");
    // OK on the lower box, the one for the failed link, starts the screen again.
    press(kEnter);
    answerLogin();
    EXPECT_EQ(box(), "");
    EXPECT_EQ(successes, 1);
}

TEST_F(Login, AResendThatSucceedsAfterAFailureStillHandsOver)
{
    screen.start();
    awaitLoginRequest();
    say(12002, loginAnswer(4));
    // The refusal's box is still open while the time-out sends a new request.
    runSeconds(4);
    answerLogin();
    EXPECT_EQ(successes, 1);
    // Closes the box left over from the refusal. The login has succeeded since, so this must not
    // run the failure action.
    press(kEnter);
    EXPECT_EQ(box(), "");
    EXPECT_EQ(failures, 0);
}

TEST_F(Login, SilenceIsRetriedThreeTimesInARunAndThenLeftToThePlayer)
{
    // The accepted connections are kept open: closing one would be a lost link, not silence.
    std::vector<Socket> keptWaiting;
    const auto callsWithin = [&](float seconds) {
        runSeconds(seconds);
        int calls = 0;
        for (; auto caller = listener->accept(); ++calls)
            keptWaiting.push_back(std::move(*caller));
        return calls;
    };
    for (int start = 0; start < 3; ++start) {
        screen.start();
        // One call for the start and one for the resend.
        EXPECT_EQ(callsWithin(12), 2);
        press(kBack);
        EXPECT_FALSE(isScreenShown());
    }
    screen.start();
    // The three runs above used up the three resends, and leaving the screen does not give them
    // back. This start therefore makes a single call and then asks the player.
    EXPECT_EQ(callsWithin(12), 1);
    EXPECT_EQ(box(), "登录超时:请重试！");

    press(kEnter);
    EXPECT_EQ(box(), "");
    // Answering the box starts again with fresh resends.
    EXPECT_EQ(callsWithin(12), 2);
}

TEST_F(Login, AccountEntryChecksTheNameAndGreetsThePlayer)
{
    // Frames run before the click so that the control is in place, and after it so that its action
    // is done. The control must be shown, since its position is taken without a check.
    const auto clickOn = [](const char* name) {
        runFrames(2);
        click(shown(name)->worldPosition());
        runFrames(2);
    };
    CellLoginUI::getInstance()->start();
    clickOn("AtuoLogin");
    // The first 4 bytes of the body are skipped; the account follows as a length byte and 8
    // characters.
    EXPECT_EQ(awaitLoginRequest().body.substr(4, 9), text("12345678"));
    say(12002, loginAnswer(0));
    runFrames(3);
    // The amount is 2 to the power of 32, which a 32-bit number would show as 0.
    EXPECT_EQ(box(), "登录成功:昵称:小虫\n游戏币:4294967296\n");
    clickOn("KW_MESSAGE_BOX_OK");

    CellLoginInfo::getInstance()->show(login.getSelfProtocolData());
    EXPECT_EQ(textOf("KW_NICK_NAME") + textOf("KW_RICH"), "小虫4294967296");
    shot("login_choice");

    clickOn("Login");
    UIManager::getInstance()->setText("KW_EDIT_PASSWORD", "pw");
    shot("login_account");
    clickOn("KW_BTN_LOGIN");
    // Only the password is filled in so far, so the form stops at the missing name.
    EXPECT_EQ(box(), "系统错误:用户名不能为空");
    clickOn("KW_MESSAGE_BOX_OK");
    UIManager::getInstance()->setText("KW_EDIT_USERNAME", "ann");
    clickOn("KW_BTN_LOGIN");
    EXPECT_EQ(awaitLoginRequest().body.substr(4, 20), text("ann") + hex("00000000 00 00000000 03000000") + text("pw"));
}
