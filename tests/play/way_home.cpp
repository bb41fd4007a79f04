/*
 * Finds a way to the hub's menu, and through a business day, without a fixed route. Both trips are
 * loops that look at the running scene's state before each small move. A move keeps the stall
 * during a day; elsewhere it taps a picture that leads out, or does something at random when that
 * fails.
 */
#include "play/way_home.h"

#include "business/view_business_game.h"
#include "hub/view_menu_ready.h"
#include "playtest/players.h"

#include <fmt/format.h>

using namespace playtest;

namespace {

constexpr int MovesBeforeLost = 40, MostMoves = 3000;
// Parts of the names of the pictures that lead on or out.
constexpr std::array WayOutNames{"Close",   "Exit",     "skip", "Cancel",      "Ok",
                                 "envBack", "BackMain", "Skip", "titleMTouch", "tmGuestNor1"};

// Null for another kind of scene and also during a switch, so one test of the pointer covers both.
template <typename Kind>
Kind* running() {
    return director().switching() ? nullptr : dynamic_cast<Kind*>(director().scene().get());
}

bool atHubMenu() {
    const auto* hub = running<hub::ViewMenuReady>();
    return hub && hub->m_intStateM == hub::M_V_MENU && hub->m_DataCommon->m_intTuto != 0 && !hub->quitPopupShown() &&
           !hub->dailyBoardShown() && !hub->itemNoticeShown();
}

bool atWork() {
    using namespace business;
    const auto* day = running<ViewBusinessGame>();
    constexpr std::array Working{VIEW_LOADING, VIEW_START, VIEW_CRACK, VIEW_CUTIN, VIEW_BRIEF1, VIEW_BRIEF2};
    // The option pause doesn't count as work, so move() looks for a way out of it instead of
    // keeping the stall.
    return day && std::ranges::count(Working, day->m_intView) > 0 && day->m_intPauseKind != PAUSE_OPTION;
}

std::string describeScreen() {
    std::string frames;
    for (const Shown& sprite : lookAtScreen().sprites)
        frames += " " + sprite.name;
    return frames;
}

} // namespace

void WayHome::reachHub() {
    moveUntil(atHubMenu, "the hub");
}

void WayHome::playDay() {
    for (int tries = 0; m_driver.scene() != G_BUSINESS_GAME; ++tries) {
        if (tries == MovesBeforeLost)
            throw Failure("no day can be started from" + describeScreen());
        reachHub();
        const auto start = findSprite(localFrame("menuStartN.png"));
        // Every fourth try also taps a way out, even with the start button in sight, in case that
        // button alone leads nowhere.
        if (!start || tries % 4 == 3)
            tapWayOut();
        m_monkey.tapSafely(start ? start->centre() : ScreenCentre); // A tap on the street brings the menu back.
        m_driver.wait(1);
    }
    const auto ended = [] {
        const auto* day = running<business::ViewBusinessGame>();
        return day && day->m_intView == business::VIEW_END;
    };
    moveUntil(ended, "the end of the day");
    reachHub();
}

void WayHome::moveUntil(const std::function<bool()>& arrived, const std::string& goal) {
    for (int moves = 0; !arrived(); ++moves) {
        if (moves == MostMoves)
            throw Failure(fmt::format("no way to {} from scene {}:{}", goal, m_driver.scene(), describeScreen()));
        move(moves > MovesBeforeLost);
    }
}

void WayHome::move(bool lost) {
    if (const auto* scene = running<GameScene>(); scene && scene->quitPopupShown())
        m_driver.pressBack();
    // Comes before the ways out, since a button with "Exit" in its name fits them during a day too
    // and would lead out of it.
    if (atWork())
        return keepStall(m_driver, 2);
    if (director().input().focus())
        m_driver.type("Mom");
    // Once lost, after more than 40 moves, she skips the way out about half the time, which breaks
    // a circle of the same few buttons. The random act is also the fallback when no way out is
    // found or tapSafely() gives false.
    if ((lost && m_random() % 2 == 0) || !tapWayOut())
        m_monkey.act();
    m_driver.wait(0.3);
}

bool WayHome::tapWayOut() {
    const Screen screen = lookAtScreen();
    std::vector<Point> ways;
    for (const auto* list : {&screen.sprites, &screen.transparentSprites})
        for (const Shown& sprite : *list)
            if (std::ranges::any_of(WayOutNames, [&](const char* part) { return sprite.name.find(part) != std::string::npos; }))
                ways.push_back(sprite.box.centre());
    return !ways.empty() && m_monkey.tapSafely(ways[m_random() % ways.size()]);
}
