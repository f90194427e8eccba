#pragma once

#include "engine/input/EventDispatcher.h"
#include "engine/widgets/ImageView.h"
#include "tv/DirectionSearch.h"
#include "tv/NodeCallBack.h"

namespace Tv {

/// The focus controller: the one node that hears the remote control. It knows the top layer (the focus layer of the
/// screen or popup in front), the controls in it and which of them has the focus, and carries the frame that points at
/// that one. An arrow goes to the focused node's callback or else moves the focus; enter, back and menu go to the
/// focused node's callback or else to that of its nearest ancestor.
class TvControl : public vela2d::Node {
public:
    using KeyCallback = std::function<void(vela2d::KeyCode)>;

    static TvControl* getInstance();
    TvControl();

    // Layers.

    /// Starts on a new scene, whose root the layout registry must know by now. It forgets all callbacks, so a scene
    /// registers its own afterwards.
    void CheckAllNodes(Node* root);
    /// The last visible focus layer at or below `node` becomes the top layer; if there is none, nothing changes.
    void FindTopLayer(Node* node);
    /// Collects the top layer's controls anew, and gives the first focus.
    void RefreshTopLayer();
    void setTopLayer(Node* node);
    /// The same, unless something modal lies in front of `node`: then that has the keys first.
    void offerTopLayer(Node* node);
    Node* getTopLayer() const { return topLayer; }

    /// Closes the message box in front, if there is one, and hands the focus to what was behind it.
    static void onDialogCancel();
    /// Hands the focus to whatever is in front now.
    static void onHintCancel();
    /// Set by the wiring: closes the front message box, and answers the one that is in front then, or null.
    static inline std::function<Node*()> closeFrontMessageBox;

    // Focus.

    Node* getFocus() const { return focus; }
    /// Does nothing for a node that is null or hidden.
    void MoveFocusTo(Node* node);
    /// The control whose tag ends in the highest two digits, or else the top layer itself.
    void SetFirstFocusNode();
    static bool isFocusable(const Node* node);
    static bool isHisChild(const Node* parent, const Node* node) { return node && node->isDescendantOf(parent); }

    // Callbacks. For each node and type, the latest one holds.

    void RegisterUiCallBack(const str_NodeCallBack& record);
    /// Registers one callback. A null node or an empty callback registers nothing.
    void on(Node* node, _NodeCallBackType type, std::function<void()> callback);
    /// These keys do nothing on that node: an arrow leaves the focus where it is, and back reaches no ancestor.
    void ignore(Node* node, std::initializer_list<_NodeCallBackType> keys);
    /// False when the node has no such callback.
    bool ProcessNodeCallBack(Node* node, _NodeCallBackType type);

    // Keys.

    void RegisterControl();
    virtual void onKeyPressed(vela2d::KeyCode key);
    virtual void onKeyReleased(vela2d::KeyCode key);
    void OnKeyEnter() { offerUpwards(NodeCallBack_Enter); }
    void OnKeyBack() { offerUpwards(NodeCallBack_Back); }
    void OnKeyMenu() { offerUpwards(NodeCallBack_Menu); }
    void OnKeyUp() { moveFocus(Direction::Up); }
    void OnKeyDown() { moveFocus(Direction::Down); }
    void OnKeyLeft() { moveFocus(Direction::Left); }
    void OnkeyRight() { moveFocus(Direction::Right); }
    /// While `node` lives, `press` gets every key in the controller's place.
    void setCustomNode(Node* node, KeyCallback press, KeyCallback release);
    void ClearCustomNode() { setCustomNode(nullptr, nullptr, nullptr); }

    // The frame ("boarder"): the default one is a pointing hand; a screen may bring its own.

    void setUseDefaultTvBoarder(bool useDefault);
    void setUserBoarder(vela2d::ImageView* frame, bool useDefault);
    void setUserBoarderOffset(vela2d::Vec2 offset) { userOffset = offset; }
    void setDefaultBoarderEdgeOffset(vela2d::Size offset) { edgeOffset = offset; }
    vela2d::ImageView* getCurrentBoarder() const { return usesUserFrame() ? userFrame : defaultFrame; }
    vela2d::Vec2 getCurrentOffset() const;

private:
    void AddAllChildrenToControlList(Node& node);
    void offerUpwards(_NodeCallBackType type);
    void pressArrow(_NodeCallBackType type, Direction direction);
    void moveFocus(Direction direction);

    bool usesUserFrame() const { return !useDefaultFrame && userFrame; }
    void pointAt(Node& node);
    void followPointedNode(float seconds);

    vela2d::NodeRef<> topLayer;
    vela2d::NodeRef<> focus;
    std::vector<vela2d::NodeRef<>> controls;
    std::vector<str_NodeCallBack> records;

    std::shared_ptr<vela2d::KeyboardListener> listener;
    vela2d::NodeRef<> customNode;
    KeyCallback customPress;
    KeyCallback customRelease;

    vela2d::NodeRef<vela2d::ImageView> defaultFrame;
    vela2d::NodeRef<vela2d::ImageView> userFrame;
    vela2d::Vec2 userOffset;
    vela2d::Size edgeOffset;
    bool useDefaultFrame = true;
    vela2d::NodeRef<> pointedAt;
    float glideSecondsLeft = 0;
    vela2d::Timers frameClock; ///< apart from the node's own, so that pausing a scene does not freeze the pointer
};

} // namespace Tv
