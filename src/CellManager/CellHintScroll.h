#pragma once

#include "CellManager/Cell.h"
#include "engine/scene/Node.h"

#include <deque>

namespace quxanta {

/// A marquee: texts that cross a strip of the screen, one after another. "Hint/ScrollHint.csb" is a layout for it.
class CellHintScroll : public Cell, public vela2d::Singleton<CellHintScroll> {
public:
    /// Queues the text `repeat` times; each crossing takes `seconds`.
    void show(const std::string& text, float seconds, int repeat, const std::string& layoutPath, bool fromLeft);
    /// Ends the crossing that is under way, and starts the next.
    void hide();
    std::string getScrollKey(const std::string& text, const std::string& layoutPath) const { return text + layoutPath; }

private:
    struct Entry {
        std::string text;
        std::string layoutPath;
        float seconds;
        bool fromLeft;
    };

    void playNext();
    bool play(const Entry& entry);

    std::deque<Entry> waiting;
    vela2d::NodeRef<> root; ///< of the crossing that is under way
    std::string key;
};

} // namespace quxanta
