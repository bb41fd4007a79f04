/*
 * Plays the mission board and the story collection by touch, then reads the scene's state, the
 * pictures on show and the player's record. open() chooses between board and collection and must
 * come after a test has set up the record. taps() presses one point after another, whereas hurry()
 * sends touches so close together that the later ones arrive while the first is still being
 * answered. Most of the tests are about such late touches.
 */
#include "engine/missing.h"
#include "missions/view_mama_mission.h"
#include "support/screen_test.h"

namespace missions {
namespace {

// One point per card slot, from left to right; listSlot counts these slots from 1.
constexpr std::array<Point, CardSlots> Card{{{560, 700}, {960, 700}, {1350, 700}}};
constexpr Point Next{1750, 450}, Open{1780, 150}, Skip{1820, 50};
// Start, Solve and Pay lie close together, so what a touch there does depends on the state of the
// board.
constexpr Point Start{1050, 420}, Back{1240, 420}, Solve{1370, 420};
constexpr Point Pay{1080, 420}, Cancel{780, 420}, TakeReward{960, 330};
constexpr Point IntroTile{560, 740}, FirstTile{900, 740}, SecondTile{1250, 740}, NextPage{1546, 200}, Play{1700, 140};

class MissionScreenTest : public ScreenTest {
protected:
    void open(bool collection = false) {
        // Set before the scene is constructed and entered, since it decides which of the two views
        // appears.
        data().m_intCollection = collection;
        scene = std::make_shared<ViewMamaMission>();
        enter(scene);
        wait(0.1);
    }

    // Touches that follow each other faster than any button's press.
    static void hurry(std::initializer_list<Point> points) {
        for (const Point point : points) {
            director().input().touchDown(point);
            director().input().touchUp(point);
            wait(0.05);
        }
        // Gives the last press time to finish, so that the checks see a board at rest.
        wait(0.5);
    }

    static void taps(std::initializer_list<Point> points) { std::ranges::for_each(points, tap); }

    std::shared_ptr<ViewMamaMission> scene;
};

TEST_F(MissionScreenTest, EveryMissionCanBeSolvedInBothLanguagesWithNothingMissing) {
    for (const char* language : {"ko", "en"}) {
        data().m_lang = language;
        setDisplayLanguage(language);
        mom().m_intMMission.fill(MM_OPENED);
        mom().m_long_Money = 400'000'000;
        mom().m_int_level = 50;
        open();
        for (int mission = 0; mission < MISSION_COUNT; ++mission) {
            // Slot 0 means that the card is not in view. Missions go upwards, so one step forward
            // is enough to reach it.
            if (listSlot(mission, scene->m_intMMScroll) == 0)
                tap(Next);
            // Opens the card, starts the mission, skips its story and pays for the solution; the
            // next taps take the reward, skip the closing story and go back to the list.
            taps({Card[listSlot(mission, scene->m_intMMScroll) - 1], Open, Start, Skip, Solve, Pay});
            wait(0.3);
            taps({TakeReward, Skip, Back});
        }
        EXPECT_THAT(mom().m_intMMission, testing::Each(MM_SUCC));
        // All missions together cost 244'500'000 more than they bring: 400'000'000 - 244'500'000.
        EXPECT_EQ(mom().m_long_Money, 155'500'000);
        EXPECT_THAT(takeMissing(), testing::IsEmpty());
    }
}

TEST_F(MissionScreenTest, OnlyOneCardIsEverLitAndADamagedStateCountsAsLocked) {
    // 5 is none of the mission states, so the third card must behave as locked.
    mom().m_intMMission = {MM_OPENED, MM_OPENED, 5};
    open();
    hurry({Card[0], Card[1]});
    EXPECT_FALSE(shows("f_MMEpisodeSel0.png"));
    EXPECT_TRUE(shows("f_MMEpisodeSel1.png"));
    // Touching the locked card puts out the lit one, and Open then has nothing to open.
    taps({Card[2], Open});
    EXPECT_FALSE(shows("f_MMEpisodeSel1.png"));
    // A second touch on the same card takes the selection back, so Open stays without effect.
    hurry({Card[0], Card[0], Open});
    EXPECT_FALSE(shows("f_MMEpisodeSel0.png"));
    EXPECT_EQ(scene->m_intMMState, BoardList);
}

TEST_F(MissionScreenTest, TheHiddenOpenButtonDoesNotAnswerDuringTheReturn) {
    mom().m_intMMission[0] = MM_OPENED;
    open();
    taps({Card[0], Open});
    // Open is touched 0.05 seconds after Back, while the board is still on its way to the list.
    hurry({Back, Open});
    EXPECT_EQ(scene->m_intMMState, BoardList);
    EXPECT_TRUE(shows("MMClickNor.png"));
}

TEST_F(MissionScreenTest, ASelectionSurvivesScrollingButStampsNoOtherCard) {
    mom().m_intMMission[0] = MM_OPENED;
    open();
    taps({Card[0], Next, Open, Start, Skip});
    EXPECT_EQ(mom().m_intMMission[0], MM_STARTED);
    // The stamp names a slot in view. Mission 0 has been scrolled away, so it stays 0; any other
    // value would mark the card of a different mission.
    EXPECT_EQ(scene->m_intMMChallStamp, 0);
}

TEST_F(MissionScreenTest, TheFirstAnswerStandsAndIsPaidOnce) {
    mom().m_intMMission[0] = MM_STARTED;
    mom().m_long_Money = 2'000'000;
    open();
    taps({Card[0], Open, Solve});
    // Cancel comes first and wins: the Pay right behind it must neither solve the mission nor take
    // money.
    hurry({Cancel, Pay});
    EXPECT_EQ(scene->m_intMMState, BoardStarted);
    tap(Solve);
    hurry({Pay, Pay, Cancel});
    EXPECT_EQ(scene->m_intMMState, BoardSuccess);
    // One payment of 500'000 has been made; a second would leave 1'000'000.
    EXPECT_EQ(mom().m_long_Money, 1'500'000);
}

TEST_F(MissionScreenTest, TouchesJustAfterPlayCannotChangeTheStory) {
    mom().m_intMMission[0] = MM_SUCC;
    open(true);
    // The second mission has not been solved, so its tile offers nothing to play.
    tap(SecondTile);
    EXPECT_FALSE(shows("cbPlayNor.png"));
    tap(FirstTile);
    hurry({Play, SecondTile, NextPage});
    EXPECT_TRUE(shows("StoryT1.png"));
    // Playing again shows the same title, so the hurried touches did not move the selection behind
    // the story either.
    taps({Skip, Play});
    EXPECT_TRUE(shows("StoryT1.png"));
}

TEST_F(MissionScreenTest, AFinishedGroupUnlocksItsEventAndTheIntroIsAlwaysThere) {
    // The first five missions are enough for the first event; the sixth is merely started.
    mom().m_intMMission = {MM_SUCC, MM_SUCC, MM_SUCC, MM_SUCC, MM_SUCC, MM_STARTED};
    open(true);
    taps({IntroTile, Play, Skip});
    EXPECT_EQ(scene->m_intCboxTouch, 1) << "the intro cannot be skipped yet";
    wait(5);
    taps({Skip, NextPage});
    EXPECT_TRUE(shows("cbStory12_1.png"));
    EXPECT_TRUE(shows("cbStory13_7.png"));
    taps({{560, 350}, Play});
    EXPECT_TRUE(shows("StoryT12.png"));
    EXPECT_THAT(takeMissing(), testing::IsEmpty());
}

} // namespace
} // namespace missions
