#pragma once

#include "engine/core/Singleton.h"

#include <functional>

namespace vela2d {

/// Where a script engine would plug in. The game ships none, so unless one is set nobody is told.
class ScriptEngineManager : public Singleton<ScriptEngineManager> {
public:
    /// Tells the script engine that nothing refers to one of its functions any more.
    void removeScriptHandler(int handlerId) const
    {
        if (onRemoveScriptHandler)
            onRemoveScriptHandler(handlerId);
    }

    std::function<void(int)> onRemoveScriptHandler;
};

} // namespace vela2d
