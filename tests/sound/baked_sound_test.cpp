#include "core/data_common.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "services/sound_ids.h"
#include "services/sound_table.h"
#include "support/core_test.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <future>
#include <map>
#include <numeric>
#include <regex>
#include <set>
#include <span>
#include <utility>

namespace {

constexpr int Rate = 44100;
constexpr int LastNumber = 1500;
constexpr int Draws = 200; // enough to meet every file of a number that picks at random

using Samples = std::vector<Sint16>;
using Span = std::span<const Sint16>;

std::set<std::string> musicPaths() {
    std::set<std::string> paths;
    int turn = 0;
    for (int draw = 0; draw < Draws; ++draw) {
        for (int number = 0; number <= LastNumber; ++number)
            paths.insert(musicTrack(number).path);
        for (int grade = 1; grade <= 17; ++grade)
            paths.insert(businessTrack(grade, turn).path);
    }
    paths.erase("");
    return paths;
}

std::set<std::string> effectPaths() {
    const auto preloaded = preloadedEffects();
    std::set<std::string> paths(preloaded.begin(), preloaded.end());
    for (int draw = 0; draw < Draws; ++draw)
        for (int number = 0; number <= LastNumber; ++number)
            paths.insert(effectPath(number));
    paths.erase("");
    return paths;
}

// Every file that a number can stand for.
std::set<std::string> filesOf(std::initializer_list<std::pair<int, int>> numbers) {
    std::set<std::string> paths;
    for (const auto& [first, last] : numbers)
        for (int number = first; number <= last; ++number)
            for (int draw = 0; draw < Draws; ++draw)
                paths.insert(effectPath(number));
    paths.erase("");
    return paths;
}

// Mom's sighs after a crackdown, which the game starts together with the fanfare and which wait for it.
std::set<std::string> cheers() {
    return filesOf({{sfx::CrackdownWonVoice, sfx::CrackdownWonVoice + 2}});
}

std::string bakedFile(const std::string& path) {
    return TABBERNOOK_RES_DIR + path.substr(std::string_view("res").size());
}

Samples decode(const std::string& path) {
    const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV(bakedFile(path).c_str()), Mix_FreeChunk);
    if (!chunk)
        return {};
    const auto* first = reinterpret_cast<const Sint16*>(chunk->abuf);
    return {first, first + chunk->alen / sizeof(Sint16)};
}

int peak(Span samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max<int>(-lowest, highest);
}

double decibels(Span samples) {
    double power = 1;
    for (const double sample : samples)
        power += sample * sample;
    return 10 * std::log10(power / samples.size() / (32768.0 * 32768.0));
}

double loudestTenthOfASecond(Span samples) {
    const size_t window = std::min<size_t>(Rate / 10, samples.size());
    double loudest = -100;
    for (size_t at = 0; at + window <= samples.size(); at += Rate / 100)
        loudest = std::max(loudest, decibels(samples.subspan(at, window)));
    return loudest;
}

// A sound is heard from where it first comes within 30 dB of its peak.
double millisecondsUntilHeard(Span samples) {
    const double audible = peak(samples) * std::pow(10, -30 / 20.0);
    const auto first = std::ranges::find_if(samples, [audible](int sample) { return std::abs(sample) > audible; });
    return 1000.0 * double(first - samples.begin()) / Rate;
}

// The largest offset from the centre over any one second.
double farthestOffCentre(Span samples) {
    double farthest = 0;
    for (size_t at = 0; at + Rate <= samples.size(); at += Rate) {
        const Span second = samples.subspan(at, Rate);
        farthest = std::max(farthest, std::abs(std::accumulate(second.begin(), second.end(), 0.0)) / Rate / 32768);
    }
    return farthest;
}

