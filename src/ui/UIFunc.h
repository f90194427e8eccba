#pragma once

#include "engine/layout/Timeline.h"
#include "engine/widgets/ImageView.h"
#include "ui/CardSlots.h"

#include <map>
#include <unordered_map>

namespace quxanta {

/// The registry of loaded layouts. It finds any of their nodes by name, and keeps them alive and findable until their
/// root is forgotten, even after they have left the screen. A layout that is loaded under a prefix has its nodes
/// renamed to "prefix/name", so that one file can be loaded many times.
///
/// The by-name operations do nothing, or answer false, 0 or nothing, for an unknown name or a node of another kind.
class UIFunc {
public:
    enum class ResourceType { LocalFile, SpriteFrame };
    enum class DealType { InPlace, Recentring };
    using Card = vela2d::ImageView;
    using Cards = std::vector<int>;

    virtual ~UIFunc() = default;

    /// Null when the layout cannot be loaded. The root is not attached to anything.
    vela2d::NodePtr loadCSB(const std::string& path, const std::string& prefix = {});
    /// Takes the root off the screen. Only one that was loaded without a prefix is also forgotten.
    bool unloadCSB(vela2d::Node* root);
    /// A root takes the place of an earlier one of the same file and prefix.
    void addRoot(vela2d::Node* root, const std::string& prefix = {});
    void removeRoot(vela2d::Node* root, const std::string& prefix = {});
    void removeAllRoot();
    /// Lists or strikes out one more node under a root that was loaded without a prefix.
    void addNode(const vela2d::Node* root, vela2d::Node* node);
    void removeNode(const vela2d::Node* root, const vela2d::Node* node);

    /// Of several layouts with that name, the one whose prefix and path sort first; within it, the last node.
    template <class T = vela2d::Node>
    T* findNode(const std::string& name) const
    {
        return dynamic_cast<T*>(lookUp(name));
    }

    void addClickEventListener(const std::string& name, vela2d::Widget::ClickListener listener);
    void addTouchEventListener(const std::string& name, vela2d::Widget::TouchListener listener);
    void addCCSEventListener(const std::string& name, vela2d::Widget::EventListener listener);

    void setVisible(const std::string& name, bool visible);
    bool isVisible(const std::string& name) const;
    void setScale(const std::string& name, float scale);
    void setScaleX(const std::string& name, float scale);
    void setScaleY(const std::string& name, float scale);
    float getScaleX(const std::string& name) const;
    float getScaleY(const std::string& name) const;
    bool isSelected(const std::string& name) const;
    void setText(const std::string& name, std::string text);
    std::string getText(const std::string& name) const;
    void setTextLineWrap(const std::string& name);
    void newTexture(const std::string& name, const std::string& file, ResourceType type = ResourceType::LocalFile);
    void setButtonPressedScale(const std::string& name, float zoom);
    void setEnabled(const std::string& name, bool enabled);

    void runAction(const std::string& name, vela2d::ActionPtr action);
    /// A new timeline of the layout that the node is the root of.
    vela2d::TimelinePtr getActionTimeline(const std::string& name) const;
    vela2d::TimelinePtr runTimeline(const std::string& name, int start, bool loop);
    vela2d::TimelinePtr runTimeline(const std::string& name, int start, int end, bool loop);
    vela2d::TimelinePtr runTimeline(const std::string& name, int start, int end, int current, bool loop);

    // Hands of cards: see `PlayCard`.

    bool initCards(const std::string& name, CardArrangement arrangement, const std::string& resourceName);
    void takeFirstCards(const std::string& name, const Cards& values, bool faceUp, DealType type);
    /// Plays cards from one hand, and makes them the cards of another.
    void outCards(const std::string& hand, const std::string& outPile, const Cards& values);
    void setCards(const std::string& name, const Cards& values);
    void setCardsEnable(const std::string& name, const Cards& values, bool enable);
    void setCardsUp(const std::string& name, const Cards& values, bool up);
    void setCardUp(const std::string& name, const Card* card, bool up);
    void reverseCardUp(const std::string& name, const Card* card);
    void clearAllCardUp(const std::string& name);
    bool isCardUp(const std::string& name, const Card* card) const;
    int getCardValue(const std::string& name, const Card* card) const;
    Cards getCardValues(const std::string& name, const Card* from, const Card* to) const;
    Cards getUpCardValues(const std::string& name) const;
    Card* valueTest(const std::string& name, int value, int skip) const;
    Card* getBeganCard(const std::string& name) const;
    Card* getEndCard(const std::string& name) const;

    // These work on all that is below a node, not on the node itself, and do nothing for null.

    /// Plays the timeline of every nested layout from its start.
    static void playAllChildrenAnimation(vela2d::Node* node, bool loop = true);
    /// The same in a loop, but for what is below a child of the name `boundary`.
    static void playChildrenAnimation(vela2d::Node* node, const std::string& boundary);
    static void stopAllChildrenAnimation(vela2d::Node* node);
    static void stopAllChildrenActiom(vela2d::Node* node) { stopAllChildrenAnimation(node); }
    /// Spares the children of either name and all below them.
    static void stopAllChildrenAnimation(vela2d::Node* node, const std::string& spared, const std::string& alsoSpared);
    static void pauseAllChildrenTarget(vela2d::Node* node);
    static void resumeAllChildrenTarget(vela2d::Node* node);

private:
    using NameTable = std::unordered_map<std::string, vela2d::NodePtr>;

    static void recordNodes(vela2d::Node& node, NameTable& table, const std::string& prefix);
    vela2d::Node* lookUp(const std::string& name) const;
    NameTable* tableOf(const vela2d::Node* root);

    std::map<std::string, std::shared_ptr<NameTable>> roots;
};

/// The name that a layout's node has once the layout is loaded under `prefix`.
std::string fullName(const std::string& prefix, const std::string& name);
/// What follows the last slash: the name that the node has in its layout.
std::string_view ownName(std::string_view fullName);

} // namespace quxanta
