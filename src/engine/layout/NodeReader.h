#pragma once

#include "engine/widgets/Widget.h"

namespace vela2d {

/// Makes the nodes of a class that the game, not the engine, knows. Layouts ask for it by name.
class NodeReader {
public:
    virtual ~NodeReader() = default;
    /// The node with its own properties; the loader adds its children.
    virtual NodePtr createNodeWithFlatBuffers(const schema::NodeDef& options) = 0;

    /// Sets whatever `options` gives, and the node's class has.
    static void applyProperties(Node& node, const schema::NodeDef& options);
};

/// The one reader of a class whose nodes need nothing but the general properties.
template <class Reader, class Product>
class PlainReader : public NodeReader {
public:
    static NodeReader* getInstance()
    {
        if (!instance)
            instance = std::make_unique<Reader>();
        return instance.get();
    }

    static void purge() { instance.reset(); }

    NodePtr createNodeWithFlatBuffers(const schema::NodeDef& options) override
    {
        auto node = std::make_shared<Product>();
        applyProperties(*node, options);
        return node;
    }

private:
    static inline std::unique_ptr<NodeReader> instance;
};

/// A widget that offers its layout handlers by name. For a name that it does not know, it answers an empty function.
class CallbackBinder {
public:
    virtual ~CallbackBinder() = default;
    virtual Widget::TouchListener onLocateTouchCallback(const std::string& name) = 0;
    virtual Widget::ClickListener onLocateClickCallback(const std::string& name) = 0;
    virtual Widget::EventListener onLocateEventCallback(const std::string& name) = 0;
};

/// Offers the handlers "onTouch", "onClick" and "onEvent", which do nothing.
class InertCallbackBinder : public CallbackBinder {
public:
    Widget::TouchListener onLocateTouchCallback(const std::string& name) override
    {
        return inert<Widget::TouchListener>(name == "onTouch");
    }
    Widget::ClickListener onLocateClickCallback(const std::string& name) override
    {
        return inert<Widget::ClickListener>(name == "onClick");
    }
    Widget::EventListener onLocateEventCallback(const std::string& name) override
    {
        return inert<Widget::EventListener>(name == "onEvent");
    }

private:
    template <class Listener>
    static Listener inert(bool offered)
    {
        return offered ? Listener([](auto...) {}) : nullptr;
    }
};

} // namespace vela2d
