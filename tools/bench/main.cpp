// Measures the real game. Each figure's goal is printed beside it; nothing here passes or fails.
#include "bench/music.h"
#include "bench/rig.h"
#include "core/scene_ids.h"
#include "engine/director.h"
#include "engine/log.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <span>

namespace bench {
namespace {

using Counters = benchmark::UserCounters;

// The length of one frame, used to turn a time into a number of frames.
constexpr double FrameMilliseconds = FrameSeconds * 1000;
constexpr int EndStories = 14;
constexpr std::ptrdiff_t SlowestListed = 5;
// The names become the names of the figures, so they have to differ from each other.
constexpr std::pair<const char*, int> Scenes[]{
    {"title", G_TITLE_MENU},     {"hub", G_MENU_READY},       {"day", G_BUSINESS_GAME}, {"cat", G_CAT_GAME},
    {"mother", G_MENU_MAMAINFO}, {"ranking", G_MENU_RANKING}, {"regulars", G_MENU_REG}, {"shop", G_MENU_ITEMSHOP},
    {"box", G_MENU_ITEMKEEP},    {"missions", G_MENU_MISSION}};

// Over the tenth of the replayed frames that have the most quads.
Counters againstReplay(std::vector<FrameTime> frames) {
    // A frame that was not replayed has a time of 0 and would pull the replay average down.
    std::erase_if(frames, [](const FrameTime& frame) { return frame.replay == 0; });
    std::ranges::sort(frames, std::greater(), &FrameTime::quads);
    // Of 1800 replayed frames the 180 heaviest stay. At least ten are needed, because front()
    // below reads the first of those kept.
    frames.resize(frames.size() / 10);
    double whole = 0;
    double replay = 0;
    for (const FrameTime& frame : frames) {
        whole += frame.whole / static_cast<double>(frames.size());
        replay += frame.replay / static_cast<double>(frames.size());
    }
    // The quads are those of the single heaviest frame, while the times are averages over the
    // frames kept.
    return {{"quads", static_cast<double>(frames.front().quads)},
            {"frame_ms", whole},
            {"replay_ms", replay},
            {"ratio", whole / replay}};
}

// A scene's frames, and the most memory the process held meanwhile.
struct Timed {
    std::vector<FrameTime> frames;
    double peakMegabytes = 0;
};

// The peak is reset just before the play and read right after it, so it belongs to this play
// alone.
Timed timeScene(Rig& rig, const std::function<void()>& play, bool withReplay = false) {
    resetPeakMemory();
    Timed timed{.frames = rig.timeFrames(play, withReplay)};
    timed.peakMegabytes = peakMemory();
    return timed;
}

// The frame that enters the scene is a scene switch, which has a figure of its own. Of the slowest frames, those at or
// above the 99.9th percentile, it tells what they went on, on average, and lists the few slowest one by one.
Counters evenness(const char* scene, const Timed& timed) {
    std::vector<FrameTime> frames(timed.frames.begin() + 1, timed.frames.end());
    int awaited = 0;
    for (const FrameTime& frame : frames)
        awaited += frame.awaited;
    // Sorts positions and leaves the frames in the order they were drawn, so a slow frame can
    // still be named by its number.
    std::vector<std::size_t> order(frames.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](std::size_t index) { return frames[index].whole; });
    const double median = frames[order[order.size() / 2]].whole;
    // Of 6000 frames, this leaves the last 6. With 1000 or fewer, it leaves just the slowest one.
    const std::size_t slowFrom = order.size() * 999 / 1000;
    const double slow = frames[order[slowFrom]].whole;

