#pragma once

#include "app/app_shell.h"
#include "engine/store.h"
#include "platform/desktop/video_card.h"
#include "platform/desktop/window.h"
#include "platform/host/desktop_host.h"
#include "platform/host/game_start.h"

#include <optional>

struct LaunchOptions {
    std::string dataDir;
    std::string server; // Empty: the one in this process.
    bool fullscreen = false;
};

// The game in a window, from its launch to its end.
class DesktopGame {
public:
    enum class Ending {
        Quit,
        Restart,
        CannotPlay, // the player has been told why, and what to do
    };

    // Throws std::runtime_error with a sentence for the player. What she can put right herself is told in the window.
    explicit DesktopGame(const LaunchOptions& options);

    Ending play();

private:
    void runFrames();
    Window::Handlers windowHandlers();
    Input& frontInput();
    void frame(double seconds);
    void leave(Ending ending);

    GameStart m_start;
    Window m_window;
    DesktopHost m_host;
    AppShell m_shell;
    std::optional<VideoCard> m_video;
    DrawList m_drawList;
    Ending m_ending = Ending::Quit;
    bool m_minimised = false;
};
