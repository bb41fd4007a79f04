/*
 * Plays through the game by what the screen shows: it waits for a picture, taps it and lets the
 * scene settle. Scripts and the longer journeys share the same press and waitFor, and onStop is
 * told the name of a place before the tap that leaves it. The journeys depend on order: the hub
 * tutorial ends in scene 6, where the business tutorial starts, and that one ends in scene 5,
 * where reachMenu can clear the greetings. runGame owns the driver for one such run and turns a
 * Failure into a failed test.
 */
#include "play/player.h"

#include "core/scene_ids.h"
#include "playtest/commands.h"
#include "playtest/screen.h"
#include "playtest/words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fnmatch.h>
#include <ranges>
#include <sstream>

namespace {
constexpr double SettleSeconds = 0.6;
}

// Solid sprites are searched before transparent ones, and the last in a list wins. Patterns are
// shell globs, so "*gOk0.png" finds both "gOk0.png" and "f_gOk0.png"; without flags the star also
// matches slashes.
std::optional<Rect> Player::find(const std::string& pattern) {
    const playtest::Screen screen = playtest::lookAtScreen();
    for (const auto* sprites : {&screen.sprites, &screen.transparentSprites})
        for (const playtest::Shown& sprite : *sprites | std::views::reverse)
            if (fnmatch(pattern.c_str(), sprite.name.c_str(), 0) == 0)
                return sprite.box;
    return std::nullopt;
}

void Player::waitFor(const std::string& pattern) {
    driver.waitUntil([&] { return sees(pattern); }, pattern);
}

void Player::press(const std::string& pattern) {
    waitFor(pattern);
    // Read without a check, which relies on waitFor returning only once the pattern shows.
    press(find(pattern)->centre());
}

void Player::press(Point point) {
    driver.tap(point);
    driver.wait(SettleSeconds);
}

void Player::play(const std::string& script) {
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        try {
            playtest::Words words(line);
            // "press 960 180" taps a point, "press *gOk0.png" waits for a picture. Lines with
            // other first words go whole to playtest's commands.
            if (words.accept("press"))
                words.nextIsNumber() ? press(words.point()) : press(words.text());
            else if (words.accept("see"))
                waitFor(words.text());
            else if (words.accept("stop"))
                onStop(words.text());
            else
                playtest::execute(driver, line);
        } catch (const playtest::Failure& failure) {
            // Puts the script's line before the reason, since the reason alone would not tell
            // which step failed.
            throw playtest::Failure(line + ": " + failure.what());
        }
    }
}

void Player::readOn(Point nextArrow, int pages, const std::string& stop) {
    for (int page = 0; page < pages; ++page) {
        // Comes before the tap, so the page is still on the screen.
        onStop(stop);
        press(nextArrow);
    }
}

void Player::beginAsGuest() {
    play(R"(launch
            until scene 2
            wait 2
            stop title
            press 960 180
            see tmLoginT.png
            stop sign-in
            press *tmGuestNor1.png
            stop guest-warning
            press *gOk0.png
            see inBg1.png)");
}

void Player::takeHubTutorial() {
    const auto readCat = [this](int pages) {
        for (int page = 0; page < pages; ++page) {
            onStop("hub-tutorial");
            // The brackets match one digit, whichever of the numbered arrows is showing.
            press("*tutoNextb[0-9].png");
        }
    };
    play(R"(see tutoCatb1.png
            wait 0.5)");
    // 6, 2, 23 and 1 make 32 taps, and the start button is the next. A page added to the tour has
    // to be counted here.
    readCat(6);
    readOn({960, 700}, 2, "hub-tutorial");
    readCat(23);
    readOn({960, 700}, 1, "hub-tutorial");
    play(R"(press *menuStartN.png
            until scene 6)");
}

void Player::takeBusinessTutorial() {
    // Places to tap, as the tutorial's arrow moves about. read also serves for the game's own
    // buttons, such as CookButton, because it is just a stop and a tap per page.
    constexpr Point Left{954, 184}, Middle{1400, 86}, Right{1863, 52}, CookButton{1800, 520};
    const auto read = [this](Point nextArrow, int pages) { readOn(nextArrow, pages, "business-tutorial"); };
    play(R"(see res/New/skipNor.png
            wait 0.5)");
    read(Left, 1);
    read(CookButton, 1);
    read(Left, 4);
    read({300, 800}, 1);

    read(CookButton, 1);
    read({1390, 52}, 1); // Cook everything.
    waitFor("in_ch1_5.png");
    read(Left, 1);

    waitFor("tutoSelOrder.png");
    driver.wait(0.5);
    read(Right, 3);
    // Tapped in this order, with half a second on top of the settling time after each.
    for (const Point plateFoodAndCustomer : {Point{1385, 493}, {1010, 486}, {1300, 310}, {1045, 150}}) {
        read(plateFoodAndCustomer, 1);
        driver.wait(0.5);
    }
    read(Right, 1);
    read(Left, 6);

    read(Right, 2);
    driver.wait(2);
    read(Right, 1);
    play(R"(press calculatorN.png
            stop business-tutorial
            press 1600 430
            press 1840 160)");
    read(Right, 1);
    read(Middle, 2);

    // One stroke 180 to the left and one back, after which the thief must be seen to fail.
    play(R"(see thiefKnife.png
            wait 2
            stop business-tutorial
            drag 1480 920 1300 920 0.2
            drag 1300 920 1480 920 0.2
            see thiefFail1.png)");
    read(Middle, 2);

    play(R"(wait 6
            see dad_A0.png
            stop business-tutorial
            press dad_A0.png)");
    read(Middle, 2);

    play(R"(see crackDGBar.png
            wait 0.5)");
    read(Middle, 8);
    play("until scene 5");
}

// Closes whatever greetings are due, in no fixed number, until the menu can be seen with none over
// it.
void Player::reachMenu() {
    // From the front: the attendance board, the news, the new-item notice and the briefing.
    static const std::string CloseButtons[]{"dailyExitNor.png", "*gOk0.png", "mainNoticeItemClose1.png", "mainSetCloseTou.png"};
    driver.waitUntil([this] { return driver.scene() == G_MENU_READY; }, "the hub");
    driver.wait(SettleSeconds);
    for (int tries = 0; tries < 30; ++tries) {
        // Takes the first button in the list that shows, so the front popup goes first; a tap on a
        // covered one would be lost. The menu is only looked for when no close button is left.
        if (const auto* button = std::ranges::find_if(CloseButtons, sees); button != std::end(CloseButtons)) {
            // The attendance board, first in the list, is closed without a stop.
            if (button != CloseButtons)
                onStop("greeting");
            press(*button);
        } else if (sees("menuOptionN.png")) {
            return;
        } else {
            press(ScreenCentre);
        }
    }
    throw playtest::Failure("the hub's menu cannot be reached");
}

void runGame(const playtest::Options& options, const std::function<void(Player&)>& play) {
    playtest::Driver driver(options);
    Player player(driver);
    try {
        play(player);
    } catch (const playtest::Failure& failure) {
        // Called before anything else moves the game on, so the screen is still the one that
        // failed.
        player.onStop("failure");
        ADD_FAILURE() << failure.what();
    }
    // Reached after a failure too, so missing things are reported beside it.
    driver.collectMissing();
    EXPECT_EQ(driver.missing(), std::vector<std::string>{});
}
