/*
 * Fills in the function objects through which networking, game data, battle and input code reach
 * the scenes and the store, so that those parts need not know the classes above them. Control
 * later flows through these callbacks: a record that arrives opens the lobby, for example, and a
 * finished product list is displayed by the store.
 */
#include "app/Wiring.h"

#include "CellManager/CellMessageBox.h"
#include "CellManager/Deployment.h"
#include "battle/CellSceneGame.h"
#include "engine/files/FileUtils.h"
#include "engine/http/Transfer.h"
#include "game/GameData.h"
#include "net/CellNoticeAwardListener.h"
#include "net/CellStore.h"
#include "net/GameMsg.h"
#include "net/TransmitData.h"
#include "scenes/CellSceneMain.h"
#include "scenes/CellUiDownload.h"
#include "store/NodeStore.h"
#include "store/PaidOrders.h"
#include "tv/TvControl.h"

using namespace quxanta;

namespace {

/// A name that leads to no file is passed on as it is, so that a mistake trusts nobody rather than the system's list.
void trustTheDeploymentsCertificate()
{
    const std::string name = Deployment::get("CA_FILE");
    const std::string path = vela2d::FileUtils::getInstance()->fullPathForFilename(name);
    vela2d::Transfer::setCaFile(path.empty() ? name : path);
}

} // namespace

// The callbacks are assigned, not added to a list, so a second call replaces them and nothing runs
// twice.
void wireFolders()
{
    // Done before any callback is set, so that no transfer begun through one can precede it.
    trustTheDeploymentsCertificate();

    // The answer is the box in front after the closing, not the one that was closed.
    Tv::TvControl::closeFrontMessageBox = [] {
        CellMessageBox::getInstance()->closeFrontBox();
        return CellMessageBox::getInstance()->getFrontBox();
    };
    // The instance is fetched when the callback runs, so wiring alone does not create the download
    // screen.
    GameMsg::getInstance()->onListsRefreshed = [] { CellUiDownload::getInstance()->processAutoUpdate(); };

    GameData& game = *GameData::getInstance();
    game.onSaveRequested = [](const PlayerGameData& record) { TransmitData::getInstance()->reqSaveData(record); };
    game.onLoadRequested = [] { TransmitData::getInstance()->reqGetData(); };
    // The member function is bound to its object here, and whatever the caller passes becomes its
    // arguments.
    TransmitData::getInstance()->onRecordStored = std::bind_front(&PaidOrders::forgetStored, PaidOrders::getInstance());

    // The callbacks below keep this raw pointer, so the lobby must outlive them. The same goes for
    // the store further down.
    CellSceneMain* lobby = CellSceneMain::getInstance();
    // A static member, so it can be set before there is a battle and serves every later one.
    CellSceneGame::onLeave = [lobby] { lobby->start(); };
    // Only with the record at hand can a purchase that was paid for and never credited be credited.
    game.onRecordArrived = [lobby] {
        lobby->start();
        PaidOrders::getInstance()->checkAgain();
    };

    NodeStore* store = NodeStore::getInstance();
    CellNoticeAwardListener& notices = *CellNoticeAwardListener::getInstance();
    notices.onMonthCardNotice = std::bind_front(&CellSceneMain::processYuekaAward, lobby);
    notices.onProductsNotice = std::bind_front(&NodeStore::onProductsNotice, store);
    notices.onPayAwardNotice = std::bind_front(&NodeStore::onPayAwardNotice, store);
    CellStore::getInstance()->onListComplete = std::bind_front(&NodeStore::displayProducts, store);
}