// The sharpest corner of the waveform, which is what a click is.
int sharpestBend(Span samples) {
    int sharpest = 0;
    for (size_t i = 2; i < samples.size(); ++i)
        sharpest = std::max(sharpest, std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
    return sharpest;
}

// The fundamental of each voiced twentieth of a second, by autocorrelation at half the rate, from 70 to 900 Hz.
std::vector<double> pitches(Span sound) {
    std::vector<double> half(sound.size() / 2);
    for (size_t i = 0; i < half.size(); ++i)
        half[i] = (sound[2 * i] + sound[2 * i + 1]) / 65536.0;
    constexpr int HalfRate = Rate / 2, Window = 1024, Shortest = HalfRate / 900, Longest = HalfRate / 70;
    std::vector<double> found;
    for (size_t at = 0; at + Window + Longest + 1 < half.size(); at += HalfRate / 20) {
        const auto correlation = [&](int lag) {
            double both = 0, first = 0, second = 0;
            for (size_t i = at; i < at + Window; ++i) {
                both += half[i] * half[i + lag];
                first += half[i] * half[i];
                second += half[i + lag] * half[i + lag];
            }
            return both / std::sqrt(first * second + 1e-12);
        };
        std::vector<double> r(Longest + 2);
        for (int lag = Shortest - 1; lag <= Longest + 1; ++lag)
            r[lag] = correlation(lag);
        int best = 0;
        for (int lag = Shortest; lag <= Longest; ++lag)
            if (r[lag] > r[lag - 1] && r[lag] >= r[lag + 1] && (!best || r[lag] > r[best]))
                best = lag;
        // A rough voice repeats itself exactly only every second period: take the period, not the pair.
        for (const int parts : {2, 3}) {
            if (best / parts < Shortest + 2)
                break;
            const auto near = std::max_element(r.begin() + best / parts - 2, r.begin() + best / parts + 3);
            if (*near > 0.85 * r[best]) {
                best = int(near - r.begin());
                break;
            }
        }
        if (best && r[best] > 0.6 && decibels(sound.subspan(2 * at, 2 * Window)) > -40)
            found.push_back(double(HalfRate) / best);
    }
    return found;
}

// Mixes in mono, much faster than real time, into nothing.
class BakedSound : public CoreTest {
protected:
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "disk", true);
        SDL_setenv("SDL_DISKAUDIOFILE", "/dev/null", true);
        SDL_setenv("SDL_DISKAUDIODELAY", "1", true);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudioDevice(Rate, AUDIO_S16SYS, 1, 8192, nullptr, 0), 0) << SDL_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }
};

TEST(SoundFiles, AreExactlyThoseTheGameCanAskFor) {
    std::set<std::string> unused;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(bakedFile("res/sound")))
        if (entry.is_regular_file())
            unused.insert(entry.path());
    auto wanted = effectPaths();
    wanted.merge(musicPaths());
    for (const auto& path : wanted)
        EXPECT_EQ(unused.erase(bakedFile(path)), 1u) << path << " is not baked";
    EXPECT_EQ(unused, std::set<std::string>{});
}

TEST_F(BakedSound, EffectsAreDistinctEvenlyLoudHeardAtOnceAndCleanAtBothEnds) {
    std::set<Samples> heard;
    for (const auto& path : effectPaths()) {
        SCOPED_TRACE(path);
        const Samples sound = decode(path);
        ASSERT_GT(sound.size(), Rate / 20u) << SDL_GetError();
        EXPECT_NEAR(loudestTenthOfASecond(sound), -20.5, 5); // the quiet effects are 4 dB under the others
        EXPECT_LT(peak(sound), 32000);
        EXPECT_LT(peak(Span(sound).first(16)), 300);
        EXPECT_LT(peak(Span(sound).last(16)), 300);
        // A tap, a voice or a card pack that swells out of silence seems to answer late.
        if (!cheers().contains(path)) {
            EXPECT_LE(millisecondsUntilHeard(sound), 15);
        }
        EXPECT_TRUE(heard.insert(sound).second);
    }
}

// The files of any of these numbers.
std::set<std::string> anyOf(std::initializer_list<int> numbers) {
    std::set<std::string> paths;
    for (const int number : numbers)
        paths.merge(filesOf({{number, number}}));
    return paths;
}

