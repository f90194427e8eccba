#pragma once

#include "tv/Popup.h"

/// Tells the player of the hard difficulty, and stays until the menu key has been tried.
class HardModeGuide : public Tv::Popup {
public:
    static std::shared_ptr<HardModeGuide> create(std::function<void()> switchDifficulty)
    {
        return make<HardModeGuide>(std::move(switchDifficulty));
    }

    explicit HardModeGuide(std::function<void()> switchDifficulty) : switchDifficulty(std::move(switchDifficulty)) {}
    bool init() override;

private:
    void finish();

    std::function<void()> switchDifficulty;
};
