#pragma once

#include "playtest/monkey.h"

// A player who looks for the way on from any screen, by touches and the back key only.
// She throws playtest::Failure at a dead end.
class WayHome {
public:
    explicit WayHome(playtest::Driver& driver) : m_driver(driver), m_monkey(driver) {}

    // To the hub's menu with nothing open. A business day on the way is played to its end.
    void reachHub();
    // From there through a business day and its results, and back.
    void playDay();

private:
    void moveUntil(const std::function<bool()>& arrived, const std::string& goal);
    void move(bool lost);
    bool tapWayOut();

    playtest::Driver& m_driver;
    playtest::Monkey m_monkey;
    std::mt19937 m_random;
};