// A set whose effect the game may also leave out, as a ring that is not worn.
std::set<std::string> orNone(std::set<std::string> paths) {
    paths.insert("");
    return paths;
}

// What one event of the game starts in one frame: one file of each set, as a day, the tutorial, the results, the cat
// game, the hub and Mom's screens play them. Or, where the events ask for effects that may be the same, those effects:
// the game itself then starts them in one frame, and what it starts is summed as it is started.
struct Together {
    const char* what;
    std::vector<std::set<std::string>> sets;
    std::vector<int> asked = {};
};

std::vector<Together> effectsStartedTogether() {
    using namespace sfx;
    const auto greetings = filesOf({{VoiceIn, VoiceIn + 17},
                                    {1393, 1398},
                                    {1481, 1487},
                                    {SingerBoard, SingerBoard + 2},
                                    {SingerIn, SingerIn + 5},
                                    {ColumnistBoard, ColumnistBoard + 2},
                                    {ColumnistIn, ColumnistIn + 3}});
    // Of the diners, not the teacher, whose sum is answered at the pad.
    const auto complaints = filesOf({{VoiceFail, VoiceFail + 15},
                                     {1405, 1410},
                                     {1494, 1499},
                                     {SingerFail, SingerFail + 4},
                                     {ColumnistFail, ColumnistFail + 5}});
    const auto jingles = anyOf({Combo1, Combo2, Combo3, Combo4, Combo5});
    const auto momsJoy = anyOf({MomPleased, MomDelighted});
    // What follows cook-all: the first station's sound, or Mom's line that the food is full or that she is too tired.
    const auto cookAll = anyOf({Cook1, Cook2, Cook3b, Cook4, Exhausted, NoStamina2});
    return {
        {"the thief gets away", {anyOf({ThiefRobs}), anyOf({ThiefRobs2})}},
        {"the crackdown is packed up in time", {anyOf({CrackdownWon}), cheers()}},
        {"the crackdown is lost", {anyOf({DayEndJingle}), anyOf({DayEndEffect})}},
        {"a product lands in the crackdown's box as it is picked",
         {anyOf({CrackdownPick}), anyOf({CrackdownFail, CrackdownDrop})}},
        {"a runner is caught as the next comes in", {filesOf({{RunnerPunch, RunnerPunch + 4}}), anyOf({RunnerIn})}},
        {"a customer comes in", {anyOf({Arrive1, Arrive2}), greetings}},
        // The bonus ring's cut-in opens as the sale is paid.
        {"a sale", {anyOf({Sale}), jingles, momsJoy, orNone(anyOf({ItemSkill}))}},
        {"a sale that the schoolgirl's card or the ring saves", {jingles, momsJoy, orNone(anyOf({ItemSkill}))}},
        {"a missed sale",
         {anyOf({SaleFail, FailStreakA, FailStreakB}), anyOf({SaleFailVoice, FailStreakAVoice, FailStreakBVoice}), complaints}},
        {"the teacher's sum is answered",
         {anyOf({PadKey}), anyOf({AnswerRight, AnswerWrong}),
          filesOf({{VoiceSuccess + 16, VoiceSuccess + 17}, {VoiceFail + 16, VoiceFail + 17}})}},
        {"the cook-all button", {anyOf({CookButton2}), cookAll}},
        {"a station is full and Mom cooks the next", {anyOf({FoodDone}), anyOf({Cook1, Cook2, Cook3b, Cook4, NoStamina2})}},
        {"the schoolgirl's card", {anyOf({Card6}), anyOf({Payment1})}},
        {"the nurse's ring", {anyOf({Card4}), anyOf({ItemSkill})}},
        {"the day's results come in", {anyOf({Payment1}), anyOf({DayEndGrade})}},
        {"the day is closed as the hell gate opens", {anyOf({LevelUp}), anyOf({HellGateView})}},
        {"the tutorial's cooking buttons", {anyOf({Confirm}), cookAll}},
        {"the tutorial brings the thief", {anyOf({Select}), anyOf({ThiefIn})}},
        {"the tutorial brings the runner", {anyOf({Confirm}), anyOf({RunnerIn})}},
        {"the tutorial seats the teacher", {anyOf({Select}), anyOf({TeacherEat, NoFood3})}},
        {"the tutorial brings the crackdown", {anyOf({Select}), anyOf({CrackdownIn})}},
        {"the cat game starts", {anyOf({Confirm}), anyOf({CatPunchStart})}},
        {"a wrong price in the cat game", {anyOf({CatFail1, CatFail2, CatFail3}), anyOf({CatBoom})}},
        {"the cat game is over", {anyOf({CatGameOver}), anyOf({Rank3})}},
        {"the point shop opens", {anyOf({MenuAttendance}), anyOf({Meow})}},
        // A mission started and then paid for and finished before the board's list shows again: as the list is drawn,
        // the started stamp and the finished one land together, and each asks for its effect.
        {"a mission paid for and finished at once", {}, {DayEndGrade, DayEndGrade}},
        // A level with a banner has its fanfare too.
        {"Mom levels up", {anyOf({Select}), anyOf({LevelUpDone}), orNone(anyOf({Rank1, Rank2, Rank3}))}},
        {"the ranking's reward is taken", {anyOf({Select}), anyOf({RankReward1, RankReward2, RankReward3})}},
    };
}

