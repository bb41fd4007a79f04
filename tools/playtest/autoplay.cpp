/*
 * Keeps the stall through a business day by reading the scene's state and touching the screen.
 * Each act lets a step pass, then takes the first matter that applies: trouble, an open
 * calculator, low stamina, a calculator to open, a waiting diner, or preparation. Longer jobs are
 * spread over several acts, as the state is read again each time. One entry point plays for a
 * number of seconds; the other plays to the end and checks that money and takings agree.
 */
#include "playtest/players.h"

#include "business/day/stall_layout.h"
#include "business/view_business_game.h"

#include <fmt/format.h>

#include <utility>

namespace playtest {
namespace {

using namespace business;

// In seconds of the driver's time; a day that lasts longer is a Failure.
constexpr double LongestDay = 900;
// Enough for the dearest action at any grade, with some left so that she is never exhausted.
constexpr int WorkingStamina = 14;
// Below this, the food with the lowest stock is cooked when nobody waits.
constexpr int ComfortableStock = 5;

// Reads the scene as a player reads the screen, and acts on it by touches only.
class StallKeeper {
public:
    // Only references are kept, so the driver and the day must outlive the keeper. Both callers
    // hold a shared pointer to the day meanwhile.
    StallKeeper(Driver& driver, ViewBusinessGame& day) : m_driver(driver), m_day(day), m_mom(*day.m_infoMom) {}

    // Does the next thing that is worth doing, if any, and lets at least a frame pass.
    void act() {
        // The step comes first, so that time passes even when nothing below applies; the callers'
        // loops depend on that to end.
        m_driver.step();
        if (handleTrouble(m_driver, m_day))
            return;
        if (!m_day.running() || m_day.m_intPauseKind != PAUSE_NONE || blocksTouches(m_day.m_intMamaAction))
            return;
        if (m_day.m_intCalcShow)
            return answer();
        const Diner* diner = longestWaiting();
        if (m_mom.m_int_stamina < WorkingStamina)
            return recover(diner != nullptr || m_day.m_menuCalculator->visible());
        if (m_day.m_menuCalculator->visible())
            return tap(*m_day.m_menuCalculator);
        if (isReacting(m_day.m_intMamaAction))
            return;
        if (diner)
            workOn(*diner);
        else
            prepare();
    }

private:
    void tap(const Node& node) { m_driver.tap(node.screenBox().centre()); }
    void tap(const ActionButton& button) { m_driver.tap(button.box().centre()); }
    // Touches the middle box, index 2 of 5. The area must not be empty.
    void tap(std::span<const Rect> area) { m_driver.tap(area[area.size() / 2].centre()); }

    const Diner* longestWaiting() const {
        // Takes the first visitor in the room's order who is in state R_ORDER.
        const auto waiting = std::ranges::find(m_day.m_vecRoom, R_ORDER, &Visitor::m_intState);
        return waiting == m_day.m_vecRoom.end() ? nullptr : &m_day.diner((*waiting)->m_intKind);
    }

    void answer() {
        // A total of 1250 is typed as 1, 2, 5, 0 and then Enter. The calculator is checked before
        // each key, because it may have closed since the last one.
        for (const char digit : std::to_string(m_day.m_intTotalNum))
            if (m_day.m_intCalcShow)
                m_driver.tap(KeyPad::keyBox(digit - '0').centre());
        if (m_day.m_intCalcShow)
            m_driver.tap(KeyPad::keyBox(KEY_ENTER).centre());
    }

    bool useSkill(Skill skill) {
        // Mental strength equal to the cost is enough. False means that nothing was touched and
        // the caller may try something else.
        if (!m_day.m_menuSkill[skill]->visible() || m_mom.m_int_mental < skillCost(skill))
            return false;
        tap(*m_day.m_menuSkill[skill]);
        return true;
    }

    // With someone waiting, the skill is tried first and then a potion; without urgency neither is
    // spent. Rest, once begun, goes on until stamina reaches 3 * 14 = 42, or until the day stops
    // or an event interrupts.
    void recover(bool urgent) {
        if (urgent && useSkill(SKILL_SECOND_WIND))
            return;
        if (urgent && m_mom.m_int_itemStamina > 0)
            return tap(*m_day.m_staminaGauge.potion);
        rest();
        // Getting up for every single point would only drop the tray again and again.
        while (m_day.running() && m_day.m_intMamaAction == ACTION_REST && m_mom.m_int_stamina < 3 * WorkingStamina &&
               !interrupted())
            m_driver.step();
    }

    bool interrupted() const { return m_day.eventUnderWay(); }

    void rest() {
        // Touches the button only when she is not in rest mode yet.
        if (!m_day.m_intRestMode && !isReacting(m_day.m_intMamaAction))
            tap(m_day.m_sprBtnRest);
    }

    void prepare() {
        if (isCooking(m_day.m_intMamaAction) && m_day.m_intDayTime == TIME_CLOSING)
            return rest();
        // Of equal stocks the first is taken. With 6, 2 and 4 in stock the lowest is 2, so the
        // skill is tried, and if it cannot be used the second food is cooked.
        const auto lowest = std::ranges::min_element(m_day.m_intFood);
        if (*lowest <= 2 && useSkill(SKILL_MAGIC_CIRCLE))
            return;
        if (*lowest < ComfortableStock && m_day.m_intDayTime != TIME_CLOSING && m_mom.m_int_stamina > m_mom.m_int_staminaMax / 2)
            return cookOnce(stationOf(static_cast<int>(lowest - m_day.m_intFood.begin())));
        if (m_mom.m_int_mental == m_mom.m_int_mentalMax && useSkill(SKILL_SPEEDY))
            return;
        rest();
    }

