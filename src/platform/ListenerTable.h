#pragma once

#include "engine/core/Scheduler.h"
#include "platform/QXScriptHandlerEntry.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace quxanta {

/// Who listens to one kind of event: one callback for each owner, and any number of numbered entries. Every dispatcher
/// of the framework keeps its listeners in one of these. An owner removes itself before it is destroyed.
template <class... Args>
class ListenerTable {
public:
    using Callback = std::function<void(Args...)>;
    using Entry = CallbackEntry<Args...>;

    /// An owner's newer callback takes the place of its older one.
    void set(const void* owner, Callback callback)
    {
        if (const auto known = std::ranges::find(owners, owner, &Owned::owner); known != owners.end())
            known->callback = std::move(callback);
        else
            owners.push_back({owner, std::move(callback)});
    }

    /// An owner's first callback stays.
    void add(const void* owner, Callback callback)
    {
        if (!has(owner))
            set(owner, std::move(callback));
    }

    bool has(const void* owner) const { return std::ranges::find(owners, owner, &Owned::owner) != owners.end(); }

    /// False when the owner was not listening.
    bool remove(const void* owner)
    {
        return std::erase_if(owners, [owner](const Owned& listener) { return listener.owner == owner; }) > 0;
    }

    void removeOwners() { owners.clear(); }

    /// Answers the entry's id.
    unsigned addEntry(int handlerId, Callback callback)
    {
        return entries.emplace_back(std::make_shared<Entry>(handlerId, std::move(callback)))->getEntryId();
    }

    /// The entry's script function is released a frame later, since it may be the one that is running.
    void removeEntry(unsigned entryId)
    {
        const auto entry = std::ranges::find(entries, entryId, &Entry::getEntryId);
        if (entry == entries.end())
            return;
        vela2d::post([released = std::move(*entry)] {});
        entries.erase(entry);
    }

    /// Calls the owners, then the entries. Each group is called as it stood when its turn came, so a callback may add
    /// and remove listeners.
    void notify(Args... args) const
    {
        for (const Owned& listener : std::vector(owners))
            if (listener.callback)
                listener.callback(args...);
        for (const auto& entry : std::vector(entries))
            if (entry->callback)
                entry->callback(args...);
    }

private:
    struct Owned {
        const void* owner;
        Callback callback;
    };

    std::vector<Owned> owners;
    std::vector<std::shared_ptr<Entry>> entries;
};

} // namespace quxanta
