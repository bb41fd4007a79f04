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
    for (int play = 1; play <= 2; ++play) {
        start();
        wait(4.8);
        EXPECT_FALSE(shows("res/New/skipNor.png"));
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
    intro.m_sprSkip->run(intro.m_actSkipPress);
    wait(2);
    EXPECT_EQ(endings, 1);
}