    // Each call makes at most one touch: into cook mode, then to COOK_SELECT, then to the station.
    // It waits for a change of stock only once she is at the station, so the caller has to come
    // back until the food is there.
    void cookOnce(int station) {
        if (!m_day.m_intCookMode)
            return tap(m_day.m_sprBtnCook);
        if (m_day.m_intBtnCookAll != COOK_SELECT)
            return tap(m_day.m_sprBtnCookSel);
        const FoodStock before = m_day.m_intFood;
        if (m_day.m_intMamaAction != ACTION_COOK0 + station)
            tap(*m_day.m_sprStation[station]);
        while (m_day.running() && isCooking(m_day.m_intMamaAction) && m_day.m_intFood == before && !interrupted())
            m_driver.step();
    }

    // Missing food is cooked before the tray is touched: with 3 ordered, 1 on the tray and 1 in
    // stock, 1 + 1 < 3 sends her to the station. A tray of the wrong kind, or with too much of
    // some food, is replaced by a new one. Then one piece is added per call, and the box is served
    // when nothing is lacking.
    void workOn(const Diner& diner) {
        const StuBoxfood& order = diner.charfood;
        const StuBoxfood& tray = m_day.m_stuBoxfood;
        bool trayFits = holdsBox(m_day.m_intMamaAction) && tray.boxWish == order.boxWish;
        std::optional<int> next;
        for (int food = FOOD_FILEFISH; food < FoodCount; ++food) {
            if (m_day.m_intFood[food] + tray.count(food) < order.count(food))
                return cookOnce(stationOf(food));
            trayFits = trayFits && tray.count(food) <= order.count(food);
            // Later foods overwrite earlier ones, so the last food that is lacking goes on the
            // tray first.
            if (tray.count(food) < order.count(food))
                next = food;
        }
        if (!trayFits)
            return order.boxWish == BOX_EAT_IN ? tap(EatInArea) : tap(TakeOutArea);
        if (next)
            return put(*next);
        m_driver.tap(diner.serveBox().centre());
    }

    void put(int food) {
        const int length = m_day.m_stuBoxfood.length;
        // Stock and tray together must stay the same while a piece moves: 4 + 1 before, 3 + 2
        // after.
        const int cooked = m_day.m_intFood[food] + m_day.m_stuBoxfood.count(food);
        const int escapes = m_day.m_intDadFail; // A runner who gets away takes food with him.
        switch (food) {
        case FOOD_DUMPLING: tap(DumplingArea); break;
        case FOOD_GIMMARI: tap(GimmariArea); break;
        case FOOD_SHRIMP: tap(ShrimpArea); break;
        default: tap(*m_day.m_sprFood[food]);
        }
        // Ends when the tray has changed or when she is no longer busy, so a touch that had no
        // effect does not hang here.
        while (m_day.running() && m_day.m_sprMama->busy() && m_day.m_stuBoxfood.length == length)
            m_driver.step();
        if (m_day.m_intDadFail == escapes && m_day.m_intFood[food] + m_day.m_stuBoxfood.count(food) != cooked)
            throw Failure(fmt::format("the stock of food {} and the tray do not add up", food));
    }

    Driver& m_driver;
    ViewBusinessGame& m_day;
    InfoMom& m_mom;
};

} // namespace

// Returns without a word when the scene is not a business day, unlike autoplay, which throws.
void keepStall(Driver& driver, double seconds) {
    const auto day = std::dynamic_pointer_cast<ViewBusinessGame>(director().scene());
    if (!day)
        return;
    StallKeeper keeper(driver, *day);
    for (const double end = driver.time() + seconds; driver.time() < end && day->inScene() && day->m_intView != VIEW_END;)
        keeper.act();
}

void autoplay(Driver& driver) {
    // During a switch the director may still give the old scene, so the new one is awaited first.
    driver.waitUntil([] { return !director().switching(); }, "the scene");
    const auto day = std::dynamic_pointer_cast<ViewBusinessGame>(director().scene());
    if (!day)
        throw Failure("no business day is running");

    StallKeeper keeper(driver, *day);
    // A reference, so that each round reads the present sum. Money less takings stays constant:
    // 1000 - 200 = 800, and after a sale of 50, 1050 - 250 = 800.
    const std::int64_t& purse = day->m_infoMom->m_long_Money;
    std::int64_t savings = purse - day->m_intDayMoney;
    for (const double start = driver.time(); day->m_intView != VIEW_END; keeper.act()) {
        if (driver.time() - start > LongestDay)
            throw Failure(fmt::format("the day does not end (mode {}, action {})", int{day->m_intView}, day->m_intMamaAction));
        // Only an empty purse may fall short of a loss.
        const std::int64_t before = std::exchange(savings, purse - day->m_intDayMoney);
        if (savings != before && purse > 0)
            throw Failure("the mother's money and the day's takings do not add up");
    }
    fmt::print(stderr, "autoplay: {} served, {} missed, {} fish cakes sold, takings {}\n", day->m_intSuccNum, day->m_intCheckMiss,
               day->m_intStickSell, day->m_intDayMoney);
}

} // namespace playtest
