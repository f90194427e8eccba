#pragma once

#include <functional>

namespace quxanta {

/// A listener that is known by a number rather than by an owner, as a script's function would be. The numbers count
/// from 1 across all dispatchers.
class QXScriptHandlerEntry {
public:
    /// `handlerId` is the script engine's handle of the function, or 0.
    explicit QXScriptHandlerEntry(int handlerId);
    QXScriptHandlerEntry(const QXScriptHandlerEntry&) = delete;
    QXScriptHandlerEntry& operator=(const QXScriptHandlerEntry&) = delete;
    virtual ~QXScriptHandlerEntry();

    unsigned getEntryId() const { return entryId; }

private:
    int handlerId;
    unsigned entryId;
};

/// An entry with the callback that one dispatcher calls.
template <class... Args>
struct CallbackEntry : QXScriptHandlerEntry {
    CallbackEntry(int handlerId, std::function<void(Args...)> callback)
        : QXScriptHandlerEntry(handlerId), callback(std::move(callback))
    {
    }

    std::function<void(Args...)> callback;
};

} // namespace quxanta
