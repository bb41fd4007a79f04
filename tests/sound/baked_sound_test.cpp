#include "services/sound_ids.h"
#include "services/sound_table.h"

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
class BakedSound : public testing::Test {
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

// The effects that the game starts in one frame, as a day, the cat game and the results play them: one of each group.
struct Together {
    const char* what;
    std::vector<std::set<std::string>> groups;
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
    return {
        {"the thief gets away", {filesOf({{ThiefRobs, ThiefRobs}}), filesOf({{ThiefRobs2, ThiefRobs2}})}},
        {"the crackdown is packed up in time", {filesOf({{CrackdownWon, CrackdownWon}}), cheers()}},
        {"a customer comes in", {filesOf({{Arrive1, Arrive2}}), greetings}},
        {"a sale",
         {filesOf({{Sale, Sale}}), filesOf({{Combo1, Combo4}, {Combo5, Combo5}}),
          filesOf({{MomPleased, MomPleased}, {MomDelighted, MomDelighted}})}},
        {"the day's last sale", {filesOf({{Sale, Sale}}), filesOf({{DayEndGrade, DayEndGrade}})}},
        {"a missed sale", {filesOf({{SaleFail, SaleFail}}), filesOf({{SaleFailVoice, SaleFailVoice}})}},
        {"the teacher's sum is answered",
         {filesOf({{PadKey, PadKey}}), filesOf({{AnswerRight, AnswerWrong}}),
          filesOf({{VoiceSuccess + 16, VoiceSuccess + 17}, {VoiceFail + 16, VoiceFail + 17}})}},
        {"a runner is caught as the next comes in", {filesOf({{RunnerPunch, RunnerPunch + 4}}), filesOf({{RunnerIn, RunnerIn}})}},
        {"the schoolgirl's card", {filesOf({{Card6, Card6}}), filesOf({{Payment1, Payment1}})}},
        {"the nurse's ring", {filesOf({{Card4, Card4}}), filesOf({{ItemSkill, ItemSkill}})}},
        {"a wrong price in the cat game", {filesOf({{CatFail1, CatFail3}}), filesOf({{CatBoom, CatBoom}})}},
        {"the cat game is over", {filesOf({{CatGameOver, CatGameOver}}), filesOf({{Rank3, Rank3}})}},
    };
}

int summedPeak(Span first, Span second) {
    int highest = 0;
    for (size_t i = 0; i < std::max(first.size(), second.size()); ++i)
        highest = std::max(highest, std::abs((i < first.size() ? first[i] : 0) + (i < second.size() ? second[i] : 0)));
    return highest;
}

// Two effects that start together add up; where their peaks meet, the sum must not reach full scale.
TEST_F(BakedSound, EffectsStartedTogetherStayAFullDecibelUnderFullScale) {
    const double ceiling = 32768 * std::pow(10, -1 / 20.0);
    std::map<std::string, Samples> decoded;
    const auto sound = [&decoded](const std::string& path) -> const Samples& {
        auto [entry, isNew] = decoded.try_emplace(path);
        if (isNew)
            entry->second = decode(path);
        return entry->second;
    };
    for (const auto& [what, groups] : effectsStartedTogether()) {
        SCOPED_TRACE(what);
        for (size_t i = 0; i < groups.size(); ++i) {
            ASSERT_FALSE(groups[i].empty());
            for (size_t j = i + 1; j < groups.size(); ++j)
                for (const auto& first : groups[i])
                    for (const auto& second : groups[j]) {
                        ASSERT_FALSE(sound(first).empty() || sound(second).empty()) << first << ", " << second;
                        const int highest = summedPeak(sound(first), sound(second));
                        EXPECT_LE(highest, ceiling)
                            << first << " and " << second << " reach " << 20 * std::log10(highest / 32768.0) << " dBFS";
                    }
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
