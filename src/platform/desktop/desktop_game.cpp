#include "platform/desktop/desktop_game.h"

#include "app/scene_table.h"
#include "engine/audio.h"
#include "engine/http.h"
#include "engine/store.h"
#include "services/net_http.h"

#include <chrono>
#include <thread>

DesktopGame::DesktopGame(const LaunchOptions& options)
    : m_dataFolder(options.dataDir), m_window(AppShell::WindowTitle, options.fullscreen),
      m_host({.dataDir = m_dataFolder.path(),
              .version = TABBERNOOK_VERSION,
              .showVideo = [this](auto done) { m_video.emplace(std::move(done)); },
              .restart = [this] { leave(Ending::Restart); }}),
      m_shell(createScene) {
    openStore();
    if (options.server.empty())
        startServer();
    NetHttp::getInstance()->setBaseAddress(m_server ? m_server->address() : options.server);
    setAudio(openSoundDevice());
}

void DesktopGame::openStore() {
    switch (store().open(m_dataFolder.path() + "/save.db")) {
    case Store::Opened::Ok: break;
    case Store::Opened::SetAside: m_window.showMessage(store().error()); break;
    case Store::Opened::Failed: throw std::runtime_error(store().error());
    }
}

// A member's upload is not awaited, but this server writes to the player's own disk, so she can be told.
void DesktopGame::startServer() {
    const auto tell = [this](const std::string& reason) {
        const std::scoped_lock lock(m_serverFailureMutex);
        m_serverFailure = reason;
    };
    m_server.emplace(server::Options{.database = m_dataFolder.path() + "/server.db", .onFailure = tell});
}

void DesktopGame::finishSaving() {
    if (!store().commit())
        m_window.showMessage(store().error());
    std::unique_lock lock(m_serverFailureMutex);
    const std::string reason = std::exchange(m_serverFailure, {});
    lock.unlock();
    if (!reason.empty())
        m_window.showMessage(saveFailedMessage(reason));
}

DesktopGame::Ending DesktopGame::play() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    // A display of 60 Hz sets the pace by itself; this holds back a faster one, or none.
    constexpr Seconds ShortestFrame(FrameSeconds * 0.97);

    installHost(&m_host);
    m_shell.launch();
    for (auto last = Clock::now(); !director().ended();) {
        std::this_thread::sleep_until(last + ShortestFrame);
        const auto now = Clock::now();
        frame(Seconds(now - std::exchange(last, now)).count());
    }
    http().drain();
    finishSaving();
    installHost(nullptr);
    return m_ending;
}

void DesktopGame::frame(double seconds) {
    m_window.pollEvents(m_video ? m_video->input() : director().input(), {.minimised =
                                                                              [this] {
                                                                                  m_minimised = true;
                                                                                  m_shell.enterBackground();
                                                                              },
                                                                          .restored =
                                                                              [this] {
                                                                                  m_minimised = false;
                                                                                  // Under a video the game stays still until the
                                                                                  // result wakes it.
                                                                                  m_shell.enterForeground();
                                                                                  if (m_video)
                                                                                      director().stopLoop();
                                                                              },
                                                                          .closed = [this] { leave(Ending::Quit); }});
    if (m_video && !m_minimised) {
        m_video->advance(seconds);
        if (m_video->finished())
            m_video.reset();
    }
    director().frame(seconds);
    finishSaving();

    m_drawList.clear();
    director().draw(m_drawList);
    if (m_video)
        m_video->draw(m_drawList);
    m_window.show(m_drawList);
}

void DesktopGame::leave(Ending ending) {
    m_ending = ending;
    m_shell.enterBackground();
    director().end();
}
