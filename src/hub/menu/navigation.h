/*
 * Names the menu's buttons by tag and takes their presses through callbackUi, which decides
 * whether a press counts before follow acts on it.
 */
#pragma once

#include "hub/feature.h"

namespace hub {

enum class MenuTag {
    SkipEntry = 1,
    Ranking = 10,
    Mother = 11,
    MoreCourage = 12,
    MoreMoney = 13,
    MoreHappiness = 14,
    PostBox = 15,
    Settings = 16,
    CatGame = 17,
    Attendance = 18,
    Regulars = 20,
    Storage = 21,
    ItemShop = 22,
    PointShop = 23,
    BusinessInfo = 24,
    Missions = 25,
    Collection = 26,
    Start = 27,
    Challenges = 28,
};

// Where each button of the menu leads.
struct Navigation : Feature<Navigation> {
    void callbackUi(MenuTag tag);

private:
    // Does not look at the hub's state itself, so call it only through callbackUi.
    void follow(MenuTag tag);
    void initEnv();
    void callbackEnv();
};

} // namespace hub
