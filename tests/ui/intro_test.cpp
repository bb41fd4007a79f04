/*
 * Plays the intro over an empty scene and checks its timing, its single ending, what it leaves
 * behind and where its captions stand. The times are seconds since introStart, and the callback
 * counts endings. IntroClass is one shared instance, so a replay has to work on what the previous
 * play left in it.
 */
#include "support/screen_test.h"
#include "ui/intro_class.h"

class IntroTest : public ScreenTest {
protected:
    void start() {
        enter(std::make_shared<Scene>());
        intro.introStart(*director().scene(), [this](int) { ++endings; });
    }

    IntroClass& intro = *IntroClass::getInstance();
    int endings = 0;
};

TEST_F(IntroTest, PlaysToItsEndAndAgainOverAnotherScene) {
    // The second round would fail if the first left nodes, pictures or a pending ending behind.
    for (int play = 1; play <= 2; ++play) {
        start();
        wait(4.8);
        EXPECT_FALSE(shows("res/New/skipNor.png"));
        // That is 70.8 seconds in, just before the end, which falls by 71.2.
        wait(66);
        EXPECT_TRUE(shows("res/New/skipNor.png"));
        EXPECT_EQ(endings, play - 1);
        wait(0.4);
        EXPECT_EQ(endings, play);
        EXPECT_TRUE(director().scene()->children().empty());
        EXPECT_FALSE(sheets().has("inBg1.png"));
    }
}

TEST_F(IntroTest, ASkipAtTheLastMomentEndsItOnce) {
    start();
    wait(70.7);
    // Starts the skip shortly before the intro would end by itself, so both ways to the ending
    // overlap within the next two seconds.
    intro.m_sprSkip->run(intro.m_actSkipPress);
    wait(2);
    EXPECT_EQ(endings, 1);
}

// Long translations once ran on under the skip button.
TEST_F(IntroTest, CaptionsStayCentredAndClearOfTheSkipButton) {
    start();
    wait(1);
    const Label* caption = nullptr;
    for (const NodePtr& child : director().scene()->children().front()->children())
        if (const auto* label = dynamic_cast<const Label*>(child.get()))
            caption = label;
    ASSERT_NE(caption, nullptr);
    // Inside captions 1, 2, 3 and 7, the last one high on the screen.
    double now = 1;
    for (const double at : {15.4, 18.6, 28.3, 69.0}) {
        // Waits for the difference from the previous time: 14.4, then 3.2, 9.7 and 40.7 seconds.
        wait(at - std::exchange(now, at));
        SCOPED_TRACE(caption->text());
        ASSERT_GT(caption->opacity(), 0);
        const Rect box = caption->boundingBox();
        EXPECT_FALSE(box.overlaps(intro.m_sprSkip->boundingBox()));
        EXPECT_FLOAT_EQ(box.x + box.width / 2, ScreenSize.width / 2);
    }
}
