#pragma once

#include "business/feature.h"

namespace business {

// From the ready overlay to the first tick, and the way back to the hub.
struct Loading : Feature<Loading> {
    int m_intAniRating = 0; // the grade at entry, which sets the pace of the animations
    int m_intStartPop = 0;
    std::int64_t m_startMoney = 0;
    bool m_loaded = false; // everything that a touch may use has been built

    void beginLoading();
    // The street's pictures are decoded again ahead of its coming back from under something that covered it a while.
    void hurryStreet();
    // Around an advertisement: the menus, the frame loop and the sound.
    void pauseMenu();
    void resumeMenu();
    void exitBusinness();

private:
    void createFile();
    void startDay();
    void showOpeningBanner();
    void startNumber2();
    void initData();
    void offerInterstitial();
    void callbackInterstitial();
    void initDraw();
    void finishLoading();
    void startNumber1();
};

} // namespace business
