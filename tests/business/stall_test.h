/*
 * Drives the stall's day screen through taps at screen positions, with waits in between, much as a
 * player would. A test calls open first, because the helpers that find diners, add food or await a
 * question go through the view it stores in day. serveNext runs the whole path: it waits for an
 * ordering visitor, packs the wished box and taps the diner's serve box.
 */
#pragma once

#include "business/day/stall_layout.h"
#include "business/view_business_game.h"
#include "services/lala.h"
#include "support/screen_test.h"

namespace business {

// A day at grade D: no thief, runner or crackdown gets in the way, and actions cost half.
class StallTest : public ScreenTest {
protected:
    StallTest() {
        seedRandom(1);
        data().guestData();
        data().m_intTuto = 1;
        data().m_intBriefWeek = 20;
        mom().m_intPop = 10;
    }

    // As a restart in that language would.
    void speak(std::string_view language) {
        data().m_lang = language;
        setDisplayLanguage(data().m_lang);
        lala::reset();
        lala::setCurrentLanguage(language);
    }

    void open(double seconds = 1.2) {
        enter(day = std::make_shared<ViewBusinessGame>());
        wait(seconds);
    }

    static void waitUntil(const std::function<bool()>& done) {
        for (int frames = 0; !done(); ++frames) {
            // The condition is asked before each wait, so one that already holds costs no frame.
            // The throw ends a wait that would otherwise loop forever.
            if (frames > 600 * 60)
                throw std::runtime_error("waited in vain");
            wait(FrameSeconds);
        }
    }

    static void touch(const Node& node) { tap(node.screenBox().centre()); }
    static void touch(const ActionButton& button) { tap(button.box().centre()); }
    static void openBox(Box box) { tap((box == BOX_EAT_IN ? EatInArea[3] : TakeOutArea[2]).centre()); }

    void put(int food) {
        const Rect fried[] = {DumplingArea[5], GimmariArea[5], ShrimpArea[5]};
        // fried has three entries, so food may be FOOD_DUMPLING + 2 at most; lower kinds are
        // tapped on their own sprite.
        tap((food < FOOD_DUMPLING ? day->m_sprFood[food]->screenBox() : fried[food - FOOD_DUMPLING]).centre());
        wait(0.1);
    }

    Diner& nextDiner() {
        const auto waiting = [this] { return std::ranges::find(day->m_vecRoom, R_ORDER, &Visitor::m_intState); };
        waitUntil([&] { return waiting() != day->m_vecRoom.end(); });
        // The search runs again here because the frames spent waiting may have changed m_vecRoom,
        // which could leave a kept iterator stale.
        return day->diner((*waiting())->m_intKind);
    }

    void fill(const StuBoxfood& order, Box box) {
        openBox(box);
        for (int food = FOOD_FILEFISH; food < FoodCount; ++food)
            for (int n = 0; n < order.count(food); ++n)
                put(food);
    }

    Diner& serveNext() {
        Diner& diner = nextDiner();
        fill(diner.charfood, diner.charfood.boxWish);
        tap(diner.serveBox().centre());
        return diner;
    }

    void awaitQuestion() {
        waitUntil([this] { return day->m_menuCalculator->visible(); });
    }

    std::shared_ptr<ViewBusinessGame> day;
};

} // namespace business