// Every way that the game can start a group: one file of each set, a file that two sets both give played once.
std::set<std::set<std::string>> combinations(const std::vector<std::set<std::string>>& sets) {
    std::set<std::set<std::string>> all{{}};
    for (const auto& paths : sets) {
        std::set<std::set<std::string>> longer;
        for (const auto& some : all)
            for (const auto& path : paths) {
                auto more = some;
                if (!path.empty())
                    more.insert(path);
                longer.insert(std::move(more));
            }
        all = std::move(longer);
    }
    return all;
}

// Notes each effect that the game starts.
class Noting : public Audio {
public:
    explicit Noting(std::vector<std::string>& started) : m_started(started) {}
    EffectId playEffect(const std::string& path) override {
        m_started.push_back(path);
        return nextEffectId();
    }

private:
    std::vector<std::string>& m_started;
};

// What the game starts when these effects are asked for in one frame, in every way that their files can be picked.
std::set<std::vector<std::string>> startedInOneFrame(const std::vector<int>& asked) {
    std::vector<std::string> started;
    setAudio(std::make_unique<Noting>(started));
    std::set<std::vector<std::string>> all;
    for (int draw = 0; draw < Draws; ++draw) {
        started.clear();
        director().post([&asked] {
            for (const int number : asked)
                DataCommon::getInstance()->playEff1(number);
        });
        director().frame(FrameSeconds);
        std::ranges::sort(started);
        all.insert(started);
    }
    setAudio(nullptr);
    return all;
}

// Every group of files that the events of a row start together.
std::vector<std::vector<std::string>> groupsOf(const Together& together) {
    if (!together.asked.empty()) {
        const auto started = startedInOneFrame(together.asked);
        return {started.begin(), started.end()};
    }
    std::vector<std::vector<std::string>> all;
    for (const auto& group : combinations(together.sets))
        all.emplace_back(group.begin(), group.end());
    return all;
}

int summedPeak(const std::vector<Span>& sounds) {
    std::vector<int> sum;
    for (const Span sound : sounds) {
        sum.resize(std::max(sum.size(), sound.size()));
        for (size_t i = 0; i < sound.size(); ++i)
            sum[i] += sound[i];
    }
    const auto [lowest, highest] = std::ranges::minmax(sum);
    return std::max(-lowest, highest);
}

