#pragma once

#include "engine/core/Singleton.h"
#include "platform/ListenerTable.h"
#include "ui/UIFunc.h"

namespace quxanta {

using QXTouchScriptHandlerEntry = CallbackEntry<vela2d::Node*, vela2d::TouchEventType>;
using QXClickScriptHandlerEntry = CallbackEntry<vela2d::Node*>;
using QXCCSScriptHandlerEntry = CallbackEntry<vela2d::Node*, int>;

/// The game's one layout registry. It also knows the scene root, on which screens and dialogs place themselves, and is
/// the hub through which the events of registered widgets reach everybody who listens.
class UIManager : public UIFunc, public vela2d::Singleton<UIManager> {
public:
    using Widget = vela2d::Widget;

    UIManager();

    void setSceneRoot(vela2d::Node* root) { sceneRoot = root; }
    /// Null once that node is gone.
    vela2d::Node* getSceneRoot() const { return sceneRoot; }

    /// From now on, that widget's events go to the hub.
    void registerClickEvent(const std::string& name) { addClickEventListener(name, clickHub()); }
    void registerTouchEvent(const std::string& name);
    void registerCCSEvent(const std::string& name);
    Widget::ClickListener clickHub();

    void addClickEventCallBack(const void* owner, Widget::ClickListener fn) { clicks.set(owner, std::move(fn)); }
    void addTouchEventCallBack(const void* owner, Widget::TouchListener fn) { touches.set(owner, std::move(fn)); }
    void addCCSEventCallBack(const void* owner, Widget::EventListener fn) { events.set(owner, std::move(fn)); }
    void removeClickEventCallBack(const void* owner) { clicks.remove(owner); }
    void removeTouchEventCallBack(const void* owner) { touches.remove(owner); }
    void removeCCSEventCallBack(const void* owner) { events.remove(owner); }

    /// Each takes a script handler's id and answers an entry's.
    unsigned addClickEventScriptFunc(int id, Widget::ClickListener fn) { return clicks.addEntry(id, std::move(fn)); }
    unsigned addTouchEventScriptFunc(int id, Widget::TouchListener fn) { return touches.addEntry(id, std::move(fn)); }
    unsigned addCCSEventScriptFunc(int id, Widget::EventListener fn) { return events.addEntry(id, std::move(fn)); }
    void removeClickEventScriptFunc(unsigned entryId) { clicks.removeEntry(entryId); }
    void removeTouchEventScriptFunc(unsigned entryId) { touches.removeEntry(entryId); }
    void removeCCSEventScriptFunc(unsigned entryId) { events.removeEntry(entryId); }

    void onClick(vela2d::Node* sender) { clicks.notify(sender); }
    void onTouch(vela2d::Node* sender, vela2d::TouchEventType type) { touches.notify(sender, type); }
    void onEvent(vela2d::Node* sender, int value) { events.notify(sender, value); }

private:
    ListenerTable<vela2d::Node*> clicks;
    ListenerTable<vela2d::Node*, vela2d::TouchEventType> touches;
    ListenerTable<vela2d::Node*, int> events;
    vela2d::NodeRef<> sceneRoot;
};

} // namespace quxanta
