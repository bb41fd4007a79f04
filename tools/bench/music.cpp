// How late music starts on a device that plays into nothing at a real one's pace.
#include "bench/music.h"

#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <span>
#include <thread>

namespace bench {
namespace {

using Counters = benchmark::UserCounters;

constexpr int Rounds = 5;
constexpr auto AFrame = std::chrono::microseconds(1'000'000 / 60);
// The hub's entry plays until the time of day's tune and the theme are asked for, in the frame that shows the menu.
constexpr const char* Entry = "res/sound/mainReadyEff.mp3";
constexpr const char* InOneFrame[] = {"res/sound/mainBgm/mainMBgm1.mp3", "res/sound/mainBgm/mainABgm1.mp3"};
constexpr const char* FrameByFrame[] = {"res/sound/mainBgm/mainMBgm2.mp3", "res/sound/mainBgm/mainABgm2.mp3",
                                        "res/sound/mainBgm/mainEBgm1.mp3", "res/sound/bgmAll/comABgm2.mp3",
                                        "res/sound/bgmAll/mmBgmS1.mp3",    "res/sound/bgmAll/mmBgmE2.mp3",
                                        "res/sound/mainBgm/mainABgm1.mp3"};

// When each buffer was mixed, and whether it was silent.
class Heard {
public:
    Heard() { Mix_SetPostMix(&Heard::take, this); }
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;
    ~Heard() { Mix_SetPostMix(nullptr, nullptr); }

    // Milliseconds from `asked` to the start of the last stretch of sound, and how many stretches began after it: one
    // unless a tune that was replaced was heard.
    std::pair<double, int> lastStart(Clock::time_point asked) {
        const std::scoped_lock lock(m_mutex);
        std::optional<Clock::time_point> start;
        int stretches = 0;
        bool silent = false;
        for (const auto& [at, quiet] : m_buffers) {
            if (at >= asked && silent && !quiet) {
                start = at;
                ++stretches;
            }
            silent = quiet;
        }
        return {start ? std::chrono::duration<double, std::milli>(*start - asked).count() : -1, stretches};
    }

private:
    static void take(void* self, Uint8* stream, int bytes) {
        auto& heard = *static_cast<Heard*>(self);
        const bool quiet = std::all_of(stream, stream + bytes, [](Uint8 byte) { return byte == 0; });
        const std::scoped_lock lock(heard.m_mutex);
        heard.m_buffers.emplace_back(Clock::now(), quiet);
    }

    std::mutex m_mutex;
    std::vector<std::pair<Clock::time_point, bool>> m_buffers;
};

// As the game changes tunes.
void ask(Audio& device, const char* path) {
    device.stopMusic();
    device.setMusicVolume(1);
    device.playMusic(path);
}

// Each round starts from silence, or with the hub's entry playing, which must fade out first; the figures are the average
// and the worst of the rounds.
Counters rounds(Audio& device, const std::string& name, std::span<const char* const> tunes, Clock::duration apart,
                const char* before) {
    double sum = 0, worst = 0;
    int replacedHeard = 0;
    for (int round = 0; round < Rounds; ++round) {
        if (before)
            ask(device, before);
        else
            device.stopMusic();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        Heard heard;
        Clock::time_point asked = Clock::now();
        for (size_t i = 0; i < tunes.size(); ++i) {
            if (i > 0)
                std::this_thread::sleep_until(asked + apart);
            asked = Clock::now();
            ask(device, tunes[i]);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        const auto [late, stretches] = heard.lastStart(asked);
        fmt::print(stderr, "music {}, round {}: the last tune starts {:.0f} ms after it is asked for, {} stretch(es)\n", name,
                   round + 1, late, stretches);
        sum += late;
        worst = std::max(worst, late);
        replacedHeard += stretches != 1;
    }
    return {{fmt::format("{}_ms", name), sum / Rounds},
            {fmt::format("{}_worst_ms", name), worst},
            {fmt::format("{}_replaced_heard", name), replacedHeard}};
}

} // namespace

Counters musicStarts(Rig& /*rig*/) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", true);
    std::unique_ptr<Audio> device = openSoundDevice();
    if (!device)
        return {};
    Counters counters;
    for (const char* before : {static_cast<const char*>(nullptr), Entry}) {
        const std::string after = before ? "_after_entry" : "";
        counters.merge(rounds(*device, "two_in_a_frame" + after, InOneFrame, {}, before));
        counters.merge(rounds(*device, "seven_a_frame_apart" + after, FrameByFrame, AFrame, before));
    }
    return counters;
}

} // namespace bench
