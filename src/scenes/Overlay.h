#pragma once

#include "engine/scene/Node.h"

namespace quxanta {

/// The layout that a cell lays over the current scene. It counts as closed once that scene has gone.
class Overlay {
public:
    /// Null when closed.
    vela2d::Node* root() const { return node && node->isRunning() ? node.get() : nullptr; }
    template <class T = vela2d::Node>
    T* find(std::string_view name) const
    {
        return root() ? root()->findDescendant<T>(name) : nullptr;
    }

    /// False if it is open already, or cannot be shown.
    bool open(const std::string& layoutPath, int z);
    void close();

    /// The back key, and OK on the layout's "Button_Return".
    void onReturn(const std::function<void()>& leave) const;

private:
    vela2d::NodeRef<> node;
};

} // namespace quxanta
