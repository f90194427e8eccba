#pragma once

#include "app/PelliquoApplication.h"
#include "engine/core/Random.h"
#include "net/CellLogin.h"
#include "net/CellUiLogin.h"
#include "support/Arrows.h"
#include "support/Jvm.h"
#include "support/OnlineTest.h"

#include <sys/wait.h>
#include <unistd.h>

/// The whole game in this process, against a server of its own.
class Journey : public support::OnlineTest {
protected:
    /// Runs the game in a process of its own, so that only the device's files and the server carry anything over to
    /// the next run.
    void runGame(const std::function<void()>& play)
    {
        std::fflush(nullptr);
        const pid_t game = fork();
        ASSERT_NE(game, -1);
        if (game == 0) {
            support::startJvm(data.path(), data.path());
            support::registerSysFunc();
            vela2d::seedRandom(1);
            play();
            std::fflush(nullptr);
            std::_Exit(HasFailure());
        }
        int status = -1;
        waitpid(game, &status, 0);
        ASSERT_EQ(status, 0);
    }

    /// Chooses the control, and lets its screen open.
    static void open(const std::string& control)
    {
        support::choose(control);
        runSeconds(0.5f);
    }

    void launchIntoLobby()
    {
        application = createApplication();
        application->applicationDidFinishLaunching();
        ASSERT_TRUE(waitUntil([] {
            return quxanta::CellLogin::getInstance()->isLoggedIn() && !quxanta::CellUiLogin::getInstance()->getLayout();
        }));
        ASSERT_TRUE(waitUntil([] {
            if (!shown("Main_TextGold"))
                press(support::kEnter); // past the film and the title
            return shown("Main_TextGold");
        }));
        runSeconds(1);
    }

private:
    std::unique_ptr<vela2d::Application> application;
};
