#include "platform/desktop/desktop_game.h"

#include "app/scene_table.h"
#include "core/data_common.h"
#include "engine/audio.h"
#include "engine/http.h"
#include "engine/log.h"
#include "engine/sql.h"
#include "engine/store.h"
#include "engine/text.h"
#include "platform/host/notices.h"
#include "services/net_http.h"

#include <chrono>
#include <thread>

DesktopGame::DesktopGame(const LaunchOptions& options)
    : m_dataFolder(options.dataDir), m_window(AppShell::WindowTitle, options.fullscreen),
      m_host({.dataDir = m_dataFolder.path(),
              .version = TABBERNOOK_VERSION,
              .showVideo = [this](auto done) { m_video.emplace(std::move(done)); },
              .restart = [this] { leave(Ending::Restart); },
              .accountsTrouble = [](const auto& trouble) { notices().tell(trouble); }}),
      m_shell(createScene) {
    m_cannotPlay = !openSave(m_dataFolder);
    if (!m_cannotPlay)
        m_host.checkAccounts();
    if (options.server.empty() && !m_cannotPlay)
        startServer();
    if (m_server)
        NetHttp::getInstance()->setBaseAddress(m_server->address(), m_server->gameHeader());
    else
        NetHttp::getInstance()->setBaseAddress(options.server); // a stand-alone one answers anyone, and is told no key
    setAudio(openSoundDevice());
}

// A member's upload is not awaited, but this server writes to the player's own disk, so she can be told.
// A guest has no need of it, and a member's sign-in without it says that the server cannot be reached.
void DesktopGame::startServer() {
    const std::string database = m_dataFolder.path() + "/server.db";
    try {
        m_server.emplace(server::Options{.database = database, .inGame = true, .onFailure = [](const auto& reason) {
                                             notices().tell({Store::Trouble::Kind::NotSaved, reason});
                                         }});
    } catch (const sql::Error& error) {
        logWarning("The game's server cannot start: {}", error.what());
        notices().tell(Store::cannotOpen(database, error));
        return;
    }
    if (!m_server->setAsideAs().empty())
        notices().tellServerSetAside(m_server->setAsideAs());
}

DesktopGame::Ending DesktopGame::play() {
    installHost(&m_host);
    if (m_cannotPlay) {
        // Only the notice is shown, in her language, and the game ends once she has read it.
        setDisplayLanguage(DataCommon::getInstance()->m_lang);
        notices().showNext();
        runFrames();
        installHost(nullptr);
        return Ending::CannotPlay;
    }
    m_shell.launch();
    runFrames();
    http().drain();
    notices().showNext(); // The last upload may have failed.
    runFrames();
    installHost(nullptr);
    return m_ending;
}

void DesktopGame::runFrames() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    // A display of 60 Hz sets the pace by itself; this holds back a faster one, or none.
    constexpr Seconds ShortestFrame(FrameSeconds * 0.97);

    for (auto last = Clock::now(); !director().ended() || notices().shown();) {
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
        m_shell.enterForeground(); // Under a video the game stays still until the result wakes it.
    };
    const auto closed = [this] {
        if (NoticeCard* notice = notices().shown())
            notice->dismiss();
        if (m_cannotPlay) // nothing was launched
            director().end();
        else if (!director().ended())
            leave(Ending::Quit);
    };
    return {.minimised = minimised, .restored = restored, .closed = closed};
}

Input& DesktopGame::frontInput() {
    if (NoticeCard* notice = notices().shown())
        return notice->input();
    return m_video ? m_video->input() : director().input();
}

void DesktopGame::frame(double seconds) {
    m_window.pollEvents(frontInput(), windowHandlers());
    if (notices().shown()) {
        notices().advance();
        if (m_cannotPlay && !notices().shown())
            director().end();
    } else {
        if (m_video && !m_minimised)
            m_video->advance(seconds);
        if (m_video && m_video->finished())
            m_video.reset();
        director().frame(seconds);
    }
    if (!m_cannotPlay && !store().commit())
        notices().tell(store().trouble());
    notices().showNext();

    m_drawList.clear();
    director().draw(m_drawList);
    if (m_video)
        m_video->draw(m_drawList);
    if (const NoticeCard* notice = notices().shown())
        notice->draw(m_drawList);
    m_window.show(m_drawList);
}

void DesktopGame::leave(Ending ending) {
    m_ending = ending;
    m_shell.enterBackground();
    director().end();
}
