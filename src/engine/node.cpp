/*
 * Keeps the tree of nodes. A parent owns its children through shared pointers, while a child
 * points back with a raw one, so attaching and detaching must change the list, the back pointer
 * and the scene flag together. Queries compose transforms up through the parents; drawing passes
 * them down instead. The make functions build detached nodes, and the add methods attach them.
 */
#include "engine/node.h"

#include "engine/edit_box.h"
#include "engine/menu.h"
#include "engine/scroll_list.h"

#include <algorithm>

Node::~Node() {
    stopActions();
    // A child held elsewhere outlives this node, so it must lose its pointer to it and its place
    // in the scene.
    for (const NodePtr& child : m_children) {
        child->m_parent = nullptr;
        child->setInScene(false);
    }
}

void Node::addChild(const NodePtr& child) {
    addChild(child, child->m_z);
}

void Node::addChild(const NodePtr& child, int z) {
    const NodePtr held = child->shared_from_this(); // `child` may be the very entry that is erased next.
    if (held->m_parent)
        std::erase(held->m_parent->m_children, held);
    held->m_z = z;
    insert(held);
    held->setInScene(m_inScene);
}

void Node::insert(const NodePtr& child) {
    child->m_parent = this;
    // The place is after the last child of equal z: a new 1 among 0, 1, 1, 2 goes in at index 3,
    // in front of its equals.
    m_children.insert(std::ranges::upper_bound(m_children, child->m_z, {}, &Node::m_z), child);
}

void Node::setZ(int z) {
    m_z = z;
    if (m_parent) {
        // The parent's reference may be the only one, so this one keeps the node alive between the
        // erase and the insert.
        const NodePtr self = shared_from_this();
        std::erase(m_parent->m_children, self);
        m_parent->insert(self);
    }
}

void Node::removeFromParent() {
    if (!m_parent)
        return;
    // Erasing may drop the last other reference, and the lines after it still use the node.
    const NodePtr self = shared_from_this();
    std::erase(m_parent->m_children, self);
    m_parent = nullptr;
    setInScene(false);
    stopActionsOfTree();
}

void Node::removeAllChildren() {
    while (!m_children.empty())
        m_children.back()->removeFromParent();
}

void Node::setInScene(bool inScene) {
    // Descendants carry the same flag as their root, so an unchanged flag needs no walk.
    if (m_inScene == inScene)
        return;
    m_inScene = inScene;
    // A pause does not survive entering the scene, even one set beforehand.
    if (inScene)
        m_paused = false;
    for (const NodePtr& child : m_children)
        child->setInScene(inScene);
}

bool Node::onScreen() const {
    return m_inScene && m_visible && (!m_parent || m_parent->onScreen());
}

void Node::setOpacity(int opacity) {
    m_opacity = std::clamp(opacity, 0, Opaque);
}

Transform Node::toParent() const {
    if (m_anchor == BottomLeft) // Spares a label from being measured.
        return {m_scale, m_position};
    const Size own = size();
    // The anchor's offset grows with the scale: anchor x 0.5 on a width of 100 at scale 2 moves
    // the left edge 0.5 * 100 * 2 = 100 to the left of the position.
    return {m_scale, m_position - Point{m_anchor.x * own.width * m_scale.x, m_anchor.y * own.height * m_scale.y}};
}

Transform Node::toScreen() const {
    return m_parent ? m_parent->toScreen().after(toParent()) : toParent();
}

Rect Node::boundingBox() const {
    return toParent().apply(Rect{{}, size()});
}

Rect Node::screenBox() const {
    return toScreen().apply(Rect{{}, size()});
}

void Node::drawTree(DrawList& list, const Transform& parentToScreen) {
    if (!m_visible)
        return;
    const Transform own = parentToScreen.after(toParent());
    // Zero opacity silences this node alone; its children are still visited below.
    if (m_opacity > 0)
        draw(list, own);
    else
        drawUnseen(list);
    for (const NodePtr& child : m_children)
        child->drawTree(list, own);
}

namespace {

template <typename T>
std::shared_ptr<T> attach(Node& parent, std::shared_ptr<T> child) {
    // Without a z argument the child keeps its own, which placeAs took from the spec for groups
    // and menus.
    parent.addChild(child);
    return child;
}

} // namespace

NodePtr makeGroup(const GroupSpec& spec) {
    auto group = std::make_shared<Node>();
    group->placeAs(spec);
    group->setSize(spec.size);
    return group;
}

SpritePtr makeSprite(const SpriteSpec& spec) {
    return std::make_shared<Sprite>(spec);
}

LabelPtr makeLabel(const LabelSpec& spec) {
    return std::make_shared<Label>(spec);
}

DigitsPtr makeDigits(const DigitsSpec& spec) {
    return std::make_shared<Digits>(spec);
}

ProgressPtr makeProgress(const ProgressSpec& spec) {
    return std::make_shared<Progress>(spec);
}

MenuPtr makeMenu(const MenuSpec& spec) {
    return std::make_shared<Menu>(spec);
}

NodePtr Node::addGroup(const GroupSpec& spec) {
    return attach(*this, makeGroup(spec));
}

SpritePtr Node::addSprite(const SpriteSpec& spec) {
    return attach(*this, makeSprite(spec));
}

LabelPtr Node::addLabel(const LabelSpec& spec) {
    return attach(*this, makeLabel(spec));
}

DigitsPtr Node::addDigits(const DigitsSpec& spec) {
    return attach(*this, makeDigits(spec));
}

ProgressPtr Node::addProgress(const ProgressSpec& spec) {
    return attach(*this, makeProgress(spec));
}

MenuPtr Node::addMenu(const MenuSpec& spec) {
    return attach(*this, makeMenu(spec));
}

EditBoxPtr Node::addEditBox(const EditBoxSpec& spec) {
    return attach(*this, std::make_shared<EditBox>(spec));
}

ScrollListPtr Node::addScrollList(const ScrollListSpec& spec) {
    return attach(*this, std::make_shared<ScrollList>(spec));
}
