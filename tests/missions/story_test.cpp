/*
 * Plays the stories on a real scene, but starts them by writing the scene's fields instead of
 * touching the board. play() sets the story and the state it comes from, then calls
 * startMMStory(); a story is over when m_sprMMStoryBg is gone. The tests measure lengths, skip at
 * many moments, and look for subtitles, sprites or timers that outlive their story.
 */
#include "engine/missing.h"
#include "missions/view_mama_mission.h"
#include "support/screen_test.h"

#include <gmock/gmock.h>

namespace missions {
namespace {

constexpr Point SkipButton{1820, 50};

class StoryTest : public ScreenTest {
protected:
    void open() {
        scene = std::make_shared<ViewMamaMission>();
        enter(scene);
        wait(0.1);
    }

    // The fields must be set before startMMStory() is called. The default is a replay of a
    // completed mission, which changes no mission state.
    void play(StoryKind kind, int index, BoardState from = BoardCompleted) {
        scene->m_intMMSel = index;
        scene->m_intMMStoryKind = kind;
        scene->m_intMMStateBack = from;
        scene->startMMStory();
    }

    // Counts frames until the background disappears. It gives up after 60 seconds, so a story that
    // never ends fails the comparison of lengths instead of hanging the test.
    double secondsToTheEnd() {
        int frames = 0;
        for (; scene->m_sprMMStoryBg && frames < 60 / FrameSeconds; ++frames)
            wait(FrameSeconds);
        return frames * FrameSeconds;
    }

    // Needs a language with subtitles: in Korean the label does not exist. A hidden label counts
    // as no text.
    std::string subtitle() const { return scene->m_lbMMStory->visible() ? scene->m_lbMMStory->text() : ""; }

