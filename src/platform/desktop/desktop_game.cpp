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
    case Store::Opened::SetAside: tellPlayer(store().trouble()); break;
    case Store::Opened::Failed: throw std::runtime_error(store().error());
    }
}

// A member's upload is not awaited, but this server writes to the player's own disk, so she can be told.
void DesktopGame::startServer() {
    m_server.emplace(server::Options{.database = m_dataFolder.path() + "/server.db", .onFailure = [this](const auto& reason) {
                                         tellPlayer({Store::Trouble::Kind::NotSaved, reason});
                                     }});
}

void DesktopGame::tellPlayer(Store::Trouble trouble) {
    const std::scoped_lock lock(m_untoldMutex);
    m_untold = std::move(trouble);
}

// Worded only now, once the game has chosen the player's language.
void DesktopGame::showNextNotice() {
    const std::scoped_lock lock(m_untoldMutex);
    if (!m_notice && m_untold)
        m_notice.emplace(*std::exchange(m_untold, std::nullopt));
}

DesktopGame::Ending DesktopGame::play() {
    installHost(&m_host);
    m_shell.launch();
    runFrames();
    http().drain();
    showNextNotice(); // The last upload may have failed.
    runFrames();
    installHost(nullptr);
    return m_ending;
}

void DesktopGame::runFrames() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    // A display of 60 Hz sets the pace by itself; this holds back a faster one, or none.
    constexpr Seconds ShortestFrame(FrameSeconds * 0.97);

    for (auto last = Clock::now(); !director().ended() || m_notice;) {
        std::this_thread::sleep_until(last + ShortestFrame);
        const auto now = Clock::now();
        frame(Seconds(now - std::exchange(last, now)).count());
    }
}

Window::Handlers DesktopGame::windowHandlers() {
    const auto minimised = [this] {
        m_minimised = true;
        m_shell.enterBackground();
    };
    const auto restored = [this] {
        m_minimised = false;
        m_shell.enterForeground();
        if (m_video) // Under a video the game stays still until the result wakes it.
            director().stopLoop();
    };
    const auto closed = [this] {
        if (m_notice)
            m_notice->dismiss();
        if (!director().ended())
            leave(Ending::Quit);
    };
    return {.minimised = minimised, .restored = restored, .closed = closed};
}

Input& DesktopGame::frontInput() {
    if (m_notice)
        return m_notice->input();
    return m_video ? m_video->input() : director().input();
}

void DesktopGame::frame(double seconds) {
    m_window.pollEvents(frontInput(), windowHandlers());
    if (m_notice) {
        m_notice->advance();
        if (m_notice->finished())
            m_notice.reset();
    } else {
        if (m_video && !m_minimised)
            m_video->advance(seconds);
        if (m_video && m_video->finished())
            m_video.reset();
        director().frame(seconds);
    }
    if (!store().commit())
        tellPlayer(store().trouble());
    showNextNotice();

    m_drawList.clear();
    director().draw(m_drawList);
    if (m_video)
        m_video->draw(m_drawList);
    if (m_notice)
        m_notice->draw(m_drawList);
    m_window.show(m_drawList);
}

void DesktopGame::leave(Ending ending) {
    m_ending = ending;
    m_shell.enterBackground();
    director().end();
}
