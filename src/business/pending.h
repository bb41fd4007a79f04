/*
 * Answers calls to features with fixed, neutral results: the queries return 0 or false, and most
 * of the rest do nothing. No call changes any state here, m_intAdShow included.
 */
#pragma once

#include "engine/geometry.h"

#include <functional>

namespace business {

class Visitor;

// The calls into the cards, the events, the results, the tutorial and the popups, until those features arrive.
struct Pending {
    int m_intAdShow = 0;

    int buffStar(int /*kind*/) const { return 0; }
    void drawKeepBuff(int, int, int) {}
    void startBuff4(int) {}
    void startBuffSound(int, int, int) {}
    void startEffILLBuff(int, int) {}
    void startItemSkill(int, int, int) {}
    // The callback must still run, because the caller's work continues in it. It runs before
    // playCutIn returns, so the caller has to be ready for it by then, and an empty function would
    // throw std::bad_function_call.
    void playCutIn(int, int, std::function<void()> onEnd) { onEnd(); }
    void playSaleBonus(const Visitor&) {}
    void initILLBuff() {}
    void initItemSkill() {}
    void initSpecial() {}
    void crackInit() {}
    void thiefgame() {}
    void dadGame() {}
    void crackStart() {}
    bool troubleRunning() const { return false; }
    void tickCrackdown() {}
    void grabKnife(Point) {}
    void dragKnife(Point) {}
    void releaseKnife() {}
    bool tapRunner(Point) { return false; }
    void pickProduct(Point) {}
    void dragProduct(Point) {}
    void dropProduct() {}
    void endBusiness() {}
    void initBrief() {}
    void touchBrief(Point) {}
    void initCustomer() {}
    void touchCustomer(Point) {}
    void initEnv() {}
    void touchEnv(Point) {}
    void initExitQ() {}
    void initTuto() {}
    void playTuto() {}
    void touchTuto(Point) {}
};

} // namespace business
