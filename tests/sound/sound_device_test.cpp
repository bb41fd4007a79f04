// The game's own sound output, on a device that plays into nothing faster than real time.
#include "engine/audio.h"
#include "engine/files.h"
#include "engine/missing.h"
#include "engine/track_decoder.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <ranges>
#include <sstream>
#include <thread>

namespace {

using namespace std::string_literals;

constexpr int MusicChannel = 0; // the device keeps it from the effects

bool musicPlaying() {
    return Mix_Playing(MusicChannel) != 0;
}
int effectsPlaying() {
    return Mix_Playing(-1) - Mix_Playing(MusicChannel);
}

// However busy the machine, the device's thread gets there long before this; only a fault keeps it waiting so long.
bool eventually(const std::function<bool()>& done) {
    constexpr auto Patience = std::chrono::seconds(60);
    for (const auto deadline = std::chrono::steady_clock::now() + Patience; !done();
         std::this_thread::sleep_for(std::chrono::milliseconds(10)))
        if (std::chrono::steady_clock::now() > deadline)
            return false;
    return true;
}

// The device does its work on a thread of its own, in order: a new volume shows that what came before it is done.
bool settled(Audio& device, float volume) {
    device.setMusicVolume(volume);
    return eventually([volume] { return Mix_Volume(MusicChannel, -1) == static_cast<int>(volume * MIX_MAX_VOLUME); });
}

std::unique_ptr<Audio> openQuietDevice(TrackDecoder decode = decodeTrack) {
    SDL_setenv("SDL_AUDIODRIVER", "disk", true);
    SDL_setenv("SDL_DISKAUDIOFILE", "/dev/null", true);
    SDL_setenv("SDL_DISKAUDIODELAY", "1", true);
    files::addSearchFolder(std::filesystem::path(TABBERNOOK_RES_DIR).parent_path());
    return openSoundDevice(std::move(decode));
}

// The rate the device mixes at, or 0 unless it mixes 16 bits on two channels, as the recordings are read.
int mixedRate() {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    return Mix_QuerySpec(&rate, &format, &channels) && format == AUDIO_S16SYS && channels == 2 ? rate : 0;
}

using Samples = std::vector<Sint16>;

// What the device plays, a buffer at a time.
class Recording {
public:
    Recording() { Mix_SetPostMix(&Recording::take, this); }
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;
    ~Recording() { Mix_SetPostMix(nullptr, nullptr); }

    // The stretches between silences, the one that plays now included.
    std::vector<std::vector<Samples>> stretches() {
        const std::scoped_lock lock(m_mutex);
        std::vector<std::vector<Samples>> found;
        bool within = false;
        for (const Samples& buffer : m_buffers) {
            const bool silent = std::ranges::all_of(buffer, [](Sint16 sample) { return sample == 0; });
            if (!silent && !within)
                found.emplace_back();
            if (!silent)
                found.back().push_back(buffer);
            within = !silent;
        }
        return found;
    }
    bool silentNow() {
        const std::scoped_lock lock(m_mutex);
        return !m_buffers.empty() && std::ranges::all_of(m_buffers.back(), [](Sint16 sample) { return sample == 0; });
    }

private:
    static void take(void* self, Uint8* stream, int bytes) {
        auto& recording = *static_cast<Recording*>(self);
        const std::scoped_lock lock(recording.m_mutex);
        const auto* first = reinterpret_cast<const Sint16*>(stream);
        recording.m_buffers.emplace_back(first, first + bytes / sizeof(Sint16));
    }

