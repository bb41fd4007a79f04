/*
 * Checks what the game's sound numbers turn into, with the audio device replaced by a Listener
 * that writes each call as text into heard. The tests call playEff1, playBgm1, stopEff1 and
 * pauseEff1 on data() and compare that text in order. Effects are numbered as they start, so "stop
 * 3" means the third effect played in that test.
 */
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/random.h"
#include "support/core_test.h"

#include <fmt/core.h>

#include <set>

namespace {

using testing::ElementsAre;

struct Listener : Audio {
    explicit Listener(std::vector<std::string>& heard) : heard(heard) {}
    // Drops ten characters at the front and four at the end, which is why the length subtracts 14.
    // A path has to have a folder and an extension of just those lengths.
    static std::string stem(const std::string& path) { return path.substr(10, path.size() - 14); }

    // The volume is kept and written out by the next playMusic, so it has to be set before the
    // music starts to show up in the text.
    void setMusicVolume(float level) override { volume = level; }
    void playMusic(const std::string& path) override { heard.push_back(fmt::format("{} at {}", stem(path), volume)); }
    EffectId playEffect(const std::string& path) override {
        heard.push_back(stem(path));
        return nextEffectId();
    }
    void stopEffect(EffectId id) override {
        // An id of 0 stands for no effect, and stopping it leaves no trace in the list.
        if (id != 0)
            heard.push_back(fmt::format("stop {}", id));
    }
    void pauseEffect(EffectId id) override { heard.push_back(fmt::format("pause {}", id)); }
    void vibrate(double) override { heard.push_back("buzz"); }

    std::vector<std::string>& heard;
    float volume = 1;
};

class Sound : public CoreTest {
protected:
    Sound() { setAudio(std::make_unique<Listener>(heard)); }
    // The listener refers to heard. It is taken away in the destructor's body, which runs before
    // the members are destroyed.
    ~Sound() override { setAudio(nullptr); }
    std::vector<std::string> heard;
};

TEST_F(Sound, ANumberWithoutAFileRepeatsTheLastOne) {
    // The first Again has nothing to repeat and stays silent; the second repeats Close. 46
    // vibrates and then repeats Close as well.
    for (const int number : {sfx::Again, sfx::Close, sfx::Again, 46})
        data().playEff1(number);
    // Number 2 is silent while no music has played. After CatLate2 it plays the same tune again,
    // now at full volume.
    for (const int number : {2, bgm::CatLate2, 2})
        data().playBgm1(number);
    EXPECT_THAT(heard, ElementsAre("comEff/comBtnClose", "comEff/comBtnClose", "buzz", "comEff/comBtnClose",
                                   "bgmAll/mmBgmEv3 at 0.5", "bgmAll/mmBgmEv3 at 1"));
}

// Twice the same effect at once is twice as loud, and clips: it plays once a frame, while others play beside it.
TEST_F(Sound, AnEffectAskedForTwiceInOneFramePlaysOnce) {
    const auto inOneFrame = [](const std::vector<int>& numbers) {
        director().post([numbers, &data = data()] {
            for (const int number : numbers)
                data.playEff1(number);
        });
        director().frame(FrameSeconds);
    };
    // Again means Close here, so it counts as the same effect and is dropped with the other
    // repeats. The effects that play get the ids 1 to 3, and the grade in the next frame gets 4.
    inOneFrame({sfx::DayEndGrade, sfx::DayEndGrade, sfx::Close, sfx::Again, sfx::Cook1, sfx::Cook1});
    inOneFrame({sfx::DayEndGrade});
    EXPECT_THAT(heard, ElementsAre("bus/busEndRank", "comEff/comBtnClose", "bus/busMakeFood1", "bus/busEndRank"));
    heard.clear();
    data().stopEff1(sfx::KeptCooking);
    EXPECT_THAT(heard, ElementsAre("stop 3")) << "the cooking sound that plays";
}

TEST_F(Sound, EachSwitchSilencesItsOwnKind) {
    // 1 switches music and effects off, while vibration is off at 2. The first 46 therefore still
    // buzzes without any effect, and the second does nothing.
    data().m_int_bgSound = data().m_int_effSound = 1;
    data().playBgm1(bgm::Intro);
    data().playEff1(sfx::Select);
    data().playEff1(46);
    data().m_int_vibration = 2;
    data().playEff1(46);
    EXPECT_THAT(heard, ElementsAre("buzz"));
}

TEST_F(Sound, CookingAndSkillSoundsCanBeReachedLater) {
    // Cook3a first stops the cooking sound with id 1 and then plays as 3. The skill sound keeps id
    // 2 beside it, so each kind can be reached by its own number.
    for (const int number : {sfx::Cook1, sfx::Skill2, sfx::Cook3a})
        data().playEff1(number);
    data().pauseEff1(sfx::KeptSkill2);
    data().stopEff1(sfx::KeptCooking);
    EXPECT_THAT(heard, ElementsAre("bus/busMakeFood1", "bus/busSkill2", "stop 1", "bus/busMakeFood3_1", "pause 2", "stop 3"));
}

TEST_F(Sound, BusinessMusicFollowsTheGrade) {
    for (int day = 0; day < 4; ++day)
        data().playBgm1(bgm::Business);
    EXPECT_THAT(heard, ElementsAre("bus/busSmallBgm4 at 0.2", "mainBgm/mainABgm2 at 0.3", "bus/busSmallBgm2 at 0.2",
                                   "bus/busSmallBgm4 at 0.2"));

    seedRandom(1);
    // 184 and 185 lie on the two sides of a grade's limit. The set counts distinct texts, volume
    // included, and 100 days give each tune ample chance to turn up.
    for (const auto& [pop, tunes] : {std::pair{184, 2u}, {185, 5u}}) {
        heard.clear();
        mom().m_intPop = pop;
        for (int day = 0; day < 100; ++day)
            data().playBgm1(bgm::Business);
        EXPECT_EQ(std::set(heard.begin(), heard.end()).size(), tunes);
    }
}

} // namespace
