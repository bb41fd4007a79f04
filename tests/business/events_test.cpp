/*
 * Plays the special events of a day through the real scene, with touches sent to the director and
 * time advanced by waiting. A test opens the day, starts an event by a direct call, acts on the
 * sprites as a player would and then reads the counters, the purse and the word of mouth. The
 * helpers wait for the event to be ready before they act, since touches sent too early would go to
 * nothing. OfferTest goes on from the results screen at the day's end.
 */
#include "business/stall_test.h"

namespace business {
namespace {

// The events are started by hand and are over before the day's first own check.
class EventsTest : public StallTest {
protected:
    EventsTest() {
        mom().m_intPop = 90; // Grade S: three crossings, three runs, and a crackdown from 3 to 8.
        // Marks the crackdown's briefing as seen, so play begins without it; the test of the
        // briefing sets this back to 0.
        data().m_intBriefCrack = 1;
    }

    // Down, move and up are all sent before time passes, and the wait then lets the scene act on
    // them.
    static void drag(Point from, Point to) {
        director().input().touchDown(from);
        director().input().touchMove(to);
        director().input().touchUp(to);
        wait(0.1);
    }

    void saw(int crossings) {
        waitUntil([this] { return day->m_intThiefFight; });
        for (int n = 0; n < crossings; ++n) {
            // The grip is looked up for each stroke because the knife moves with the hand; strokes
            // alternate left and right.
            const Point grip = day->m_sprThiefKnife->screenBox().centre();
            drag(grip, grip + Point{n % 2 == 0 ? -150 : 150, 0});
        }
    }

    // Drops one product on the box once it is dealt. The hesitation before the drop decides how
    // well a matching one scores.
    void hideProduct(bool matching, double hesitation = 0.4) {
        waitUntil([this] { return day->crackdownPlaying() && day->m_sprCDBox->frameName().ends_with("0.png"); });
        wait(hesitation);
        // Six characters from the end of a name such as "...Y0.png" stands the colour letter. Y is
        // index 1, so product 2 matches and product 4 is wrong; the remainder brings the last
        // colour back to the first.
        const int color = std::string_view("GYPB").find(*(day->m_sprCDBox->frameName().end() - 6));
        drag(day->m_sprCDProduct[2 * ((color + !matching) % BoxColorCount)]->screenBox().centre(),
             day->m_sprCDBox->screenBox().centre());
        wait(0.4);
    }

    static void addRegular(int kind, int star) {
        data().m_infoVisitorN->m_intItemCardCount = 1;
        data().m_infoVisitorN->m_stuRegular[0] = {kind, star, 0};
    }

