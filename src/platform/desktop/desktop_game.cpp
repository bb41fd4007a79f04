/*
 * Runs the game's window from launch to end, frame by frame. Each frame hands the input to
 * whatever is in front, advances it, commits the store and draws the layers from back to front. A
 * notice holds back both the video and the game; under a video the director still gets its frames.
 * The host's callbacks and the window's handlers reach back into this object, so it must outlive
 * them.
 */
#include "platform/desktop/desktop_game.h"

#include "app/scene_table.h"
#include "core/data_common.h"
#include "engine/audio.h"
#include "engine/http.h"
#include "engine/store.h"
#include "engine/text.h"
#include "platform/host/notices.h"

#include <chrono>
#include <thread>

// The host takes its data folder from m_start, so m_start has to be initialised before it. Opening
// the start needs the finished host and therefore waits for the body.
DesktopGame::DesktopGame(const LaunchOptions& options)
    : m_start(options.dataDir), m_window(AppShell::WindowTitle, options.fullscreen),
      m_host({.dataDir = m_start.dataDir(),
              .version = TABBERNOOK_VERSION,
              .showVideo = [this](auto done) { m_video.emplace(std::move(done)); },
              .restart = [this] { leave(Ending::Restart); },
              .accountsTrouble = [](const auto& trouble) { notices().tell(trouble); }}),
      m_shell(createScene) {
    m_start.open(m_host, options.server);
    setAudio(openSoundDevice());
}

// The host is installed for the length of this call and taken out on both ways to return, since it
// is a member and dies with this object.
DesktopGame::Ending DesktopGame::play() {
    installHost(&m_host);
    if (!m_start.canPlay()) {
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
    // The director has ended by now, so this run lasts only while a notice is shown, and not at
    // all without one.
    runFrames();
    installHost(nullptr);
    return m_ending;
}

void DesktopGame::runFrames() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    // A display of 60 Hz sets the pace by itself; this holds back a faster one, or none.
    constexpr Seconds ShortestFrame(FrameSeconds * 0.97);

    // An ended director is not enough to stop: a notice that is still shown keeps the frames
    // coming until it is dismissed.
    for (auto last = Clock::now(); !director().ended() || notices().shown();) {
        std::this_thread::sleep_until(last + ShortestFrame);
        const auto now = Clock::now();
        // The exchange stores the new time and returns the old one, so a frame is given the whole
        // time since the last one began, the sleep included.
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
        // When something was launched, leave is called only if the director has not ended.
        // Otherwise closing the window over a last notice would turn a Restart into a Quit.
        if (!m_start.canPlay()) // nothing was launched
            director().end();
        else if (!director().ended())
            leave(Ending::Quit);
    };
    return {.minimised = minimised, .restored = restored, .closed = closed};
}

// The order of what lies in front: a notice, then a video, then the game. It must match the order
// of drawing in frame.
Input& DesktopGame::frontInput() {
    if (NoticeCard* notice = notices().shown())
        return notice->input();
    return m_video ? m_video->input() : director().input();
}

void DesktopGame::frame(double seconds) {
    m_window.pollEvents(frontInput(), windowHandlers());
    if (notices().shown()) {
        notices().advance();
        // With nothing launched, the dismissed notice was all there was to show, so the director
        // is ended and runFrames returns.
        if (!m_start.canPlay() && !notices().shown())
            director().end();
    } else {
        // A minimised window stops the video's clock, so its reward cannot be earned out of sight.
        if (m_video && !m_minimised)
            m_video->advance(seconds);
        // The card is destroyed here and not in its callback, which runs inside the card's own
        // methods.
        if (m_video && m_video->finished())
            m_video.reset();
        director().frame(seconds);
    }
    // Comes before showNext, so that trouble with saving can be shown in this same frame.
    if (m_start.canPlay() && !store().commit())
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

// Sends the shell to the background before the director ends. The ending is kept for play to
// return once the remaining notices are read.
void DesktopGame::leave(Ending ending) {
    m_ending = ending;
    m_shell.enterBackground();
    director().end();
}
