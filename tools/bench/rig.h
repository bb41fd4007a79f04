#pragma once

#include "engine/renderer.h"
#include "playtest/driver.h"

#include <chrono>

namespace bench {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start);

// Milliseconds, but for the counts.
struct FrameTime {
    double whole = 0;  // The game's step and its drawing.
    double replay = 0; // The same quads straight through SDL; 0 for most frames.
    std::size_t quads = 0;
    // What the whole went on.
    double tick = 0; // Posted tasks, input, actions, the tick and the save, without their text.
    double awaiting = 0;
    double uploading = 0;
    double text = 0;
    int awaited = 0;         // Pictures drawn before they were decoded.
    std::string lastAwaited; // The file of the last of them.
    double drawing() const { return whole - tick - awaiting - uploading - text; }
};

// The game of a player who has everything, drawn into a real window when there is a display and into memory otherwise.
class Rig {
public:
    Rig();

    playtest::Driver& driver() { return m_driver; }
    std::string rendererName() const;

    // Runs `play` and times each of its frames.
    std::vector<FrameTime> timeFrames(const std::function<void()>& play, bool withReplay = false);
    // Runs `play` in the cat game's lobby through a game nobody plays.
    void playCatGame();
    // Runs `play`, drawing only every so many frames.
    void drawEvery(int frames, const std::function<void()>& play);

    // As a player would, a scene is left only while its frames run: a day stops them for its advertisement, whose answer
    // comes a frame later and would find the day gone.
    void letFramesRun();
    void enter(int scene);
    // From any scene through a whole day at the highest grade to its results.
    void playDay();
    void closeDay();
    // In the missions scene.
    void playEndStory(int index);

private:
    void draw();
    void replay() const;

    playtest::Driver m_driver{{}};
    std::shared_ptr<SDL_Window> m_window;
    std::unique_ptr<Renderer> m_renderer;
    DrawList m_list;
};

// Megabytes.
double residentMemory();
double peakMemory();
void resetPeakMemory();

} // namespace bench
