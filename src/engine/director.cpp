/*
 * Runs the game frame by frame. switchTo() only notes the coming scene; the next frame() exits the
 * old one and enters the new before tasks, input, actions and tick. Two reasons for standing still
 * combine into m_looping, which holds back actions and ticks while tasks and input go on.
 */
#include "engine/director.h"

#include <algorithm>
#include <utility>

namespace {
// A stall of the machine slows the game down instead of making it jump.
constexpr double LongestStep = 0.25;
} // namespace

Director& director() {
    static Director instance;
    return instance;
}

void Director::frame(double seconds) {
    // A frame after 3 s of loading counts as 1/60 s, any other stall of 3 s as 0.25 s.
    seconds = std::min(seconds, std::exchange(m_freshStart, false) ? FrameSeconds : LongestStep);
    ++m_frames;
    m_inFrame = true;
    beginActionFrame();
    if (m_next)
        enterNextScene();
    runPostedTasks();
    m_input.deliver();
    advanceActions(seconds, m_looping);
    if (m_scene && m_looping)
        m_scene->advanceTick(seconds, m_looping);
    m_inFrame = false;
}

void Director::draw(DrawList& list) const {
    if (m_scene)
        m_scene->drawTree(list, {});
}

void Director::switchTo(ScenePtr scene) {
    m_input.listen(nullptr);
    m_next = std::move(scene);
}

void Director::post(std::function<void()> task) {
    const std::scoped_lock lock(m_tasksMutex);
    m_tasks.push_back(std::move(task));
}

void Director::hold(bool& reason, bool holding) {
    reason = holding;
    const bool looping = !m_stoppedByScene && !m_inBackground;
    // Kept once set, because a further stop and start before the next frame must not lose it.
    m_freshStart = m_freshStart || (looping && !m_looping);
    m_looping = looping;
}

void Director::reset() {
    switchTo(nullptr);
    m_input.deliver();
    if (const ScenePtr old = std::exchange(m_scene, nullptr))
        old->exit();
    m_stoppedByScene = m_inBackground = false;
    m_looping = true;
    m_freshStart = false;
    m_ended = false;
    const std::scoped_lock lock(m_tasksMutex);
    m_tasks.clear();
}

void Director::enterNextScene() {
    if (m_scene)
        m_scene->exit();
    startLoop(); // Whatever the old scene was still waiting for.
    m_scene = std::exchange(m_next, nullptr);
    m_input.listen(m_scene);
    m_scene->enter();
    m_freshStart = true;
}

void Director::runPostedTasks() {
    std::vector<std::function<void()>> tasks;
    {
        const std::scoped_lock lock(m_tasksMutex);
        tasks.swap(m_tasks);
    }
    // Run without the lock, so that a task may itself post(); that one waits for the next frame.
    for (const auto& task : tasks)
        task();
}
