#pragma once

#include "app/PelliquoApplication.h"
#include "net/CellLogin.h"
#include "net/CellUiLogin.h"
#include "support/OnlineTest.h"

/// The whole game in this process, against a server of its own.
class Journey : public support::OnlineTest {
protected:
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
