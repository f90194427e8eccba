#include "scenes/CellSceneIntro.h"

#include "CellManager/CellMessageBox.h"
#include "CellManager/CellUiLoading.h"
#include "engine/audio/AudioEngine.h"
#include "engine/files/FileUtils.h"
#include "engine/files/KeyValueStore.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/widgets/Text.h"
#include "game/GameData.h"
#include "net/CellLogin.h"
#include "net/CellSocketListener.h"
#include "net/CellUiLogin.h"
#include "net/GameMsg.h"
#include "net/TransmitLinkGSL.h"
#include "platform/SysFunc.h"
#include "scenes/CellSceneMain.h"
#include "scenes/QuitBox.h"
#include "tv/TvControl.h"
#include "ui/UIManager.h"

#include <fmt/printf.h>

using namespace quxanta;
using namespace vela2d;
using Tv::TvControl;

namespace {

constexpr const char* kFilmSeenKey = "KW_DATA_PianTou_FirstPlay";
/// Each new clip stays behind whatever has opened on the scene before it.
constexpr int kClipZOrder = -1;
constexpr int kTitleTextOutline = 2;

/// From now on, in every scene, the box's OK button leads back to the login screen.
void offerLoginAgain(RelinkBox& box)
{
    box.setFunc_Ok([] {
        CellMessageBox::getInstance()->closeFrontBox();
        CellUiLogin::getInstance()->start();
    });
    box.setFunc_Cancel(TvControl::onDialogCancel);
}

} // namespace

NodePtr CellSceneIntro::initScene()
{
    NodePtr root = UIManager::getInstance()->loadCSB("Intro/csb/IntroScene.csb");
    UIManager::getInstance()->setSceneRoot(root.get());
    AudioEngine::getInstance()->playBackgroundMusic("bgm/homeBgm.mp3", true);
    return root;
}

void CellSceneIntro::onRunThisSceneDone()
{
    FileUtils::getInstance()->addSearchPath("PianTou");
    KeyValueStore& store = *KeyValueStore::getInstance();
    const bool isFirstRun = store.getString(kFilmSeenKey).empty();
    PlayAnimation_PianTou(isFirstRun ? 1 : kTitleClip);
    if (isFirstRun)
        store.setString(kFilmSeenKey, "1");

    regClickEvent();
    offerLoginAgain(*TransmitLinkGSL::getInstance());
    offerLoginAgain(*CellSocketListener::getInstance());
    Login();
    success(0);
}

void CellSceneIntro::PlayAnimation_PianTou(int clip)
{
    UIManager& ui = *UIManager::getInstance();
    Node* sceneRoot = ui.getSceneRoot();
    clipNumber = clip;
    sceneRoot->stopAllActions();
    ui.unloadCSB(clipNode);

    const std::string path = fmt::sprintf("PianTou/jt%02d/", clip) + fmt::sprintf("Node%d.csb", clip);
    const NodePtr layout = ui.loadCSB(path);
    clipNode = layout;
    if (!layout)
        return;
    sceneRoot->addChild(layout, kClipZOrder);

    // What a clip nests plays by itself.
    const TimelinePtr timeline = LayoutLoader::getInstance()->createTimeline(path);
    sceneRoot->runAction(timeline);
    timeline->play(0, clip == kTitleClip);
    if (clip == kTitleClip)
        return fillTitleTexts();
    timeline->setLastFrameCallback(
        [this, clip] { PlayAnimation_PianTou(clip < kLastFilmClip ? clip + 1 : kTitleClip); });
}

void CellSceneIntro::onFrame(int frame) const
{
    for (const FrameSound& sound : frameSounds)
        if (sound.frame == frame)
            AudioEngine::getInstance()->playEffect(sound.file);
}

void CellSceneIntro::fillTitleTexts()
{
    UIManager& ui = *UIManager::getInstance();
    ui.setText("KW_Hint", GameData::getInstance()->getHint());
    ui.setText("Text_VersionName", fmt::sprintf("版本号：%s", SysFunc::GetBundleVersion()));
    for (const char* name : {"KW_Hint", "Text_Replay", "Text_VersionName"})
        if (auto* text = ui.findNode<Text>(name))
            text->enableOutline(kBlack, kTitleTextOutline);
}

void CellSceneIntro::regClickEvent()
{
    Node* sceneRoot = UIManager::getInstance()->getSceneRoot();
    TvControl& tv = *TvControl::getInstance();
    tv.CheckAllNodes(sceneRoot);
    tv.on(sceneRoot, Tv::NodeCallBack_Enter, [this] { goNextScene(); });
    tv.on(sceneRoot, Tv::NodeCallBack_Back, [this] { endSceneConfirm(); });
}

void CellSceneIntro::goNextScene()
{
    if (clipNumber < kTitleClip)
        PlayAnimation_PianTou(kTitleClip);
    else if (!CellLogin::getInstance()->isLoggedIn())
        EnterRoom();
    else
        GameData::getDataFormServer();
}

void CellSceneIntro::goNextSceneCallback()
{
    UIManager::getInstance()->removeAllRoot();
    CellSceneMain::getInstance()->start();
}

void CellSceneIntro::endSceneConfirm()
{
    askToQuit("是否现在离开Tamsu？");
}

void CellSceneIntro::Login()
{
    CellUiLogin::getInstance()->setLoginSuccessCallBack([this] { onLoginSuccessCallBack(); });
    CellUiLogin::getInstance()->start();
}

void CellSceneIntro::onLoginSuccessCallBack()
{
    GameMsg::getInstance()->reqList();
    EnterRoom();
}

void CellSceneIntro::EnterRoom()
{
    if (CellLogin::getInstance()->isLoggedIn())
        CellUiLoading::getInstance()->Hide(); // the lists arrive in the background
    else
        Login();
}
