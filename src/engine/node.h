#pragma once

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/specs.h"

#include <memory>
#include <vector>

class Node;
class Sprite;
class Label;
class Digits;
class Progress;
class Menu;
class EditBox;
class ScrollList;
class DrawList;
struct RunningAction;

// A node lives while its parent or any of these holds it. Callbacks should capture `this`, not the node that owns them.
using NodePtr = std::shared_ptr<Node>;
using SpritePtr = std::shared_ptr<Sprite>;
using LabelPtr = std::shared_ptr<Label>;
using DigitsPtr = std::shared_ptr<Digits>;
using ProgressPtr = std::shared_ptr<Progress>;
using MenuPtr = std::shared_ptr<Menu>;
using EditBoxPtr = std::shared_ptr<EditBox>;
using ScrollListPtr = std::shared_ptr<ScrollList>;

// A thing on the screen. Children are placed from its lower-left corner and drawn over it, by z and then in order of adding.
// Visibility and scale reach them; opacity and colour do not.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    NodePtr addGroup(const GroupSpec& spec = {});
    SpritePtr addSprite(const SpriteSpec& spec);
    LabelPtr addLabel(const LabelSpec& spec);
    DigitsPtr addDigits(const DigitsSpec& spec);
    ProgressPtr addProgress(const ProgressSpec& spec);
    MenuPtr addMenu(const MenuSpec& spec);
    EditBoxPtr addEditBox(const EditBoxSpec& spec);
    ScrollListPtr addScrollList(const ScrollListSpec& spec);

    // Adding an attached node moves it. Without a z the child keeps its own.
    void addChild(const NodePtr& child);
    void addChild(const NodePtr& child, int z);
    // Stops the actions of the node and its descendants; the node stays usable. Harmless when detached.
    void removeFromParent();
    void removeAllChildren();
    Node* parent() const { return m_parent; }
    const std::vector<NodePtr>& children() const { return m_children; }
    bool inScene() const { return m_inScene; }

    Point position() const { return m_position; }
    void setPosition(Point position) { m_position = position; }
    Point anchor() const { return m_anchor; }
    void setAnchor(Point anchor) { m_anchor = anchor; }
    virtual Size size() const { return m_size; }
    void setSize(Size size) { m_size = size; }
    Point scale() const { return m_scale; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    void setScale(float x, float y) { m_scale = {x, y}; }
    int z() const { return m_z; }
    // Puts the node in front of its siblings of that z.
    void setZ(int z);
    bool visible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    void show() { m_visible = true; }
    void hide() { m_visible = false; }
    // In the running scene, and neither it nor an ancestor is hidden.
    bool onScreen() const;
    int opacity() const { return m_opacity; }
    virtual void setOpacity(int opacity);
    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }

    // In the parent's space, whatever the visibility and opacity.
    Rect boundingBox() const;
    Rect screenBox() const;
    Transform toParent() const;
    Transform toScreen() const;
    Point fromScreen(Point point) const { return toScreen().undo(point); }
    // Whether a point of the screen lies on the node, seen or not.
    bool hit(Point point) const { return screenBox().contains(point); }

    // A new action runs beside those already on the node.
    void run(const Action& action);
    // Stops all the node's actions, then runs this one.
    void restart(const Action& action);
    void stop(const Action& action);
    void stopActions();
    bool busy() const;
    // For this node's actions only, and not counted.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool paused() const { return m_paused; }

    // Nodes are asked front to back, the scene last. Whoever claims the start gets the rest of the touch.
    virtual bool onTouchBegan(Point) { return false; }
    virtual void onTouchMoved(Point) {}
    virtual void onTouchEnded(Point) {}
    virtual void onTouchCancelled() {}

    // Draws the node and its descendants.
    virtual void drawTree(DrawList& list, const Transform& parentToScreen);

protected:
    virtual void draw(DrawList&, const Transform& /*toScreen*/) {}
    // Tells the list what the node would show, while it shows nothing.
    virtual void drawUnseen(DrawList&) const {}
    void setInScene(bool inScene);
    void stopActionsOfTree();

    template <typename Spec>
    void placeAs(const Spec& spec) {
        m_position = spec.at;
        m_z = spec.z;
        if constexpr (requires { spec.anchor; })
            m_anchor = spec.anchor;
        if constexpr (requires { spec.visible; })
            m_visible = spec.visible;
        if constexpr (requires { spec.opacity; }) {
            m_opacity = spec.opacity;
            m_scale = {spec.scale, spec.scale};
        }
    }

private:
    friend NodePtr makeGroup(const GroupSpec& spec);

    void insert(const NodePtr& child);

    Node* m_parent = nullptr;
    std::vector<NodePtr> m_children; // In drawing order.
    std::vector<std::shared_ptr<RunningAction>> m_actions;
    Point m_position;
    Point m_anchor;
    Point m_scale{1, 1};
    Size m_size;
    int m_z = 0;
    int m_opacity = Opaque;
    Color m_color;
    bool m_visible = true;
    bool m_paused = false;
    bool m_inScene = false;
};

// Detached nodes, for what is built now and attached later with addChild.
NodePtr makeGroup(const GroupSpec& spec = {});
SpritePtr makeSprite(const SpriteSpec& spec);
LabelPtr makeLabel(const LabelSpec& spec);
DigitsPtr makeDigits(const DigitsSpec& spec);
ProgressPtr makeProgress(const ProgressSpec& spec);
MenuPtr makeMenu(const MenuSpec& spec);

// Opens a frame for the actions. Only runs that were already going when it opened take its time: one started, entering
// the scene or resumed during the frame, by a touch, a key or a task, begins its time at the next.
void beginActionFrame();
// Advances the actions of every unpaused node in the running scene, in the order in which they were started,
// for as long as `goOn` stays true.
void advanceActions(double seconds, const bool& goOn);
