#pragma once

#include "playtest/driver.h"

#include <functional>
#include <optional>
#include <string>

// Someone who finds her way in any language: she knows a button by a pattern such as "*gOk0.png", which also fits its twin.
class Player {
public:
    explicit Player(playtest::Driver& driver) : driver(driver) {}

    static bool sees(const std::string& pattern) { return find(pattern).has_value(); }
    void waitFor(const std::string& pattern);
    // Waits for the button, taps it, and gives its popup or page the time to open.
    void press(const std::string& pattern);
    void press(Point point);

    // Runs playtest's commands, and also `press PATTERN`, `press X Y`, `see PATTERN` and `stop NAME`.
    void play(const std::string& script);

    // From the launch, through the guest's warning, to the intro.
    void beginAsGuest();
    // From the intro's end to the start of the business tutorial, and from there back to the hub.
    void takeHubTutorial();
    void takeBusinessTutorial();
    // Closes whatever greets her in the hub, and brings out the menu.
    void reachMenu();

    playtest::Driver& driver;
    std::function<void(const std::string&)> onStop = [](const std::string&) {};

private:
    static std::optional<Rect> find(const std::string& pattern);
    void readOn(Point nextArrow, int pages, const std::string& stop);
};

// One run of the game, which fails the test if anything was missing.
void runGame(const playtest::Options& options, const std::function<void(Player&)>& play);
