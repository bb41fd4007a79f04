/*
 * Runs the game through a playtest driver and measures its frames, its drawing and the memory it
 * takes. While timeFrames or drawEvery runs a play function, a callback on the driver draws the
 * current scene into one shared draw list and presents it. A replay sends that same list straight
 * to SDL, so it has to follow a draw. The remaining methods bring the game to a scene or through a
 * day, by script commands, by touches or by setting the scene's own fields. Memory figures are
 * read from Linux's /proc.
 */
#include "bench/rig.h"

#include "core/data_common.h"
#include "core/scene_ids.h"
#include "engine/costs.h"
#include "missions/view_mama_mission.h"
#include "playtest/commands.h"
#include "playtest/players.h"

#include <SDL.h>
#include <fmt/core.h>

#include <fstream>

namespace bench {
namespace {

constexpr int HighestGradePop = 400;
// The count is taken after a frame's entry is added, so frames 8, 16, 24 and so on of a run are
// replayed.
constexpr std::size_t FramesPerReplay = 8;

// The field is given with its colon. A line "VmRSS: 2048 kB" gives 2048 / 1024 = 2, since stod
// skips the blanks and stops at the unit. Without the file or the field the result is 0.
double statusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / 1024;
    return 0;
}

} // namespace

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Rig::Rig() {
    // This has to come before the renderer is made. With vsync on, presenting would wait for the
    // display, and that wait would count as drawing time.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_VSYNC, "0", SDL_HINT_OVERRIDE);
    // When no display is named or video fails to start, m_window stays empty and the renderer is
    // made without a window.
    if ((SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY")) && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
        m_window = {SDL_CreateWindow("bench", 0, 0, static_cast<int>(ScreenSize.width), static_cast<int>(ScreenSize.height), 0),
                    SDL_DestroyWindow};
    m_renderer = m_window ? std::make_unique<Renderer>(m_window.get()) : std::make_unique<Renderer>();
    playtest::execute(m_driver, playtest::guestWithEverything());
}

std::string Rig::rendererName() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m_renderer->sdl(), &info);
    return info.name;
}

// The clock runs from the end of one callback to the end of the next drawing. If the step ends at
// 5 ms with 1 ms of text in it and the drawing ends at 9 ms, tick is 4 and whole is 9.
std::vector<FrameTime> Rig::timeFrames(const std::function<void()>& play, bool withReplay) {
    std::vector<FrameTime> times;
    auto start = Clock::now();
    Costs before = costs();
    m_driver.onFrame = [&] {
        const double step = millisecondsSince(start);
        // Taken before draw, because drawing can add to the same text cost, and tick must lose
        // only the text of the step.
        const double textOfStep = costs().textMs - before.textMs;
        draw();
        const Costs& after = costs();
        times.push_back({.whole = millisecondsSince(start),
                         .quads = m_list.quads().size(),
                         .tick = step - textOfStep,
                         .awaiting = after.awaitingMs - before.awaitingMs,
                         .uploading = after.uploadingMs - before.uploadingMs,
                         .text = after.textMs - before.textMs,
                         .awaited = after.picturesAwaited - before.picturesAwaited,
                         .lastAwaited = after.picturesAwaited > before.picturesAwaited ? after.lastAwaited : ""});
        before = after;
        if (withReplay && times.size() % FramesPerReplay == 0) {
            start = Clock::now();
            replay();
            times.back().replay = millisecondsSince(start);
        }
        // Restarted last, so that neither the replay nor the bookkeeping counts towards the next
        // frame.
        start = Clock::now();
    };
    play();
    // The callback refers to local variables of this method, so it must not stay on the driver
    // after the return.
    m_driver.onFrame = nullptr;
    return times;
}

void Rig::drawEvery(int frames, const std::function<void()>& play) {
    // With frames = 3 the 3rd, 6th and 9th frames are drawn. It is a divisor, so it must not be 0.
    m_driver.onFrame = [this, frames, count = 0]() mutable {
        if (++count % frames == 0)
            draw();
    };
    play();
    m_driver.onFrame = nullptr;
}

void Rig::letFramesRun() {
    m_driver.waitUntil([] { return director().looping(); }, "the frames to run");
}

void Rig::enter(int scene) {
    letFramesRun();
    playtest::execute(m_driver, fmt::format("scene {}", scene));
}

void Rig::playCatGame() {
    enter(G_CAT_GAME);
    for (const char* line : {"until frame catMainSkip1.png", "tap catMainSkip1.png", "tap catMainGetTicket_en1.png",
                             "tap f_gOk0.png", "wait 1", "tap catMainGameStart_en1.png", "tap catMainGameStart_en1.png",
                             "until text \"Start the game?\"", "tap f_gOk0.png", "until text \"Out of hearts!\""})
        playtest::execute(m_driver, line);
}

void Rig::playDay() {
    // The record is changed before the scene is entered, so the day begins with these values. The
    // autoplay drinks a potion only while m_int_itemStamina is above 0.
    InfoMom& mom = *DataCommon::getInstance()->m_infoMom;
    mom.m_intPop = HighestGradePop;
    mom.m_int_itemStamina = 30;
    enter(G_BUSINESS_GAME);
    playtest::autoplay(m_driver);
}

void Rig::closeDay() {
    m_driver.wait(7);
    m_driver.tap("gOverCloseN.png");
    m_driver.wait(7);
}

void Rig::playEndStory(int index) {
    // The cast throws std::bad_cast when another scene is current.
    auto& scene = dynamic_cast<missions::ViewMamaMission&>(*director().scene());
    scene.m_intMMSel = index;
    scene.m_intMMStoryKind = missions::EndStory;
    scene.m_intMMStateBack = missions::BoardCompleted;
    scene.startMMStory();
    m_driver.waitUntil([&] { return !scene.m_sprMMStoryBg; }, "the story's end");
}

void Rig::draw() {
    m_list.clear();
    director().draw(m_list);
    m_renderer->draw(m_list);
    m_renderer->present();
}

void Rig::replay() const {
    SDL_Renderer* sdl = m_renderer->sdl();
    SDL_RenderClear(sdl);
    for (const Quad& quad : m_list.quads()) {
        const SDL_Rect source{static_cast<int>(quad.source.x), static_cast<int>(quad.source.y),
                              static_cast<int>(quad.source.width), static_cast<int>(quad.source.height)};
        // The game measures y upwards and SDL downwards: on a screen 720 high, a quad whose top is
        // at 150 is drawn at y = 570.
        const SDL_FRect target{quad.target.x, ScreenSize.height - quad.target.top(), quad.target.width, quad.target.height};
        SDL_Texture* texture = Textures::of(*quad.picture);
        // Opacity belongs to the texture and not to the copy, so it is set for each quad, or a
        // quad would take over that of an earlier one with the same texture.
        SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(quad.opacity));
        SDL_RenderCopyExF(sdl, texture, &source, &target, 0, nullptr, quad.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
    SDL_RenderPresent(sdl);
}

double residentMemory() {
    return statusMegabytes("VmRSS:");
}

double peakMemory() {
    return statusMegabytes("VmHWM:");
}

void resetPeakMemory() {
    // Writing 5 makes Linux set VmHWM back to the present resident size. The temporary stream is
    // flushed and closed at the end of the statement.
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace bench
