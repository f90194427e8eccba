#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Timers.h"

#include <optional>

namespace vela2d {

class Action;
class Canvas;
class Node;
struct Brush;
using ActionPtr = std::shared_ptr<Action>;
using NodePtr = std::shared_ptr<Node>;

namespace schema {
struct NodeDef;
}

/// Anything on the screen, and the group of its children. A child's position is measured from its parent's anchor
/// point, which is also the point that the parent turns and scales about.
///
/// Nodes are made with `std::make_shared` (or `addNew`) and owned by their parents. A removed node lives to the end
/// of the frame, so a plain pointer is good for the frame in which it was looked up; to remember a node for longer, use
/// a `NodeRef`.
class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int kNoTag = -1;

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree.

    /// Takes the child from its former parent, if it had one. Null, from a layout that is missing, adds nothing.
    void addChild(NodePtr child);
    void addChild(NodePtr child, int z);
    template <class T, class... Args>
    T* addNew(Args&&... args)
    {
        const auto child = std::make_shared<T>(std::forward<Args>(args)...);
        addChild(child);
        return child.get();
    }
    /// Clean-up ends the actions and timers of the node and all below it; without it they wait for its return.
    void removeFromParent(bool cleanUp = true);
    void removeAllChildren();

    Node* getParent() const { return parent; }
    /// By z-order, then by arrival. Copy the list before adding or removing in a loop over it.
    const std::vector<NodePtr>& getChildren() const { return children; }
    template <class T = Node>
    T* getChildByName(std::string_view childName) const
    {
        return dynamic_cast<T*>(childNamed(childName));
    }
    /// The first node of that name anywhere below, in pre-order.
    template <class T = Node>
    T* findDescendant(std::string_view descendantName) const
    {
        return dynamic_cast<T*>(findDescendantIf([&](const Node& node) { return node.name == descendantName; }));
    }
    Node* findDescendantIf(const std::function<bool(const Node&)>& matches) const;
    bool isDescendantOf(const Node* ancestor) const;
    /// Part of the running scene.
    bool isRunning() const { return running; }

    const std::string& getName() const { return name; }
    void setName(std::string newName) { name = std::move(newName); }
    int getTag() const { return tag; }
    void setTag(int newTag) { tag = newTag; }
    int getLocalZOrder() const { return zOrder; }
    /// The node goes after its siblings of the same z-order.
    void setLocalZOrder(int z);

    // Place and shape.

    Vec2 getPosition() const { return position; }
    void setPosition(Vec2 to) { position = to; }
    float getPositionX() const { return position.x; }
    float getPositionY() const { return position.y; }
    void setPositionX(float x) { position.x = x; }
    void setPositionY(float y) { position.y = y; }
    Vec2 getScale() const { return scale; }
    void setScale(Vec2 to) { scale = to; }
    void setScale(float both) { scale = {both, both}; }
    float getScaleX() const { return scale.x; }
    float getScaleY() const { return scale.y; }
    void setScaleX(float x) { scale.x = x; }
    void setScaleY(float y) { scale.y = y; }
    float getRotation() const { return rotation; }
    void setRotation(float degrees) { rotation = degrees; }
    void setAnchorPoint(Vec2 to) { anchor = to; }
    Size getContentSize() const { return size; }
    virtual void setContentSize(Size to);
    /// From now on the node is as large as its parent plus `extra`.
    void fillParent(std::optional<Size> extra);

    /// The content, in the space that the children live in.
    Rect localBounds() const { return {-anchor.x * size.width, -anchor.y * size.height, size.width, size.height}; }
    Rect worldBounds() const { return toWorld()(localBounds()); }
    /// Of the anchor point.
    Vec2 worldPosition() const { return toWorld().origin; }
    Vec2 convertToNodeSpace(Vec2 world) const { return toWorld().inverse()(world); }
    Transform toParent() const { return Transform::from(position, scale * zoom, rotation); }
    Transform toWorld() const { return parent ? parent->toWorld() * toParent() : toParent(); }

    // Look.

    bool isVisible() const { return visible; }
    virtual void setVisible(bool show) { visible = show; }
    /// In the running scene, and visible with all its ancestors.
    bool isShown() const;
    Color getColor() const { return {tint.r, tint.g, tint.b}; }
    /// The colour's alpha is not looked at.
    void setColor(Color color) { tint = {color.r, color.g, color.b, tint.a}; }
    std::uint8_t getOpacity() const { return tint.a; }
    void setOpacity(std::uint8_t opacity) { tint.a = opacity; }
    void setCascadeColorEnabled(bool cascade) { cascadesColor = cascade; }
    void setCascadeOpacityEnabled(bool cascade) { cascadesOpacity = cascade; }
    /// What a reader of the screen would read here; null for a node without words.
    virtual const std::string* displayedText() const { return nullptr; }

    /// Draws the node and all below it; `outer` is its parent's space and tint.
    void visit(Canvas& canvas, const Brush& outer) const;

    // Time. A node's actions and timers run only while it is in the running scene and not paused.

    /// Null runs nothing.
    void runAction(ActionPtr action);
    void stopAction(const ActionPtr& action);
    void stopAllActions();
    int getNumberOfRunningActions() const;
    /// Calls `callback` after a delay. It is an action, and ends with the node's other actions.
    void after(float seconds, std::function<void()> callback);
    Timers& timers() { return ownTimers; }
    /// Holds this node's actions and timers, not its children's.
    void pause();
    void resume();

    // Layouts.

    /// What the layout loader and the timelines need to know of a node that they made.
    struct Origin {
        std::string layoutPath;                      ///< of the file that this node is the root of
        const schema::NodeDef* definition = nullptr; ///< how tracks and overrides recognise the node
        Vec2 position;                               ///< where the layout put it
        bool onlyWhenFocused = false;
    };
    Origin origin;

    /// Empty unless the node is the root of a loaded or nested layout.
    const std::string& layoutPath() const { return origin.layoutPath; }

protected:
    /// The node's own content, over `localBounds`.
    virtual void draw(Canvas&, const Brush&) const {}
    /// The content and the children.
    virtual void drawWithChildren(Canvas& canvas, const Brush& brush) const;

    /// A passing enlargement on top of the scale, which therefore stays what the game set.
    void setZoom(float factor) { zoom = factor; }

private:
    friend class Director;
    struct ActionRun;

    Node* childNamed(std::string_view childName) const;
    void insertByZOrder(NodePtr child);
    void setRunning(bool nowRunning);
    void cleanUpTree();
    void holdOrReleaseTasks();
    void applyFill();

    Node* parent = nullptr;
    std::vector<NodePtr> children;

    Vec2 position;
    Vec2 scale{1, 1};
    float zoom = 1;
    float rotation = 0;
    Vec2 anchor;
    Size size;
    Color tint;
    int zOrder = 0;
    bool visible = true;
    bool cascadesColor = false;
    bool cascadesOpacity = false;
    bool running = false;
    bool paused = false;

    int tag = kNoTag;
    std::string name;
    std::optional<Size> fill;
    std::vector<std::shared_ptr<ActionRun>> actions;
    Timers ownTimers{Timers::StartHeld{}};
};

/// Remembers a node without keeping it alive: it reads as null once the node is gone.
template <class T = Node>
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(T* node) : node(node), life(node ? node->weak_from_this() : std::weak_ptr<Node>()) {}
    template <class U>
    NodeRef(const std::shared_ptr<U>& owned) : NodeRef(owned.get())
    {
    }

    T* get() const { return life.expired() ? nullptr : node; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

private:
    T* node = nullptr;
    std::weak_ptr<Node> life;
};

} // namespace vela2d
