#pragma once

#include "engine/input.h"
#include "engine/scene.h"

#include <cstdint>
#include <mutex>

inline constexpr double FrameSeconds = 1.0 / 60;

// The frame loop and the running scene.
class Director {
public:
    // Runs posted tasks, input, actions, then the tick. The platform supplies the time, and draws afterwards.
    void frame(double seconds);
    void draw(DrawList& list) const;
    // Counts the frames from 1 while one runs; 0 outside them.
    std::uint64_t runningFrame() const { return m_inFrame ? m_frames : 0; }

    // Input stops at once; at the next frame the old scene exits and the new one enters.
    void switchTo(ScenePtr scene);
    const ScenePtr& scene() const { return m_scene; }
    bool switching() const { return m_next != nullptr; }

    // Runs a task on the main thread at the start of the next frame. Any thread may call this.
    void post(std::function<void()> task);

    // While the loop is stopped, tasks and input still arrive but actions and the tick stand still.
    // The running scene stops it to await an advertisement's answer. That stop is the scene's own: leaving the scene ends
    // it, so that an answer which never comes, or finds the scene gone, holds up no scene after it.
    void stopLoop() { hold(m_stoppedByScene, true); }
    void startLoop() { hold(m_stoppedByScene, false); }
    // In the background the loop stands still whatever scene runs, until the game is back in front.
    void stopInBackground() { hold(m_inBackground, true); }
    void startInForeground() { hold(m_inBackground, false); }
    bool looping() const { return m_looping; }

    // Asks the platform to end the application after this frame.
    void end() { m_ended = true; }
    bool ended() const { return m_ended; }
    // Leaves the running scene and forgets everything pending.
    void reset();

    Input& input() { return m_input; }

private:
    void enterNextScene();
    void runPostedTasks();
    void hold(bool& reason, bool holding);

    ScenePtr m_scene;
    ScenePtr m_next;
    Input m_input;
    std::mutex m_tasksMutex;
    std::vector<std::function<void()>> m_tasks;
    bool m_stoppedByScene = false;
    bool m_inBackground = false;
    bool m_looping = true;     // Neither of the two holds it. Actions and ticks follow this while they run.
    bool m_freshStart = false; // The next step's time was spent loading or standing still.
    bool m_ended = false;
    std::uint64_t m_frames = 0;
    bool m_inFrame = false;
};

Director& director();