    std::mutex m_mutex;
    std::vector<Samples> m_buffers;
};

Samples decoded(const std::string& stem) {
    const std::string file = TABBERNOOK_RES_DIR "/sound/" + stem + ".mp3";
    const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    if (!chunk)
        return {};
    const auto* first = reinterpret_cast<const Sint16*>(chunk->abuf);
    return {first, first + chunk->alen / sizeof(Sint16)};
}

// How loud each buffer of a stretch plays the track, from the track's beginning: 1 is the track as it is.
std::vector<double> gains(const std::vector<Samples>& stretch, const Samples& track) {
    std::vector<double> found;
    size_t at = 0;
    for (const Samples& buffer : stretch) {
        double both = 0, alone = 1;
        for (const double sample : buffer) {
            const double wanted = track[at++ % track.size()];
            both += sample * wanted;
            alone += wanted * wanted;
        }
        found.push_back(both / alone);
    }
    return found;
}

TEST(SoundDevice, MusicFadesInAsItStartsAndOutAsItStopsOrGivesWayToAnother) {
    struct Play {
        const char* stem;
        float volume;
        bool stopFirst; // as the game changes tracks: stop, set the next track's volume, play
    };
    constexpr Play Plays[] = {{"bus/busCrackBg1", 1, false}, {"bus/busCrackBg2", 1, false}, {"bus/busEndBg1", 0.5F, true}};
    constexpr double Full = 0.95;

    std::unique_ptr<Audio> device = openQuietDevice();
    ASSERT_TRUE(device);
    const int rate = mixedRate(), channels = 2;
    ASSERT_GT(rate, 0);

    std::vector<std::vector<Samples>> stretches;
    {
        Recording recording;
        for (size_t i = 0; const Play& play : Plays) {
            if (play.stopFirst)
                device->stopMusic();
            device->setMusicVolume(play.volume);
            device->playMusic(fmt::format("res/sound/{}.mp3", play.stem));
            ASSERT_TRUE(eventually([&recording, &i, rate, channels] {
                const auto found = recording.stretches();
                return found.size() == i + 1 && found.back().size() * found.back()[0].size() > size_t(rate * channels) / 2;
            })) << "no quiet before "
                << play.stem;
            ++i;
        }
        device->stopMusic();
        ASSERT_TRUE(eventually([&recording] { return !musicPlaying() && recording.silentNow(); }));
        stretches = recording.stretches();
    }

    ASSERT_EQ(stretches.size(), std::size(Plays));
    for (size_t i = 0; const Play& play : Plays) {
        SCOPED_TRACE(play.stem);
        const Samples track = decoded(play.stem);
        ASSERT_FALSE(track.empty());
        const std::vector<double> heard = gains(stretches[i++], track);
        const double buffer = 1000.0 * double(stretches[0][0].size()) / channels / rate; // milliseconds
        const auto full = [&play](double gain) { return gain > Full * play.volume; };
        const auto risen = std::ranges::find_if(heard, full), falling = std::find_if(heard.rbegin(), heard.rend(), full).base();
        ASSERT_LT(risen, falling);
        ASSERT_LT(std::next(risen), falling);
        EXPECT_NEAR(*std::next(risen), play.volume, 0.01); // once the fade is over
        EXPECT_GE(buffer * double(risen - heard.begin()), 20) << "cut in";
        EXPECT_LE(buffer * double(risen - heard.begin()), 100);
        ASSERT_GE(buffer * double(heard.end() - falling), 20) << "cut off";
        EXPECT_LE(buffer * double(heard.end() - falling), 100);
        // Down from where the track was, not from the volume that the next one will have.
        EXPECT_TRUE(std::is_sorted(falling, heard.end(), std::greater<>()));
        EXPECT_GT(*falling, 0.6 * play.volume);
    }
    device.reset();
    SDL_Quit();
}

// The largest change from one sample to the next of either side, which is what a cut leaves: a burst of highs.
int largestStep(const Samples& stereo) {
    int largest = 0;
    for (size_t i = 2; i < stereo.size(); ++i)
        largest = std::max(largest, std::abs(stereo[i] - stereo[i - 2]));
    return largest;
}

TEST(SoundDevice, AnEffectStoppedInMidSoundFadesOutWithoutAStepLargerThanItsOwn) {
    // Cooking sounds, as one replaces another, stopped at a few moments each.
    constexpr const char* Stems[] = {"bus/busMakeFood1", "bus/busMakeFood3_2"};
    constexpr int Stops = 6;
    std::unique_ptr<Audio> device = openQuietDevice();
    ASSERT_TRUE(device);
    const int rate = mixedRate(), channels = 2;
    ASSERT_GT(rate, 0);

    std::vector<std::vector<Samples>> stretches;
    {
        Recording recording;
        for (size_t i = 0; i < std::size(Stems) * Stops; ++i) {
            const Audio::EffectId id = device->playEffect(fmt::format("res/sound/{}.mp3", Stems[i / Stops]));
            const size_t playedFor = size_t(rate) * channels * (15 + 7 * (i % Stops)) / 100;
            ASSERT_TRUE(eventually([&recording, i, playedFor] {
                const auto found = recording.stretches();
                return found.size() == i + 1 && found.back().size() * found.back()[0].size() > playedFor;
            }));
            device->stopEffect(id);
            ASSERT_TRUE(eventually([&recording] { return effectsPlaying() == 0 && recording.silentNow(); }));
        }
        stretches = recording.stretches();
    }

    ASSERT_EQ(stretches.size(), std::size(Stems) * Stops);
    // On a busy machine a stop may come only after its sound has ended by itself: such a run shows no stop, and is not
    // counted, but most must be stops in mid-sound.
    size_t stopped = 0;
    for (size_t i = 0; i < stretches.size(); ++i) {
        SCOPED_TRACE(fmt::format("{}, stop {}", Stems[i / Stops], i % Stops));
        const Samples own = decoded(Stems[i / Stops]);
        ASSERT_FALSE(own.empty());
        Samples heard;
        for (const Samples& buffer : stretches[i])
            heard.insert(heard.end(), buffer.begin(), buffer.end());
        if (heard.size() >= own.size() * 9 / 10)
            continue;
        ++stopped;
        heard.insert(heard.end(), {0, 0}); // the silence that follows
        EXPECT_LE(largestStep(heard), largestStep(own));
    }
    EXPECT_GE(stopped, stretches.size() / 2) << "too few stops in mid-sound";
    device.reset();
    SDL_Quit();
}

// Where a stretch plays the track from, searched within some samples after a place: its middle plays it unfaded.
ptrdiff_t placeInTrack(const Samples& heard, const Samples& track, ptrdiff_t after, ptrdiff_t within) {
    constexpr size_t Compared = 2048;
    const size_t middle = heard.size() / 4 * 2;
    if (middle + Compared > heard.size())
        return -1;
    for (ptrdiff_t at = after; at < after + within; at += 2)
        if (std::ranges::all_of(std::views::iota(middle, middle + Compared),
                                [&](size_t n) { return heard[n] == track[(size_t(at) + n) % track.size()]; }))
            return at;
    return -1;
}

TEST(SoundDevice, MusicFadesSampleBySampleAsItStartsPausesResumesGivesWayAndStops) {
    // A few rounds of the game's moves, each at another moment of the track: play (giving way to the track before),
    // pause and resume; then a stop.
    constexpr const char* Stem = "bus/busEndBg2";
    constexpr int Rounds = 4;
    // What a fade may add to a step of the track at full scale: a stepped fade adds a share of the sample's value.
    constexpr int MostAddedByAFade = 32;
    std::unique_ptr<Audio> device = openQuietDevice();
    ASSERT_TRUE(device);
    const int rate = mixedRate(), channels = 2;
    ASSERT_GT(rate, 0);

    std::vector<std::vector<Samples>> stretches;
    {
        Recording recording;
        const auto heardFor = [&recording, rate, channels](size_t stretch, int hundredths) {
            return eventually([&recording, stretch, playedFor = size_t(rate) * channels * hundredths / 100] {
                const auto found = recording.stretches();
                return found.size() == stretch + 1 && found.back().size() * found.back()[0].size() > playedFor;
            });
        };
        const auto quiet = [&recording] { return eventually([&recording] { return recording.silentNow(); }); };
        for (int round = 0; round < Rounds; ++round) {
            device->playMusic(fmt::format("res/sound/{}.mp3", Stem));
            ASSERT_TRUE(heardFor(2 * round, 30 + 13 * round));
            device->pauseMusic();
            ASSERT_TRUE(quiet());
            device->resumeMusic();
            ASSERT_TRUE(heardFor(2 * round + 1, 20 + 11 * round));
        }
        device->stopMusic();
        ASSERT_TRUE(eventually([&recording] { return Mix_Playing(-1) == 0 && recording.silentNow(); }));
        stretches = recording.stretches();
    }

    const Samples own = decoded(Stem);
    ASSERT_FALSE(own.empty());
    ASSERT_EQ(stretches.size(), 2 * Rounds);
    const auto track = [&own](ptrdiff_t at) { return at < 0 ? 0 : own[size_t(at) % own.size()]; }; // from silence
    ptrdiff_t resumes = 0; // where the pause left the track
    for (size_t i = 0; i < stretches.size(); ++i) {
        SCOPED_TRACE(fmt::format("round {}, {}", i / 2,
                                 i % 2 == 0                 ? "play and pause"
                                 : i + 1 < stretches.size() ? "resume and give way"
                                                            : "resume and stop"));
        Samples heard;
        for (const Samples& buffer : stretches[i])
            heard.insert(heard.end(), buffer.begin(), buffer.end());
        const ptrdiff_t start = i % 2 == 0 ? 0 : placeInTrack(heard, own, resumes, rate * channels);
        ASSERT_GE(start, 0) << "does not play the track where it was paused";
        resumes = start + ptrdiff_t(heard.size());
        // Each step against the track's own at the same place, from silence before to silence after.
        int added = 0;
        for (ptrdiff_t at = 0; at <= ptrdiff_t(heard.size()) + 1; ++at) {
            const auto was = [&heard](ptrdiff_t n) { return n < 0 || n >= ptrdiff_t(heard.size()) ? 0 : heard[size_t(n)]; };
            const int step = std::abs(was(at) - was(at - 2)), itsOwn = std::abs(track(start + at) - track(start + at - 2));
            added = std::max(added, step - itsOwn);
        }
        EXPECT_LE(added, MostAddedByAFade);
    }
    device.reset();
    SDL_Quit();
}

// The device decodes a track itself, as the mixer would, and not at all once it is replaced: its file is not even opened.
TEST(SoundDevice, ATrackDecodesAsTheMixerWouldAndNotAtAllOnceReplaced) {
    std::unique_ptr<Audio> device = openQuietDevice();
    ASSERT_TRUE(device);
    for (const char* stem : {"bus/busEndBg2", "mainBgm/mainMBgm1"}) {
        SCOPED_TRACE(stem);
        const Tune tune = decodeTrack(TABBERNOOK_RES_DIR "/sound/"s + stem + ".mp3", [] { return false; });
        ASSERT_TRUE(tune);
        const auto* first = reinterpret_cast<const Sint16*>(tune->abuf);
        EXPECT_TRUE(Samples(first, first + tune->alen / sizeof(Sint16)) == decoded(stem));
    }
    // A pipe tells whether anyone opened it.
    const std::string pipe = testing::TempDir() + "replaced.mp3";
    std::filesystem::remove(pipe);
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    EXPECT_FALSE(decodeTrack(pipe, [] { return true; }));
    EXPECT_LT(open(pipe.c_str(), O_WRONLY | O_NONBLOCK), 0) << "opened, though replaced before it began";
    std::filesystem::remove(pipe);
    device.reset();
    SDL_Quit();
}

// While the first tune decodes, the game asks for others as it changes tunes (stop, volume, play), damaged and absent
// ones among them: those replaced before they begin are not decoded, the first stops decoding where it is, and only the
// last asked is heard, at its volume; after a stop, nothing is. A file that is not there is reported all the same.
TEST(SoundDevice, TunesReplacedWhileOneDecodesAreNeitherDecodedNorHeardAndTheLastAskedPlays) {
    struct Case {
        const char* name;
        std::vector<std::string> stems; // an empty one is a stop
        float lastVolume;
        const char* absent; // the one that is not there
    };
    const Case Cases[] = {
        {"tunes one after another",
         {"bus/busCrackBg1", "torn1", "absent1", "torn2", "bus/busEndBg2", "bus/busEndBg1"},
         0.5F,
         "absent1"},
        {"a stop after tunes", {"bus/busCrackBg2", "torn3", "bus/busEndBg1", "absent2", ""}, 1, "absent2"},
    };
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "res/sound";
    std::filesystem::create_directories(folder);
    for (int i = 1; i <= 3; ++i)
        std::ofstream(folder / fmt::format("torn{}.mp3", i)) << "ID3 and then nothing";
    files::addSearchFolder(testing::TempDir());

    // The first tune waits in mid-decoding until the others have been asked for.
    std::mutex mutex;
    std::condition_variable changed;
    bool asked = false;
    std::vector<std::string> decoding;
    std::vector<bool> decodedWhole;
    const auto decode = [&](const std::string& file, const std::function<bool()>& replaced) {
        bool first = false;
        {
            const std::scoped_lock lock(mutex);
            first = decoding.empty();
            decoding.push_back(std::filesystem::path(file).stem());
        }
        int checks = 0;
        const Tune tune = decodeTrack(file, [&] {
            if (first && ++checks == 2) {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&asked] { return asked; });
            }
            return replaced();
        });
        const std::scoped_lock lock(mutex);
        decodedWhole.push_back(tune != nullptr);
        return tune;
    };
    std::unique_ptr<Audio> device = openQuietDevice(decode);
    ASSERT_TRUE(device);
    // Whatever happens, the first goes on once the test is over with it.
    const auto release = [&] {
        {
            const std::scoped_lock lock(mutex);
            asked = true;
        }
        changed.notify_all();
    };
    const std::unique_ptr<void, std::function<void(void*)>> releasedAtTheEnd(&asked, [&release](void*) { release(); });
    const int rate = mixedRate(), channels = 2;
    ASSERT_GT(rate, 0);
    takeMissing();

    for (const Case& test : Cases) {
        SCOPED_TRACE(test.name);
        {
            const std::scoped_lock lock(mutex);
            asked = false;
            decoding.clear();
            decodedWhole.clear();
        }
        Recording recording;
        for (const std::string& stem : test.stems) {
            device->stopMusic();
            if (stem.empty())
                continue;
            device->setMusicVolume(&stem == &test.stems.back() ? test.lastVolume : 1);
            device->playMusic(fmt::format("res/sound/{}.mp3", stem));
            if (&stem == &test.stems.front()) {
                ASSERT_TRUE(eventually([&] {
                    const std::scoped_lock lock(mutex);
                    return !decoding.empty();
                }));
            }
        }
        release();

        const std::string& last = test.stems.back();
        if (last.empty()) {
            ASSERT_TRUE(settled(*device, 0.25F));
        } else {
            ASSERT_TRUE(eventually([&recording, rate, channels] {
                const auto found = recording.stretches();
                return !found.empty() && found.back().size() * found.back()[0].size() > size_t(rate * channels) / 2;
            }));
            device->stopMusic();
        }
        ASSERT_TRUE(eventually([&recording] { return !musicPlaying() && recording.silentNow(); }));
        {
            const std::scoped_lock lock(mutex);
            std::vector<std::string> wanted{std::filesystem::path(test.stems.front()).stem()};
            if (!last.empty())
                wanted.push_back(std::filesystem::path(last).stem());
            EXPECT_EQ(decoding, wanted);
            EXPECT_FALSE(decodedWhole.empty() || decodedWhole.front()) << "the first was decoded to its end";
        }
        EXPECT_EQ(takeMissing(), std::vector{fmt::format("sound res/sound/{}.mp3", test.absent)});

        const auto stretches = recording.stretches();
        ASSERT_EQ(stretches.size(), last.empty() ? 0 : 1);
        if (last.empty())
            continue;
        const Samples track = decoded(last);
        ASSERT_FALSE(track.empty());
        const std::vector<double> heard = gains(stretches[0], track);
        EXPECT_NEAR(heard[heard.size() / 2], test.lastVolume, 0.01) << "not the last tune, or not at its volume";
    }
    device.reset();
    SDL_Quit();
}

