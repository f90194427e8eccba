#pragma once

#include "engine/scene/Node.h"
#include "tv/NodeCallBack.h"

/// A menu laid over the lobby: one layout, whose controls it gives their keys. When a popup above it closes, the focus
/// returns to the control that was used last.
///
/// The helpers that take a name look below `parent`, and pass over a node that the layout lacks.
class MenuScreen : public vela2d::Node {
public:
    /// False when the layout cannot be loaded.
    virtual bool init() = 0;

protected:
    /// Null when `init` fails.
    template <class Screen, class... Args>
    static std::shared_ptr<Screen> make(Args... args)
    {
        auto screen = std::make_shared<Screen>(std::move(args)...);
        return screen->init() ? screen : nullptr;
    }

    bool loadLayout(const std::string& path);
    template <class T = Node>
    T* find(std::string_view nodeName) const
    {
        return root->findDescendant<T>(nodeName);
    }
    static void show(const Node* parent, std::string_view nodeName, bool isShown = true);
    static void setText(const Node* parent, std::string_view nodeName, std::string text);

    void on(Node* control, Tv::_NodeCallBackType event, std::function<void()> action);
    void onEnterKey(Node* control, std::function<void()> action);
    void onBackKey(std::function<void()> action) { on(root, Tv::NodeCallBack_Back, std::move(action)); }
    /// Moves the focus, unless a popup has taken it meanwhile.
    void offerFocus(Node* control) const;
    /// Leaves the next first focus to the layout's tags again.
    void forgetLastControl();

    /// Lays a popup over this menu and gives it the keys.
    void open(const vela2d::NodePtr& popup, int z = 0);
    /// Leaves the keys to whatever is then on top.
    void close();
    void closeTo(Node* layer);

    vela2d::NodeRef<> root;

private:
    void rememberControl(Node* control);

    vela2d::NodeRef<> lastControl;
    int lastControlTag = 0; ///< As the layout has it.
};
