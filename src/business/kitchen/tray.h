#pragma once

#include "business/feature.h"
#include "business/kitchen/foods.h"

namespace business {

// The box that the mother is filling, and the order sheet that mirrors it. What lies in it has left the stock.
struct Tray : Feature<Tray> {
    StuBoxfood m_stuBoxfood;
    SpritePtr m_sprTray;

    void buildTray();
    void openBox(Box box);
    // Starts putting a food into the open box; callbackPut books it.
    void putBoxfood(int food);
    void callbackPut();
    // Empties the tray and clears the sheet: back into the stock, or over the counter.
    void boxfoodBegan();
    void clearTray();
    void placeTray(int food);
    void enableRemoveButtons(bool enabled);

private:
    void buildOrderSheet();
    void takeOff(int food);
    void putDraw();
    void mOrdInit();
    void mOrdDraw();

    std::array<MenuPtr, TrayFoodCount> m_menuRemove;
    SpritePtr m_sprOrdWish;
    SpritePtr m_sprOrdTakeout;
    std::array<SpritePtr, TrayFoodCount> m_sprOrdFood;
    std::array<LabelPtr, TrayFoodCount> m_lbOrdNum;
};

} // namespace business
