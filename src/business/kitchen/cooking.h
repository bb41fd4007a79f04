#pragma once

#include "business/feature.h"
#include "business/kitchen/action_button.h"
#include "business/kitchen/foods.h"

namespace business {

enum CookChoice { COOK_ALL = 7, COOK_UNDECIDED = 10, COOK_SELECT = 11 };

// The four stations, and the cooking mode that the cook, cook-all and cook-select buttons drive.
struct Cooking : Feature<Cooking> {
    bool m_intCookMode = false;
    CookChoice m_intBtnCookAll = COOK_UNDECIDED;

    ActionButton m_sprBtnCook;
    ActionButton m_sprBtnCookAll;
    ActionButton m_sprBtnCookSel;
    std::array<SpritePtr, StationCount> m_sprStation;
    SpritePtr m_sprBox1;

    void buildCooking();

    // What the controls do, without their click. Cook-all and cook-select are for cooking mode only.
    void pressCook();
    void pressCookAll();
    void pressCookSelect();
    void touchStation(Point point); // does nothing outside cook-select
    void showCookChoices(bool shown);

    void finishCookingStep(int station);
    // Leaves cooking mode; what the mother does next is up to the caller.
    void stopCookCom();

private:
    void beginCook();
    void startCook();
    void selectCook(int station);
    void cookAt(int station);
    void celebrateFull(int station);
    void selectStopCook();
    void quitCooking();
    void silence();
    void idleStations();
    void showStationChoices(bool shown);

    std::array<SpritePtr, StationCount> m_sprStationT;
};

} // namespace business
