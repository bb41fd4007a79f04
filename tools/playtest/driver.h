#pragma once

#include "app/app_shell.h"
#include "engine/calendar.h"
#include "engine/input.h"
#include "platform/host/game_start.h"
#include "playtest/scripted_host.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace playtest {

// A check that does not hold, or a command that cannot be carried out.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Thrown out of whatever command is running when the game ends itself.
struct GameEnded {};

struct Options {
    std::string dataDir{}; // Empty: a fresh temporary folder.
    unsigned seed = 1;
    std::string language = "en";
    Date date{2026, 3, 2};
    std::string server{}; // Empty: the in-process one.
};

// What the game did towards the outside since the last dump.
struct Journal {
    struct Request {
        std::string path;
        std::string body;
    };

    std::vector<std::string> sounds;
    std::vector<std::string> host;
    std::vector<Request> requests;
    std::vector<std::string> missing;
};

// Runs the real game on a stepped clock, without a display, and touches it as a player would. One at a time.
class Driver {
public:
    static constexpr double Patience = 600;

    explicit Driver(const Options& options);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    void launch();
    bool launched() const { return m_launched; }
    AppShell& shell();
    // The G_* number of the running scene; 0 before the launch and while a switch is pending.
    int scene() const;
    // Switches to a scene as the hub would.
    void enterScene(int number);

    void step();
    void wait(double seconds);
    // Fails with `what` when `Patience` seconds of game time pass first.
    void waitUntil(const std::function<bool()>& done, const std::string& what);

    void tap(Point point);
    void tap(const std::string& frame);
    void drag(Point from, Point to, double seconds);
    void pressBack();
    // A notice over the game takes the input while it is up.
    Input& frontInput();
    void type(const std::string& text);

    void screenshot(const std::string& path);
    // Sets the texts and lists the quads of the screen, without decoding or drawing a picture.
    void layOut();

    double time() const;
    const Options& options() const { return m_options; }
    ScriptedHost& host() { return m_host; }
    Journal& journal() { return m_journal; }
    // Everything that was missing in the whole run.
    const std::vector<std::string>& missing() const { return m_missing; }
    void collectMissing();
    // Runs after every frame.
    std::function<void()> onFrame;

private:
    // A temporary data folder that this run made, and takes away once the game has let go of it.
    struct OwnFolder {
        std::string path;
        ~OwnFolder();
    };

    Options m_options;
    OwnFolder m_ownFolder;
    GameStart m_start;
    Journal m_journal;
    std::vector<std::string> m_missing;
    ScriptedHost m_host;
    AppShell m_shell;
    long long m_frames = 0;
    bool m_launched = false;
};

} // namespace playtest
