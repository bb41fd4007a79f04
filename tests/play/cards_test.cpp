// The cut-ins have computed frame names and come by rare draws, so no played day would notice a missing one.
#include "business/view_business_game.h"
#include "play/play_test.h"

namespace business {
namespace {

class CutInsTest : public PlayTest, public testing::WithParamInterface<const char*> {
protected:
    CutInsTest() : PlayTest({.language = GetParam()}) { play("guest GDATA_INSTALL_SET0=2"); }

    // Going by scene 5 gives each case a new day, even when the one before is still in scene 6.
    ViewBusinessGame& openDay() {
        play("scene 5\nwait 1\nscene 6\nwait 2");
        return dynamic_cast<ViewBusinessGame&>(*director().scene());
    }

    // Also plays the effect that follows.
    void expectPause(const ViewBusinessGame& day, double seconds) {
        // Time counts from this call, so the cut-in must have been started just before, with no
        // waiting in between.
        const double start = m_driver.time();
        m_driver.waitUntil([&] { return day.running(); }, "the cut-in's end");
        EXPECT_NEAR(m_driver.time() - start, seconds, 0.05);
        play("wait 3.5");
    }
};

TEST_P(CutInsTest, EveryCardHoldsTheDayForItsTimeAndHasItsPictures) {
    // The row is kind - 1 and the column star - 2: kind 3 with star 3 reads Seconds[2][1], which
    // is 1.6.
    constexpr double Seconds[REGULAR_KIND_COUNT][2] = {{1, 1},     {1, 1},     {2.1, 1.6}, {1.5, 1.6},
                                                       {2.1, 1.6}, {1.5, 1.6}, {1.5, 1.6}};
    for (int kind = 1; kind <= REGULAR_KIND_COUNT; ++kind) {
        for (const int star : {2, 3}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", star " << star);
            // The regular has to be in place before openDay, so that the day starts with it.
            DataCommon::getInstance()->m_infoVisitorN->m_stuRegular[0] = {kind, star, 0};
            ViewBusinessGame& day = openDay();
            if (kind == CUSTOMER_LANDLADY)
                day.playCutIn(kind, star, [] {});
            else if (kind == CUSTOMER_NURSE)
                day.startBuff4(star);
            else
                day.drawKeepBuff(15, kind, star);
            // A kind that guards against one of these events also has that event set off while its
            // cut-in is up; for other kinds the loop does nothing.
            for (const SpecialEvent event : {EVENT_THIEF, EVENT_RUNNER, EVENT_CRACKDOWN})
                if (int stopped = 0; eventTerms(event).guardKind == kind)
                    day.eventComes(event, 100, stopped);
            expectPause(day, Seconds[kind - 1][star - 2]);
        }
    }
}

TEST_P(CutInsTest, SoDoesEveryRing) {
    // Counting up from RING_TIP to RING_BONUS relies on the rings having consecutive values.
    for (int ring = RING_TIP; ring <= RING_BONUS; ++ring) {
        ViewBusinessGame& day = openDay();
        // The ring waits until the first visitor is ordering; the check for an empty room must
        // come first, as the day opens before anyone need be there.
        m_driver.waitUntil([&] { return !day.m_vecRoom.empty() && day.m_vecRoom[0]->m_intState == R_ORDER; }, "an order");
        day.startItemSkill(ring);
        expectPause(day, 1.7);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CutInsTest, testing::Values("en", "ko"));

} // namespace
} // namespace business