    FrameTime spent;
    const auto slowest = std::span(order).subspan(slowFrom);
    for (const std::size_t index : slowest) {
        const FrameTime& frame = frames[index];
        // Adds one part of the frame, already divided by the number of slow frames, so that spent
        // ends up holding averages.
        const auto share = [&](double FrameTime::*part) { spent.*part += frame.*part / static_cast<double>(slowest.size()); };
        for (double FrameTime::*part :
             {&FrameTime::whole, &FrameTime::tick, &FrameTime::awaiting, &FrameTime::uploading, &FrameTime::text})
            share(part);
    }
    fmt::print(stderr, "{}: the slowest frames of {} (ms)\n{:>8} {:>7} {:>7} {:>9} {:>9} {:>7} {:>7} {:>7}\n", scene,
               frames.size(), "frame", "whole", "tick", "awaiting", "uploading", "text", "drawing", "awaited");
    // Walks from the slowest frame down. Frame 1 is the first one after the scene was entered.
    for (auto index = order.rbegin(); index != order.rend() && index - order.rbegin() < SlowestListed; ++index) {
        const FrameTime& frame = frames[*index];
        fmt::print(stderr, "{:>8} {:>7.1f} {:>7.1f} {:>9.1f} {:>9.1f} {:>7.1f} {:>7.1f} {:>7}\n", *index + 1, frame.whole,
                   frame.tick, frame.awaiting, frame.uploading, frame.text, frame.drawing(), frame.awaited);
    }
    // Goes through the frames in time order, whether slow or not, since a single awaited picture
    // already misses the goal.
    for (std::size_t index = 0; index < frames.size(); ++index)
        if (frames[index].awaited > 0)
            fmt::print(stderr, "frame {} waited for {} picture(s), the last {}\n", index + 1, frames[index].awaited,
                       frames[index].lastAwaited);
    return {{"median_ms", median},
            {"p99.9_ms", slow},
            {"ratio", slow / median},
            {"awaited", awaited},
            {"slow_tick_ms", spent.tick},
            {"slow_awaiting_ms", spent.awaiting},
            {"slow_uploading_ms", spent.uploading},
            {"slow_text_ms", spent.text},
            {"slow_drawing_ms", spent.drawing()},
            {"peak_MB", timed.peakMegabytes}};
}

// Plays the stories from 0 in strides: a step of 3 takes 0, 3, 6, 9 and 12, and a step of 1 takes
// all fourteen.
void playStories(Rig& rig, int step) {
    rig.enter(G_MENU_MISSION);
    rig.driver().wait(2);
    for (int index = 0; index < EndStories; index += step)
        rig.playEndStory(index);
}

// A drawn day takes minutes, so two measures share one.
const Timed& timedDay(Rig& rig) {
    // The day is played on the first call and kept for the rest of the run. It is timed with
    // replay because dayFrame needs that, and dayEvenness reads the same frames.
    static const Timed day = timeScene(
        rig, [&] { rig.playDay(); }, true);
    return day;
}

Counters dayFrame(Rig& rig) {
    return againstReplay(timedDay(rig).frames);
}

Counters hubFrame(Rig& rig) {
    // Entering the hub and its first three seconds stay outside timeFrames, so the ratio covers
    // the settled scene.
    rig.enter(G_MENU_READY);
    rig.drawEvery(1, [&] { rig.driver().wait(3); });
    return againstReplay(rig.timeFrames([&] { rig.driver().wait(30); }, true));
}

Counters dayWithoutDrawing(Rig& rig) {
    const double gameSecondsBefore = rig.driver().time();
    const auto start = Clock::now();
    rig.playDay();
    // Game seconds become milliseconds before the division: 600 game seconds played in 3000 real
    // milliseconds give 200.
    return {{"times_real_time", (rig.driver().time() - gameSecondsBefore) * 1000 / millisecondsSince(start)}};
}

Counters dayEvenness(Rig& rig) {
    return evenness("day", timedDay(rig));
}

Counters storyEvenness(Rig& rig) {
    return evenness("stories", timeScene(rig, [&] { playStories(rig, 3); }));
}

Counters hubEvenness(Rig& rig) {
    // The scene is entered inside the timed play, because evenness drops the first frame as the
    // switch.
    return evenness("hub", timeScene(rig, [&] {
                        rig.enter(G_MENU_READY);
                        rig.driver().wait(30);
                    }));
}

Counters catEvenness(Rig& rig) {
    return evenness("cat", timeScene(rig, [&] { rig.playCatGame(); }));
}

Counters sceneSwitches(Rig& rig) {
    Counters frames;
    for (const auto& [name, number] : Scenes) {
        // Takes the first frame alone, the one that enters the scene, and counts it in frame
        // lengths: a switch that lasts as long as three frames gives 3.
        frames[name] = rig.timeFrames([&, scene = number] { rig.enter(scene); }).front().whole / FrameMilliseconds;
        // Gives the new scene a second of its own, outside the timing, before the next switch
        // starts.
        rig.drawEvery(1, [&] {
            rig.driver().wait(1);
            rig.letFramesRun();
        });
    }
    return frames;
}

Counters peaks(Rig& rig) {
    Counters megabytes;
    // Resets the peak for each name, so a heavy scene does not raise the figure of the one after
    // it.
    const auto measure = [&](const char* name, const std::function<void()>& play) {
        resetPeakMemory();
        rig.drawEvery(10, play);
        megabytes[name] = peakMemory();
    };
    for (const auto& [name, number] : Scenes)
        measure(name, [&, scene = number] {
            // The business day is played through, whereas the other scenes are just entered; both
            // are followed by 20 seconds of waiting.
            scene == G_BUSINESS_GAME ? rig.playDay() : rig.enter(scene);
            rig.driver().wait(20);
        });
    measure("stories", [&] { playStories(rig, 1); });
    return megabytes;
}

// Looks for memory that grows from day to day by playing, closing and returning to the hub a
// hundred times.
Counters hundredDays(Rig& rig) {
    Counters megabytes;
    for (int day = 1; day <= 100; ++day) {
        rig.drawEvery(300, [&] {
            rig.playDay();
            rig.closeDay();
            rig.enter(G_MENU_READY);
        });
        // Emptied after each day, so that the driver's own record does not count as growth of the
        // game.
        rig.driver().journal() = {};
        if (day == 10 || day == 100) {
            // Both readings follow the same five seconds at the hub, which makes them comparable.
            rig.drawEvery(1, [&] { rig.driver().wait(5); });
            megabytes[fmt::format("after_{}", day)] = residentMemory();
        }
    }
    // The tenth day is the base, when first-time loading has had time to happen: 200 MB growing to
    // 210 gives 1.05.
    megabytes["ratio"] = megabytes["after_100"] / megabytes["after_10"];
    return megabytes;
}

// The goal is a text that is printed as a label; no code compares the figures with it.
struct Measure {
    const char* name;
    Counters (*take)(Rig&);
    const char* goal;
};

constexpr Measure Measures[]{
    {"frame/day", dayFrame, "goal: ratio <= 1.15"},
    {"frame/hub", hubFrame, "goal: ratio <= 1.15"},
    {"undrawn/day", dayWithoutDrawing, "goal: >= 200"},
    {"evenness/day", dayEvenness, "goal: ratio <= 2.5, awaited = 0, peak_MB <= 500"},
    {"evenness/stories", storyEvenness, "goal: ratio <= 2.5, awaited = 0, peak_MB <= 500"},
    {"evenness/hub", hubEvenness, "goal: awaited = 0, peak_MB <= 500"},
    {"evenness/cat", catEvenness, "goal: awaited = 0, peak_MB <= 500"},
    {"switch/frames", sceneSwitches, "goal: <= 15"},
    {"memory/peak_MB", peaks, "goal: <= 500"},
    {"memory/days_MB", hundredDays, "goal: ratio <= 1.05"},
    {"music/starts", musicStarts, "goal: _ms <= 100, replaced_heard = 0"},
};

} // namespace
} // namespace bench

int main(int argc, char** argv) {
    // Takes out the options it knows, so what remains for the next check is unrecognized.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    setLogLevel(LogLevel::Warning);
    // One rig serves the measures in turn, so each starts from the state the one before it left.
    // It must outlive the run below, as the registered functions hold a reference to it.
    bench::Rig rig;
    benchmark::AddCustomContext("renderer", rig.rendererName());
    for (const bench::Measure& measure : bench::Measures)
        benchmark::RegisterBenchmark(measure.name,
                                     [&](benchmark::State& state) {
                                         // With a single iteration the loop body runs once, so the
                                         // counters are those of one take.
                                         while (state.KeepRunning())
                                             state.counters = measure.take(rig);
                                         state.SetLabel(measure.goal);
                                     })
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    benchmark::RunSpecifiedBenchmarks();
}