    void awaitResults() {
        waitUntil([this] { return day->m_intView == VIEW_END; });
    }
};

TEST_F(EventsTest, TheThiefIsStoppedByEnoughCrossings) {
    open();
    day->reThief();
    saw(3);
    waitUntil([this] { return !day->thiefPresent(); });
    EXPECT_EQ(std::pair(day->m_intThiefSucc, day->m_intThiefFail), std::pair(1, 0));
    EXPECT_EQ(mom().m_long_Money, 10'000);
}

TEST_F(EventsTest, TheDayWaitsForATheftToBeBooked) {
    open();
    day->reThief();
    // Closing time falls while the thief is still at work, and two strokes are one short of the
    // three needed.
    day->m_intDayTime = TIME_CLOSING;
    saw(2);
    awaitResults();
    // Nothing was sold, so without a theft the profit would be the day bonus of 10,000; the
    // difference is what was stolen.
    EXPECT_THAT(10'000 - day->m_dayResult.profit, testing::AllOf(testing::Ge(3000), testing::Lt(8000)));
    EXPECT_EQ(day->m_dayResult.grade, DayGrade::A);
    // The theft costs 2 at once, and the day then settles as one with a single miss, which earns
    // 5.
    EXPECT_EQ(mom().m_intPop, 90 - 2 + 5);
}

TEST_F(EventsTest, EachRunOfTheRunnerCountsByItself) {
    open();
    day->reDad();
    touch(*day->m_sprDad);
    waitUntil([this] { return day->m_intDadFail == 1; });
    // She is still reacting to the run that got away, and a touch sent now would be lost.
    waitUntil([this] { return !blocksTouches(day->m_intMamaAction); });
    touch(*day->m_sprDad);
    EXPECT_FALSE(day->eventUnderWay());
    EXPECT_EQ(std::pair(day->m_intDadSucc, day->m_intDadFail), std::pair(2, 1));
    EXPECT_EQ(mom().m_intPop, 89);
    // From an opening stock of 8, the run that was missed took two to four of one food.
    EXPECT_THAT(std::ranges::min(day->m_intFood), testing::AnyOf(4, 5, 6));
}

TEST_F(EventsTest, AWonCrackdownResumesTheDayAndItsBriefingIsRemembered) {
    data().m_intBriefCrack = 0;
    open();
    day->crackOpen();
    // Longer than the 24 seconds a crackdown lasts at this grade, so its clock must stand still
    // behind the briefing.
    wait(30);
    EXPECT_EQ(store().getInt("BRIEF_CRACK"), 1);
    tap({1800, 1020});
    // A wrong colour and a slow drop come first, so the win has to make up for a setback.
    hideProduct(false);
    hideProduct(true, 2);
    for (int perfect = 0; perfect < 3; ++perfect)
        hideProduct(true);
    wait(4);
    EXPECT_TRUE(day->running());
    EXPECT_EQ(day->m_intCrackSucc, 1);
    // A sale shows that the day really takes touches again, beyond reporting that it runs.
    serveNext();
    EXPECT_EQ(day->m_intSuccNum, 1);
}

TEST_F(EventsTest, ALostCrackdownEndsTheDayWithTheWorstGrade) {
    open();
    day->crackOpen();
    for (int miss = 0; miss < 3; ++miss)
        hideProduct(false);
    awaitResults();
    EXPECT_EQ(day->m_dayResult.grade, DayGrade::D);
    // 90 loses 3 when the crackdown is lost and 2 more when the day is settled.
    EXPECT_EQ(mom().m_intPop, 85);
}

TEST_F(EventsTest, ACrackdownStillShortOfItsGoalWhenTimeRunsOutIsLost) {
    constexpr double PlaySeconds = 24; // At grade S.
    open();
    day->crackOpen();
    waitUntil([this] { return day->crackdownPlaying(); });
    // Time passes in frames, that the end of the play is seen when it comes.
    double played = 0;
    // Advances the play frame by frame, adds up the time and returns whether it still goes on. A
    // call with 0 just asks.
    const auto playFor = [&](double seconds) {
        for (; seconds > 0 && day->crackdownPlaying(); seconds -= FrameSeconds, played += FrameSeconds)
            wait(FrameSeconds);
        return day->crackdownPlaying();
    };
    const auto dealt = [this] { return day->m_sprCDBox->frameName().ends_with("0.png"); };
    // A Nice and then a wrong colour keep the mother halfway up.
    for (bool nice = true; playFor(0); nice = !nice) {
        // The body is empty because the waiting happens in the condition, which also ends the loop
        // when the play is over.
        while (!dealt() && playFor(FrameSeconds)) {
        }
        if (!playFor(nice ? 2.5 : 0.5))
            break;
        // Picks the product as hideProduct does, but hideProduct's own waits would be missing from
        // played.
        const int color = std::string_view("GYPB").find(*(day->m_sprCDBox->frameName().end() - 6));
        drag(day->m_sprCDProduct[2 * ((color + !nice) % BoxColorCount)]->screenBox().centre(),
             day->m_sprCDBox->screenBox().centre());
        // The wait inside drag is not seen by playFor, so it is added by hand.
        played += 0.1;
    }
    EXPECT_NEAR(played, PlaySeconds, 0.5);
    awaitResults();
    EXPECT_EQ(day->m_dayResult.grade, DayGrade::D);
}

TEST_F(EventsTest, AGuardStopsItsTroubleAndItsRingRestsInAPause) {
    addRegular(CUSTOMER_TAEKWONDO, 3);
    open();
    day->drawKeepBuff(5, CUSTOMER_TAEKWONDO, 3);
    touch(*day->m_menuExit);
    // The ring was drawn for 5 seconds and would be long gone if it ran on in the pause.
    wait(20);
    tap({830, 420});
    ASSERT_EQ(day->buffStar(CUSTOMER_TAEKWONDO), 3);

    // Odds of 100 make the thief certain, so false can only come from the guard.
    EXPECT_FALSE(day->eventComes(EVENT_THIEF, 100, day->m_intThiefSucc));
    EXPECT_EQ(day->m_intView, VIEW_CUTIN);
    wait(5.1);
    EXPECT_TRUE(day->running());
    EXPECT_EQ(std::pair(day->m_intThiefSucc, mom().m_intPop), std::pair(1, 91));
    EXPECT_EQ(day->buffStar(CUSTOMER_TAEKWONDO), 0);
}

TEST_F(EventsTest, TheRunnersCheckWaitsForACutInThatTheThiefsCheckHasBegun) {
    addRegular(CUSTOMER_TAEKWONDO, 3);
    open();
    day->drawKeepBuff(60, CUSTOMER_TAEKWONDO, 3);
    // The gold guard stops a thief, or one that only might have come, three times in four.
    for (int check = 0; check < 20 && day->m_intView != VIEW_CUTIN; ++check) {
        // Both countdowns are due on the same tick, so the cut-in begins between the two checks.
        day->m_intThiefTime = day->m_intDadTime = 1;
        waitUntil([this] { return day->m_intThiefTime != 1; });
    }
    ASSERT_EQ(day->m_intView, VIEW_CUTIN);
    EXPECT_EQ(day->m_intDadTime, 1);
    waitUntil([this] { return day->running(); });
    wait(0.2);
    EXPECT_NE(day->m_intDadTime, 1) << "the runner's check comes once the day runs again";
}

TEST_F(EventsTest, AProductHeldWhileItsBoxShutsIsDealtAfreshAtItsSize) {
    open();
    day->crackOpen();
    waitUntil([this] { return day->crackdownPlaying(); });
    const Point grip = day->m_sprCDProduct[0]->screenBox().centre();
    director().input().touchDown(grip);
    wait(0.1);
    // A copy of the pointer keeps the old sprite alive after the deal replaces it, so it can still
    // be examined below.
    const SpritePtr held = day->m_sprCDProduct[0];
    ASSERT_FLOAT_EQ(held->scale().x, 1.2f);
    waitUntil([&] { return day->m_sprCDProduct[0] != held; });
    // The finger is still down from before; its movement must not take hold of the new product.
    director().input().touchMove(grip + Point{300, 0});
    director().input().touchUp(grip + Point{300, 0});
    for (const SpritePtr& product : day->m_sprCDProduct)
        EXPECT_FLOAT_EQ(product->scale().x, 1);
    EXPECT_FALSE(held->inScene());
}

TEST_F(EventsTest, TheSchoolgirlSellsAWrongOrderAndTheStreamerRaisesItsPrice) {
    open();
    day->drawKeepBuff(60, CUSTOMER_SCHOOLGIRL, 1);
    day->drawKeepBuff(60, CUSTOMER_STREAMER, 1);
    const Diner& diner = nextDiner();
    // The box is served empty, which makes the order wrong; the schoolgirl's ring has to turn it
    // into a sale.
    openBox(BOX_EAT_IN);
    tap(diner.serveBox().centre());
    EXPECT_EQ(day->m_intCombo, 1);
    EXPECT_EQ(day->m_intDayMoney, diner.charfood.m_moneyP * 12 / 10);
}

TEST_F(EventsTest, ARingPaysWhenItsCutInHasEnded) {
    mom().m_intItemInstallSet = {RING_TIP, 0};
    open();
    day->startItemSkill(RING_TIP, 0, 450);
    wait(1.6);
    EXPECT_EQ(day->m_intDayMoney, 0);
    wait(0.2);
    EXPECT_EQ(day->m_intDayMoney, 450);
    EXPECT_TRUE(day->running());
}

TEST_F(EventsTest, LeavingSavesTheMoneyButNotTheDaysWordOfMouth) {
    data().m_intGuest = 1;
    open();
    day->showPop(LOSS, 4);
    day->showMoney1(GAIN, 700);
    touch(*day->m_menuExit);
    tap({1080, 420});
    // The 4 lost during the day are missing from the save, while the 700 earned are in it.
    EXPECT_EQ(store().getInt("GDATA_POP"), 90);
    EXPECT_EQ(store().getInt("GDATA_MONEY"), 10'700);
    EXPECT_EQ(store().getInt("GDATA_WEEK"), 1);
}

class OfferTest : public EventsTest {
protected:
    static constexpr Point Offer{1400, 130}, Ok{960, 420}, Close{1835, 1000};
    static constexpr int Earned = 10'000 + 200; // The day bonus, and the bonus for no combo.

    OfferTest() {
        // The day closes before anyone is served, so each offer starts from the same known
        // earnings.
        data().m_intGuest = 1;
        open();
        day->m_intDayTime = TIME_CLOSING;
        awaitResults();
    }

    // Whichever offer was drawn, paying it changes one of these.
    static auto holdings() { return std::tuple(mom().m_long_Money, mom().m_intBrave, mom().m_intPop); }

    static void answer(int result) {
        host_result::advertisement(result);
        wait(0.1);
    }
};

TEST_F(OfferTest, AnEarlyVideoIsPaidOnceAndKeepsTheComboBonus) {
    tap(Offer);
    wait(0.1);
    answer(REWARD_SUCC);
    const auto paid = holdings();
    EXPECT_GE(mom().m_long_Money, 10'000 + Earned);
    // These would be the holdings with no offer paid: 90 has become 97 through a day without
    // misses.
    EXPECT_NE(paid, std::tuple(10'000 + Earned, 0, 97));
    // A second result for the same video must not pay again.
    answer(REWARD_CLOSE_SUCC);
    wait(7);
    EXPECT_EQ(holdings(), paid);
}

TEST_F(OfferTest, AFailedVideoAndAnEarlyCloseStillSaveTheComboBonus) {
    tap(Offer);
    wait(0.1);
    answer(REWARD_CLOSE_FAIL);
    tap(Close);
    EXPECT_EQ(director().scene(), day) << "the message has to be acknowledged first";
    tap(Ok);
    tap(Close);
    EXPECT_EQ(store().getInt("GDATA_MONEY"), 10'000 + Earned);
}

TEST_F(OfferTest, TheOfferIsDeadOfflineAndAfterTheClose) {
    host.answers[host_key::Network] = "0";
    tap(Offer);
    wait(6);
    host.answers[host_key::Network] = "1";
    // 97 becomes 107, which passes the step at 100.
    mom().plusPop(10); // A rise in grade keeps the scene open after the close.
    tap(Close);
    EXPECT_TRUE(shows(localFrame("up3GOverUPHellText.png"))) << "the tier is that of the grade at the close";
    tap(Offer);
    wait(1);
    // Neither the tap while offline nor the one after the close may have asked the host for a
    // video.
    EXPECT_THAT(host.calls, testing::Not(testing::Contains(host_key::RewardedVideo)));
}

} // namespace
} // namespace business
