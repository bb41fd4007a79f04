/*
 * Turns platform events into calls on the nodes of the running scene. Events are queued as
 * closures and run in order by deliver, so each looks up the scene, the claimant and the focus at
 * that moment, not when it was queued. A touch is offered to the shown nodes from front to back
 * until one accepts it, and that node then gets the moves and the end. All three targets are held
 * weakly, so one that is gone just stops receiving input.
 */
#include "engine/input.h"

#include "engine/edit_box.h"
#include "engine/scroll_list.h"

#include <algorithm>
#include <utility>

namespace {

// Lists the last child first and each node after its children: a root with children A and B gives
// B, A, root. A hidden node leaves out everything below it as well.
void collectShown(const NodePtr& node, std::vector<NodePtr>& found) {
    if (!node->visible())
        return;
    for (auto child = node->children().rbegin(); child != node->children().rend(); ++child)
        collectShown(*child, found);
    found.push_back(node);
}

// The shown nodes of one kind, front to back.
template <typename Kind>
std::vector<std::shared_ptr<Kind>> shownIn(const ScenePtr& scene) {
    std::vector<NodePtr> all;
    if (scene)
        collectShown(scene, all);
    std::vector<std::shared_ptr<Kind>> found;
    for (const NodePtr& node : all)
        if (auto match = std::dynamic_pointer_cast<Kind>(node))
            found.push_back(std::move(match));
    return found;
}

} // namespace

void Input::touchDown(Point point) {
    m_queue.emplace_back([this, point] { beginTouch(point); });
}

void Input::touchMove(Point point) {
    m_queue.emplace_back([this, point] {
        if (const NodePtr claimant = m_claimant.lock())
            claimant->onTouchMoved(point);
    });
}

void Input::touchUp(Point point) {
    m_queue.emplace_back([this, point] {
        // The claimant is cleared before it is called, so a handler that changes the scene does
        // not also get a cancel for the same touch.
        if (const NodePtr claimant = std::exchange(m_claimant, {}).lock())
            claimant->onTouchEnded(point);
    });
}

void Input::wheel(Point point, float distance) {
    m_queue.emplace_back([this, point, distance] {
        // Only the frontmost list under the pointer scrolls, as the return ends the whole event.
        for (const auto& list : shownIn<ScrollList>(m_scene.lock()))
            if (list->hit(point))
                return list->scrollTo(list->offset() + distance);
    });
}

void Input::keyReleased(Key key) {
    m_queue.emplace_back([this, key] {
        // While an edit box has the keyboard the scene gets no keys: Back drops the focus, and
        // other keys do nothing.
        if (focus()) {
            if (key == Key::Back)
                setFocus(nullptr);
        } else if (const ScenePtr scene = m_scene.lock()) {
            scene->onKeyReleased(key);
        }
    });
}

void Input::type(std::string text) {
    m_queue.emplace_back([this, text = std::move(text)] {
        if (const EditBoxPtr box = focus())
            box->insert(text);
    });
}

void Input::compose(std::string text) {
    m_queue.emplace_back([this, text = std::move(text)] {
        if (const EditBoxPtr box = focus())
            box->setComposition(text);
    });
}

void Input::eraseLast() {
    m_queue.emplace_back([this] {
        if (const EditBoxPtr box = focus())
            box->eraseLast();
    });
}

void Input::focusNext() {
    m_queue.emplace_back([this] {
        const auto boxes = shownIn<EditBox>(m_scene.lock());
        // The list runs front to back, so the next box is the one before the current one, and
        // after the frontmost the focus is dropped. Without a focus the search finds nothing and
        // nothing changes.
        if (const auto current = std::ranges::find(boxes, focus()); current != boxes.end())
            setFocus(current == boxes.begin() ? nullptr : *std::prev(current));
    });
}

// A box that is off the screen counts as unfocused, even while m_focus still refers to it.
EditBoxPtr Input::focus() const {
    EditBoxPtr box = m_focus.lock();
    return box && box->onScreen() ? box : nullptr;
}

void Input::setFocus(const EditBoxPtr& box) {
    // m_focus already names the new box when the old one is told that it lost the keyboard.
    if (const EditBoxPtr previous = std::exchange(m_focus, box).lock())
        previous->setFocused(false);
    if (box)
        box->setFocused(true);
}

void Input::listen(const ScenePtr& scene) {
    cancelTouch();
    setFocus(nullptr);
    m_scene = scene;
}

void Input::deliver() {
    // The queue is taken out first, so an event queued by a handler waits for the next call
    // instead of altering the vector being walked.
    for (const auto& event : std::exchange(m_queue, {}))
        event();
}

void Input::beginTouch(Point point) {
    cancelTouch();
    // Dropped before the nodes see the touch, so a handler that focuses an edit box has the last
    // word.
    setFocus(nullptr);
    for (const NodePtr& node : shownIn<Node>(m_scene.lock())) {
        if (node->onTouchBegan(point)) {
            if (!m_scene.expired()) // The touch itself may have asked for another scene.
                m_claimant = node;
            return;
        }
    }
}

void Input::cancelTouch() {
    if (const NodePtr claimant = std::exchange(m_claimant, {}).lock())
        claimant->onTouchCancelled();
}
