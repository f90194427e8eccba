#pragma once

#include "CellManager/CellUI.h"

#include <deque>

namespace quxanta {

/// Short texts that slide in from the top of the screen and out again, one after another. "Hint/DialogHint.csb" is a
/// layout for them.
class CellDialogHint : public CellUI, public vela2d::Singleton<CellDialogHint> {
public:
    /// `seconds` is the time of each of the two moves.
    void show(const std::string& text, const std::string& layoutPath, float seconds);
    /// Drops the hint that is showing, and shows the next.
    void hide();
    std::string getDialogKey(const std::string& text, const std::string& layoutPath) const { return text + layoutPath; }

private:
    struct Hint {
        vela2d::NodeRef<> root;
        std::string text;
        std::string key;
        float seconds;
    };

    void showFront();

    std::deque<Hint> queue;
};

} // namespace quxanta
