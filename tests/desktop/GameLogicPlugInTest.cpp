/*
 * Loads the built library as a room server would, finds its functions by name and plays the
 * server's part: create, onCreate with the table, then three players who become ready. The object
 * goes back to the library's own destroy function, which must also accept null.
 */
#include "net/loopback/CTestServer.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

TEST(GameLogicPlugIn, ARoomServerFindsItInTheLibraryAndItStartsAGame)
{
    void* library = ::dlopen((support::buildDir() + "/libpelliquo.so").c_str(), RTLD_NOW);
    ASSERT_NE(library, nullptr) << ::dlerror();
    const auto version = reinterpret_cast<int (*)()>(::dlsym(library, "GetInterfaceVersion"));
    const auto create = reinterpret_cast<IGameLogic* (*)()>(::dlsym(library, "CreateGameLogicObject"));
    // The name is looked up as text, so it must match the exported spelling letter for letter.
    const auto destroy = reinterpret_cast<void (*)(IGameLogic*)>(::dlsym(library, "DestoryGameLogicObject"));
    ASSERT_TRUE(version && create && destroy);
    EXPECT_EQ(version(), 20150605);

    CTestServer room;
    IGameLogic* logic = create();
    logic->onCreate(&room.table, "ServicePay=1;");
    for (int seat = 0; seat < 3; ++seat) {
        const RefPtr<CPlayer> player = room.MakeOnePlayer(seat, true);
        player->SetState(IUser::Ready);
        logic->onReciveServerCommand(player, IGameLogic::PlayerReady, "");
    }
    EXPECT_EQ(room.ListFindPlayer(0)->getState(), IUser::Playing);
    destroy(logic);
    destroy(nullptr);
}
