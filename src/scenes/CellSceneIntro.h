#pragma once

#include "CellManager/CellScene.h"

/// The opening film, which only a device's first run shows, and the title screen that follows it. The game logs in
/// meanwhile; enter skips the film, and on the title screen asks for the player record, whose arrival opens the lobby.
class CellSceneIntro : public CellScene, public vela2d::Singleton<CellSceneIntro> {
public:
    static constexpr int kLastFilmClip = 12;
    static constexpr int kTitleClip = 14;

    vela2d::NodePtr initScene() override;
    void onRunThisSceneDone() override;

    /// Plays a clip of the opening film ("PianTou") and those after it, or loops the title.
    void PlayAnimation_PianTou(int clip);
    int getClipNumber() const { return clipNumber; }

    /// Opens the lobby at once, with the record that is at hand.
    void goNextSceneCallback();

    /// A sound that belongs to one frame of a clip. Our film has only its music.
    struct FrameSound {
        std::string file;
        int frame = 0;
    };
    std::vector<FrameSound> frameSounds;
    /// Plays the sounds of that frame.
    void onFrame(int frame) const;

private:
    void fillTitleTexts();
    void regClickEvent();
    void goNextScene();
    void endSceneConfirm();

    void Login();
    void onLoginSuccessCallBack();
    void EnterRoom();

    vela2d::NodeRef<> clipNode;
    int clipNumber = 0;
};