// Effects that start together add up; wherever their peaks meet, their sum must stay a decibel under full scale.
TEST_F(BakedSound, EffectsStartedTogetherStayAFullDecibelUnderFullScale) {
    const double ceiling = 32768 * std::pow(10, -1 / 20.0);
    std::map<std::string, Samples> decoded;
    const auto sound = [&decoded](const std::string& path) -> const Samples& {
        auto [entry, isNew] = decoded.try_emplace(path);
        if (isNew)
            entry->second = decode(path);
        return entry->second;
    };
    for (const Together& together : effectsStartedTogether()) {
        SCOPED_TRACE(together.what);
        ASSERT_GE(together.sets.size() + together.asked.size(), 2u);
        for (const auto& paths : together.sets) {
            ASSERT_FALSE(paths.empty());
            for (const auto& path : paths)
                ASSERT_TRUE(path.empty() || !sound(path).empty()) << path;
        }
        for (const auto& group : groupsOf(together)) {
            ASSERT_FALSE(group.empty());
            std::vector<Span> sounds;
            std::string names;
            for (const auto& path : group) {
                ASSERT_FALSE(sound(path).empty()) << path;
                sounds.emplace_back(sound(path));
                names += (names.empty() ? "" : " + ") + path;
            }
            const int highest = summedPeak(sounds);
            EXPECT_LE(highest, ceiling) << names << " reach " << 20 * std::log10(highest / 32768.0) << " dBFS";
        }
    }
}

// What lies between 300 and 3400 Hz, where speech is understood: a fourth-order Butterworth filter at either edge.
std::vector<double> speechBand(Span samples) {
    struct Section {
        double b0, b1, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        double operator()(double x) {
            const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = std::exchange(x1, x), y2 = std::exchange(y1, y);
            return y;
        }
    };
    const auto section = [](double hertz, double q, bool high) {
        const double w = 2 * M_PI * hertz / Rate, c = std::cos(w), alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
        const double edge = (high ? 1 + c : 1 - c) / 2 / a0;
        return Section{edge, (high ? -2 : 2) * edge, edge, -2 * c / a0, (1 - alpha) / a0};
    };
    constexpr double Q1 = 0.5412, Q2 = 1.3066;
    std::vector<Section> sections{section(300, Q1, true), section(300, Q2, true), section(3400, Q1, false),
                                  section(3400, Q2, false)};
    std::vector<double> filtered;
    for (double sample : samples) {
        for (Section& filter : sections)
            sample = filter(sample);
        filtered.push_back(sample);
    }
    return filtered;
}

double powerOver(const std::vector<double>& samples, size_t from, size_t to) {
    double power = 1e-9;
    for (size_t i = from; i < std::min(to, samples.size()); ++i)
        power += samples[i] * samples[i];
    return power;
}

// Heard while the brass holds its last chord, and above it where speech is understood, as the brass's opening would not let it.
TEST_F(BakedSound, TheCrackdownsCheerIsHeardClearOfItsFanfare) {
    const Samples fanfare = decode(effectPath(sfx::CrackdownWon));
    ASSERT_FALSE(fanfare.empty());
    const std::vector<double> brass = speechBand(fanfare);
    for (const auto& path : cheers()) {
        SCOPED_TRACE(path);
        const Samples cheer = decode(path);
        ASSERT_FALSE(cheer.empty());
        const double audible = peak(cheer) * std::pow(10, -30 / 20.0);
        const auto heard = [audible](int sample) { return std::abs(sample) > audible; };
        const size_t from = std::ranges::find_if(cheer, heard) - cheer.begin();
        const size_t to = cheer.size() - (std::find_if(cheer.rbegin(), cheer.rend(), heard) - cheer.rbegin());
        EXPECT_LT(from, fanfare.size() / 2) << "after the fanfare";
        EXPECT_GE(10 * std::log10(powerOver(speechBand(cheer), from, to) / powerOver(brass, from, to)), 3)
            << "dB above the brass";
    }
}

