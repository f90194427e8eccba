#pragma once

#include "engine/scene/Node.h"
#include "tv/NodeCallBack.h"
#include "ui/ByName.h"

namespace Tv {

/// A menu or a popup: one layout, whose root is a focus layer, laid over a scene or over another popup. While it is in
/// front it has the focus, and no key reaches what lies beneath. When it closes, the focus goes to whatever is in front
/// then; if that is a popup, to the control that was used last.
///
/// A screen that is a node derives from it and sets itself up in `init`; a cell holds one that `show` has made.
class Popup : public vela2d::Node {
public:
    /// Lays a layout over the running scene. Null when there is no scene, or no such layout.
    static Popup* show(const std::string& layoutPath, int z);
    /// False for null, and once the popup or its scene has gone.
    static bool isOpen(const Popup* popup) { return popup && popup->isRunning(); }

    /// False when the layout cannot be loaded.
    virtual bool init() { return true; }
    /// False for a null parent.
    bool openOn(Node* parent, int z);
    void close();

    Node* getLayout() const { return root; }
    template <class T = Node>
    T* find(std::string_view nodeName) const
    {
        return root ? root->findDescendant<T>(nodeName) : nullptr;
    }

    void on(Node* control, _NodeCallBackType event, std::function<void()> action);
    void onEnterKey(Node* control, std::function<void()> action);
    void onBackKey(std::function<void()> action) { on(root, NodeCallBack_Back, std::move(action)); }
    /// Both the back key and enter on that button.
    void onReturn(std::string_view button, const std::function<void()>& action);

protected:
    /// Null when `init` fails.
    template <class Screen, class... Args>
    static std::shared_ptr<Screen> make(Args... args)
    {
        auto screen = std::make_shared<Screen>(std::move(args)...);
        return screen->init() ? screen : nullptr;
    }

    bool loadLayout(const std::string& path);
    bool openOnScene(const std::string& layoutPath, int z);
    /// Lays another popup over this one. Null opens nothing.
    void open(const std::shared_ptr<Popup>& popup, int z = 0);

    /// Moves the focus, unless another popup has taken it meanwhile.
    void offerFocus(Node* control) const;
    /// Leaves the next first focus to the layout's tags again.
    void forgetLastControl();

    vela2d::NodeRef<> root;

private:
    void rememberControl(Node* control);

    vela2d::NodeRef<> lastControl;
    int lastControlTag = 0; ///< As the layout has it.
};

} // namespace Tv
