#pragma once

#include "engine/scene/Node.h"

/// A layout that places itself over whatever scene is running and keeps the keys until one of its buttons closes it.
class Popup : public vela2d::Node {
public:
    /// Opens the popup. False when there is no scene to lay it over, or no layout.
    virtual bool init() = 0;

protected:
    /// Null when `init` fails.
    template <class Kind>
    static std::shared_ptr<Kind> make()
    {
        auto popup = std::make_shared<Kind>();
        return popup->init() ? popup : nullptr;
    }

    bool open(const std::string& folder, const std::string& layoutPath);
    virtual void setBtnCallback() = 0;
    void onEnterKey(std::string_view button, std::function<void()> action) const;
    /// Closes the popup, and hands the focus to what lies beneath. The back key itself does nothing here.
    void keyBackClicked();

    vela2d::NodeRef<> rootNode;
};