TEST(SoundDevice, AVolumeHoldsForTheNextTrackAStaleIdStopsNothingAndADamagedFilePlaysNothing) {
    std::unique_ptr<Audio> device = openQuietDevice();
    ASSERT_TRUE(device);

    device->setMusicVolume(0.25F);
    device->playMusic("res/sound/bus/busCrackBg1.mp3");
    ASSERT_TRUE(eventually(musicPlaying));
    EXPECT_EQ(Mix_Volume(MusicChannel, -1), MIX_MAX_VOLUME / 4);

    const Audio::EffectId ended = device->playEffect("res/sound/comEff/comBtnClose.mp3");
    ASSERT_TRUE(settled(*device, 0.5F));
    ASSERT_TRUE(eventually([] { return effectsPlaying() == 0; }));
    // The next effect takes the channel that the ended one had.
    const Audio::EffectId held = device->playEffect("res/sound/bus/busEndBg2.mp3");
    device->pauseEffect(held);
    EXPECT_NE(held, ended);
    for (const Audio::EffectId stale : {ended, 0, held + 1})
        device->stopEffect(stale);
    ASSERT_TRUE(settled(*device, 0.75F));
    EXPECT_EQ(effectsPlaying(), 1);
    device->stopEffect(held);
    ASSERT_TRUE(settled(*device, 1));
    EXPECT_EQ(effectsPlaying(), 0);

    // A damaged file is reported and plays nothing; the music before it stops, as for any new track.
    const std::filesystem::path torn = std::filesystem::path(testing::TempDir()) / "res/sound/torn.mp3";
    std::filesystem::create_directories(torn.parent_path());
    std::ofstream(torn) << "ID3 and then nothing";
    files::addSearchFolder(testing::TempDir());
    takeMissing();
    device->playEffect("res/sound/torn.mp3");
    device->playMusic("res/sound/torn.mp3");
    ASSERT_TRUE(settled(*device, 0.5F));
    EXPECT_EQ(takeMissing(), std::vector<std::string>{"sound res/sound/torn.mp3"});
    EXPECT_EQ(Mix_Playing(-1), 0);
    device.reset();
    SDL_Quit();
}

} // namespace
