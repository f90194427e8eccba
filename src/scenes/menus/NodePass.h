#pragma once

#include "tv/Popup.h"

/// Level select: a map whose road leads through the sixteen passes and past the three treasure boxes of a difficulty.
/// Once the first boss is beaten, the menu key switches between the normal and the hard difficulty.
class NodePass : public Tv::Popup {
public:
    static std::shared_ptr<NodePass> create() { return make<NodePass>(); }
    bool init() override;

private:
    void setBtnCallback();
    void keyMenuClicked();
    void keyBackClicked();

    void showDifficulty(bool normal);
    void setNormalPass();
    void setHardPass();
    /// Both are indices into the progress.
    void fillMap(int firstStars, int firstBox);
    void showOrdinaryPass(int pass, int stars, bool isOpen);
    void showBox(int box, bool isReached, bool isOpened);
    /// Introduces the hard difficulty, once.
    void cutHardModelGuide();

    void choosePass(int pass);
    void addPassIntroduceNode();
    void chooseCowryBox(int box);

    /// A new player goes straight into the tutorial.
    void btnPass_1Callback();
    void btnPass_2Callback() { choosePass(2); }
    void btnPass_3Callback() { choosePass(3); }
    void btnPass_4Callback() { choosePass(4); }
    void btnPass_5Callback() { choosePass(5); }
    void btnPass_6Callback() { choosePass(6); }
    void btnPass_7Callback() { choosePass(7); }
    void btnPass_8Callback() { choosePass(8); }
    void btnPass_9Callback() { choosePass(9); }
    void btnPass_10Callback() { choosePass(10); }
    void btnPass_11Callback() { choosePass(11); }
    void btnPass_12Callback() { choosePass(12); }
    void btnPass_13Callback() { choosePass(13); }
    void btnPass_14Callback() { choosePass(14); }
    void btnPass_15Callback() { choosePass(15); }
    void btnPass_16Callback() { choosePass(16); }
    void btnCowryBox_1Callback() { chooseCowryBox(1); }
    void btnCowryBox_2Callback() { chooseCowryBox(2); }
    void btnCowryBox_3Callback() { chooseCowryBox(3); }
};
