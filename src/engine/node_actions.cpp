#include "engine/node.h"

#include <utility>

struct RunningAction {
    Node* node = nullptr; // Not to be followed once stopped.
    Action action;
    std::unique_ptr<ActionRun> run;
    bool stopped = false;
    bool due = false; // May take this frame's time.
};

namespace {

// Every run in the order of starting. The nodes own them.
std::vector<std::weak_ptr<RunningAction>>& startOrder() {
    static std::vector<std::weak_ptr<RunningAction>> runs;
    return runs;
}

} // namespace

void Node::run(const Action& action) {
    std::erase_if(m_actions, [](const auto& running) { return running->stopped; });
    const auto running = std::make_shared<RunningAction>(RunningAction{this, action, action.start()});
    m_actions.push_back(running);
    startOrder().push_back(running);
    if (m_inScene && !m_paused)
        running->run->preview(*this);
}

void Node::restart(const Action& action) {
    stopActions();
    run(action);
}

void Node::stop(const Action& action) {
    for (const auto& running : m_actions)
        running->stopped = running->stopped || running->action == action;
}

void Node::stopActions() {
    for (const auto& running : std::exchange(m_actions, {}))
        running->stopped = true;
}

void Node::stopActionsOfTree() {
    stopActions();
    for (const NodePtr& child : m_children)
        child->stopActionsOfTree();
}

bool Node::busy() const {
    for (const auto& running : m_actions)
        if (!running->stopped)
            return true;
    return false;
}

void beginActionFrame() {
    for (const auto& weak : startOrder())
        if (const auto running = weak.lock())
            running->due = !running->stopped && running->node->inScene() && !running->node->paused();
}

void advanceActions(double seconds, const bool& goOn) {
    auto& runs = startOrder();
    // What callbacks start on the way is appended, and waits for the next frame.
    for (std::size_t i = 0, count = runs.size(); i < count && goOn; ++i) {
        const auto running = runs[i].lock();
        if (!running || running->stopped) {
            runs[i].reset();
            continue;
        }
        if (!running->due || !running->node->inScene() || running->node->paused())
            continue;
        // The run and its node are both held here, so a callback may stop the one and destroy the other.
        const NodePtr node = running->node->shared_from_this();
        if (running->run->advance(*node, seconds, running->stopped) != ActionRun::Unfinished)
            running->stopped = true;
    }
    std::erase_if(runs, [](const auto& running) { return running.expired(); });
}
