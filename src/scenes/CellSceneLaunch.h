#pragma once

#include "CellManager/CellScene.h"

/// The first thing on the screen: the logos, each fading in over the last. The start-up sequencer sets the pace.
class CellSceneLaunch : public CellScene, public vela2d::Singleton<CellSceneLaunch> {
public:
    /// A logo has no widgets to listen to.
    void start() override { runThisScene(); }
    vela2d::NodePtr initScene() override;
    void onRunThisSceneDone() override { success(0); }

    void showMoreLogos(float /*elapsed*/ = 0);
    /// The number of the next logo's file; 0 once there is none.
    int getLogoIndex() const { return logoIndex; }

private:
    /// Null when the logos have run out.
    vela2d::NodePtr fadeInNextLogo();

    int logoIndex = 0;
    vela2d::NodeRef<> currentLogo;
};