// Customers are told apart by ear before anything else, so no two of them, nor one of them and the mother, share a pitch.
TEST_F(BakedSound, EveryCustomerAndTheMotherSpeakAtTheirOwnPitch) {
    const std::regex line(R"(res/sound/busChar/busChar(In|Success|Fail)(\d+)_\d+\.mp3)");
    std::map<std::string, std::vector<double>> heard;
    for (const auto& path : effectPaths())
        if (std::smatch match; std::regex_match(path, match, line))
            std::ranges::copy(pitches(decode(path)), std::back_inserter(heard["kind " + match[2].str()]));
    // The mother's lines that are her voice alone.
    for (const char* stem :
         {"ReadyEff1", "ReadyEff2", "ReadyEff3", "ReadyEff5", "SaleSucc5", "SaleSucc6", "SaleFail3", "SaleFail6"})
        std::ranges::copy(pitches(decode(std::string("res/sound/bus/bus") + stem + ".mp3")),
                          std::back_inserter(heard["the mother"]));
    ASSERT_EQ(heard.size(), 12u);

    std::vector<std::pair<double, std::string>> medians;
    for (auto& [who, found] : heard) {
        ASSERT_GE(found.size(), 20u) << who;
        std::ranges::nth_element(found, found.begin() + found.size() / 2);
        medians.emplace_back(found[found.size() / 2], who);
    }
    std::ranges::sort(medians);
    for (size_t i = 1; i < medians.size(); ++i)
        EXPECT_GT(medians[i].first, 1.1 * medians[i - 1].first)
            << medians[i - 1].second << " at " << medians[i - 1].first << " Hz and " << medians[i].second << " at "
            << medians[i].first << " Hz";
}

TEST_F(BakedSound, MusicIsEvenlyLoudCentredAndItsEndMeetsItsStart) {
    constexpr size_t Near = 256;
    for (const auto& path : musicPaths()) {
        SCOPED_TRACE(path);
        const Samples music = decode(path);
        ASSERT_GE(music.size(), 30u * Rate) << SDL_GetError();
        EXPECT_NEAR(decibels(music), -20, 1.5);
        EXPECT_LT(peak(music), 32000);
        // An offset thumps when the music starts or stops.
        EXPECT_LT(farthestOffCentre(music), 0.002);

        const Span end = Span(music).last(Near), start = Span(music).first(Near);
        EXPECT_GT(std::min(decibels(end), decibels(start)), -55) << "a gap";
        const Samples seam{end[Near - 2], end[Near - 1], start[0], start[1]};
        EXPECT_LE(sharpestBend(seam), 2 * std::max(sharpestBend(end), sharpestBend(start))) << "a click";
    }
}

TEST_F(BakedSound, TheMixerAddsNothingBetweenTwoRoundsOfALoop) {
    const std::string path = "res/sound/bus/busCrackBg1.mp3";
    const Samples once = decode(path);
    ASSERT_FALSE(once.empty());

    struct Recording {
        size_t wanted;
        Samples samples{};
        std::promise<void> full{};
    } recording{once.size() + Rate};
    const auto record = [](void* target, Uint8* stream, int bytes) {
        auto& [wanted, samples, full] = *static_cast<Recording*>(target);
        const Span block(reinterpret_cast<const Sint16*>(stream), bytes / sizeof(Sint16));
        if (samples.size() >= wanted || (samples.empty() && peak(block) == 0))
            return;
        samples.insert(samples.end(), block.begin(), block.end());
        if (samples.size() >= wanted)
            full.set_value();
    };

    // As the game plays music: decoded whole, looping on a channel.
    const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> music(Mix_LoadWAV(bakedFile(path).c_str()), Mix_FreeChunk);
    ASSERT_TRUE(music);
    Mix_SetPostMix(record, &recording);
    ASSERT_GE(Mix_PlayChannel(-1, music.get(), -1), 0);
    const auto outcome = recording.full.get_future().wait_for(std::chrono::seconds(60));
    Mix_SetPostMix(nullptr, nullptr);
    ASSERT_EQ(outcome, std::future_status::ready);

    for (size_t i = once.size() - Rate; i < recording.wanted; ++i)
        ASSERT_NEAR(recording.samples[i], once[i % once.size()], 8) << "sample " << i << " of " << once.size();
}

} // namespace