    std::shared_ptr<ViewMamaMission> scene;
};

TEST_F(StoryTest, EveryStoryPlaysWholeForItsLengthInBothLanguages) {
    const std::vector<double> starts{25.8, 18.0, 26.6, 35.6, 23.3, 27.1, 33.6, 21.8, 22.5, 23.9, 25.2};
    // Three more than the starts: the events that finished groups unlock have only this kind of
    // story.
    const std::vector<double> ends{19.4, 16.6, 23.4, 23.6, 25.2, 25.8, 30.0, 19.2, 20.8, 22.2, 28.6, 29.4, 24.5, 28.2};
    for (const char* language : {"ko", "en"}) {
        data().m_lang = language;
        setDisplayLanguage(language);
        open();
        for (const auto& [kind, lengths] : {std::pair{StartStory, starts}, {EndStory, ends}})
            for (int index = 0; index < std::ssize(lengths); ++index) {
                SCOPED_TRACE(testing::Message() << language << ", kind " << kind << ", story " << index);
                play(kind, index);
                EXPECT_EQ(scene->m_lbMMStory == nullptr, isKorean());
                EXPECT_NEAR(secondsToTheEnd(), lengths[index], 0.09);
                EXPECT_THAT(takeMissing(), testing::IsEmpty());
            }
    }
}

TEST_F(StoryTest, ASkipAtAnyMomentDoesWhatTheEndDoes) {
    struct Case {
        StoryKind kind;
        int mission, window;
        BoardState from, to;
        int startedStamp, completedStamp;
        const char* decoration = "mainRewardItem1.png"; // The panel's first look, until an end story sets another.
    };
    // The expected stamp is the mission's slot in the window. Mission 8 stands third in window 2
    // but first in window 3, because the last window overlaps the one before. Replays, where both
    // states are equal, leave no stamp.
    const Case cases[]{
        {StartStory, 3, 1, BoardOpened, BoardStarted, 1, 0},
        {StartStory, 8, 2, BoardOpened, BoardStarted, 3, 0},
        {StartStory, 8, 3, BoardOpened, BoardStarted, 1, 0},
        {StartStory, 1, 0, BoardStarted, BoardStarted, 0, 0},
        {StartStory, 1, 0, BoardCompleted, BoardCompleted, 0, 0},
        {EndStory, 10, 3, BoardStarted, BoardCompleted, 0, 3},
        {EndStory, 8, 3, BoardStarted, BoardCompleted, 0, 1, "mainRewardItem4.png"},
        {EndStory, 8, 2, BoardStarted, BoardCompleted, 0, 3, "mainRewardItem4.png"},
    };
    open();
    // Taken before any story, so that sprites left on the board afterwards show as a higher count.
    const std::size_t nodesBefore = scene->m_sprMMBoard ? scene->m_sprMMBoard->children().size() : 0;
    for (const Case& c : cases)
        // From the title card to past the longest story, where the story has ended by itself.
        for (double moment = 0; moment < 38; moment += 0.95) {
            SCOPED_TRACE(testing::Message() << "mission " << c.mission << " from " << c.from << " at " << moment);
            // Board and mission states share their numbers here, which is why one value serves
            // both.
            data().m_infoMom->m_intMMission[c.mission] = c.from;
            scene->m_intMMScroll = c.window;
            // Clears what the previous round left, which could otherwise pass for this round's
            // result.
            scene->m_intMMChallStamp = scene->m_intMMSuccStamp = 0;
            scene->m_sprMainRewardItem->setFrame("mainRewardItem1.png");
            play(c.kind, c.mission, c.from);
            wait(moment);
            // Once the story has ended by itself, a tap there would reach the board underneath.
            if (scene->m_sprMMStoryBg)
                tap(SkipButton);
            wait(14); // Longer than any page: nothing of the story may still fire.
            EXPECT_EQ(scene->m_sprMMBoard->children().size(), nodesBefore);
            EXPECT_EQ(data().m_infoMom->m_intMMission[c.mission], c.to);
            EXPECT_EQ(scene->m_intMMState, c.to);
            EXPECT_EQ(scene->m_intMMChallStamp, c.startedStamp);
            EXPECT_EQ(scene->m_intMMSuccStamp, c.completedStamp);
            EXPECT_EQ(scene->m_sprMainRewardItem->frameName(), c.decoration);
        }
}

TEST_F(StoryTest, ALateSubtitleComesOnTimeAndNeverOutlivesItsStory) {
    // Story 3 lasts 35.6 seconds, so its last page runs for 13.
    constexpr double LastPageStarts = 22.6;
    open();
    play(StartStory, 3);
    wait(LastPageStarts - 1);
    EXPECT_EQ(subtitle(), "");
    // The text changes between 4.3 and 4.7 seconds into the page; the two checks stand on either
    // side of that moment.
    wait(1 + 4.3);
    EXPECT_EQ(subtitle(), lala::getString("F_MM_STORY4_3"));
    wait(0.4);
    EXPECT_EQ(subtitle(), lala::getString("F_MM_STORY4_4"));
    tap(SkipButton);

    play(StartStory, 3);
    // Skipped half a second into the last page, while its later subtitles are still waiting. The 5
    // seconds below go past the time they were due, so one that survived would have replaced the
    // new story's line.
    wait(LastPageStarts + 0.5);
    tap(SkipButton);
    play(StartStory, 1);
    wait(5);
    EXPECT_EQ(subtitle(), lala::getString("F_MM_STORY2_1"));
}

// The second sprite is taken off in mid-fade on an earlier page.
TEST_F(StoryTest, ACompanionThatWasTakenOffComesBackTransparent) {
    open();
    play(StartStory, 2);
    wait(2 + 4 + 6.5 + 1);
    EXPECT_FALSE(scene->m_sprMMStory[S2]->parent());
    // Stands for a fade that was cut off halfway. The sprite is used again later, and must start
    // from 0 there instead of from this leftover.
    scene->m_sprMMStory[S2]->setOpacity(40);
    wait(2.5 + 5.2 + 1);
    EXPECT_TRUE(shows("StoryM3_7.png"));
    EXPECT_EQ(scene->m_sprMMStory[S2]->opacity(), 0);
}

} // namespace
} // namespace missions
