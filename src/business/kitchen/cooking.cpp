/*
 * Runs the cooking mode: the buttons choose cook-all or cook-select, cookAt starts one step as an
 * action of the mother, and finishCookingStep books the food and decides whether another step
 * follows. m_intCookMode tells that the mode is on, m_intBtnCookAll which of the two ways was
 * chosen. Leaving goes through stopCookCom, which puts buttons, overlays, stations and sound back.
 * buildCooking has to run first, since the other methods use its sprites.
 */
#include "business/kitchen/cooking.h"

#include "business/view_business_game.h"

#include <fmt/format.h>

namespace business {
namespace {

struct Station {
    const char* idleFrame;
    Point at;
    Point overlayAt;
    int sound;
};

// Indexed by the station number that stationOf gives, so the order is fish cake, filefish,
// tteokbokki, fryer.
constexpr Station Stations[StationCount] = {
    {"mom_ready0_0.png", {899, 722}, {892, 726}, sfx::Cook1},
    {"mom_ready1_0.png", {984, 687}, {980, 691}, sfx::Cook2},
    {"mom_ready2_0.png", {1102, 623}, {1098, 627}, sfx::Cook3b},
    {"mom_ready3_1.png", {1343, 515}, {1339, 519}, sfx::Cook4},
};

LabelSpec choiceCaption(const char* key, float size) {
    return {.text = lala::getString(key), .size = size, .box = {97, 76}, .color = {248, 236, 213}};
}

} // namespace

void Cooking::buildCooking() {
    Node& root = scene();
    m_sprBtnCook = {root,
                    "ui_btn_cook",
                    {1678, 578},
                    {.text = lala::getString("F_BUSS_COOK"), .size = 29, .box = {135, 118}, .at = {107, 0}}};
    m_sprBtnCookAll = {root, "ui_btnCookAll", {1340, 90}, choiceCaption("F_BUSS_COOK_ALL", 23)};
    m_sprBtnCookSel = {root, "ui_btnCookSel", {1448, 90}, choiceCaption("F_BUSS_COOK_SEL", 20)};
    showCookChoices(false);

    for (int i = 0; i < StationCount; ++i)
        m_sprStation[i] = root.addSprite({.frame = Stations[i].idleFrame, .at = Stations[i].at, .anchor = TopLeft, .z = 6});
    root.addSprite({.frame = "box0.png", .at = {1254, 571}, .anchor = TopLeft, .z = 6});
    m_sprBox1 = root.addSprite({.frame = "box1.png", .at = {1300, 558}, .anchor = TopLeft, .z = 6});
    for (int i = 0; i < StationCount; ++i)
        m_sprStationT[i] = root.addSprite({.frame = fmt::format("mom_readyT{}.png", i),
                                           .at = Stations[i].overlayAt,
                                           .anchor = TopLeft,
                                           .z = 6,
                                           .visible = false});
}

void Cooking::pressCook() {
    if (m_intCookMode)
        quitCooking();
    else
        beginCook();
}

// Pressing the choice that is already on leaves cooking mode altogether. Coming from cook-select,
// the step under way is dropped before the round begins.
void Cooking::pressCookAll() {
    if (m_intBtnCookAll == COOK_ALL)
        return quitCooking();
    if (m_intBtnCookAll == COOK_SELECT) {
        selectStopCook();
        m_sprBtnCookSel.reset();
    }
    startCook();
}

void Cooking::pressCookSelect() {
    if (m_intBtnCookAll == COOK_SELECT)
        return quitCooking();
    if (m_intBtnCookAll == COOK_ALL) {
        selectStopCook();
        m_sprBtnCookAll.reset();
    }
    // Nothing cooks yet: touchStation acts only once this choice is set, and the overlays show
    // that a station is awaited.
    m_intBtnCookAll = COOK_SELECT;
    m_sprBtnCookSel.press();
    showStationChoices(true);
}

void Cooking::touchStation(Point point) {
    if (m_intBtnCookAll != COOK_SELECT)
        return;
    // The first hit wins, so the lower station number gets a touch where two sprites overlap.
    for (int station = 0; station < StationCount; ++station)
        if (m_sprStation[station]->hit(point))
            return selectCook(station);
}

// Food in a half-filled box goes back into the stock before the mode goes on. The mother then
// stands idle until a choice button is pressed.
void Cooking::beginCook() {
    scene().boxfoodBegan();
    scene().mamaAction(ACTION_NOR);
    scene().leaveRest();
    m_intCookMode = true;
    m_sprBtnCook.press();
    m_sprBtnCookAll.reset();
    m_sprBtnCookSel.reset();
    showCookChoices(true);
}

void Cooking::startCook() {
    // With no previous station the search starts at station 0. If the fish cake is at 10 and the
    // filefish at 8, it gives station 1.
    const std::optional<int> station = nextStation(scene().m_intFood);
    if (!station) {
        scene().showDesa(Desa::FoodFull);
        return quitCooking();
    }
    if (!scene().canAfford(CookCost))
        return;
    m_intBtnCookAll = COOK_ALL;
    m_sprBtnCookAll.press();
    cookAt(*station);
}

void Cooking::selectCook(int station) {
    if (stationFull(scene().m_intFood, station))
        scene().showDesa(Desa::FoodFull);
    else if (scene().canAfford(CookCost))
        cookAt(station);
}

void Cooking::cookAt(int station) {
    // The stations are idled before the new action is set; done afterwards, this would stop an
    // animation which that action had started at the station.
    idleStations();
    showStationChoices(false);
    scene().mamaAction(ACTION_COOK0 + station);
    playEffect(Stations[station].sound);
}

void Cooking::finishCookingStep(int station) {
    if (!scene().atWork())
        return;
    // A station fills all its foods at once: a step at the fryer adds one dumpling, one gimmari
    // and one shrimp for a single CookCost. A food already at FullStock stays there.
    for (int food = 0; food < FoodCount; ++food)
        if (stationOf(food) == station)
            scene().changeFood(food, 1);
    idleStations();
    scene().payStamina(CookCost);
    // Exhaustion has already left cooking mode.
    if (!m_intCookMode)
        return;

    const bool full = stationFull(scene().m_intFood, station);
    if (full)
        celebrateFull(station);
    // Cook-all moves on, cook-select repeats its station until that is full. After station 1 with
    // station 2 full, nextStation tries 2 and then returns 3; it comes back to 1 only if the other
    // three are full. An empty `next` ends the mode.
    std::optional<int> next;
    if (m_intBtnCookAll == COOK_ALL)
        next = nextStation(scene().m_intFood, station);
    else if (!full)
        next = station;

    if (next && scene().canAfford(CookCost))
        cookAt(*next);
    else
        quitCooking();
}

void Cooking::celebrateFull(int station) {
    scene().flashFullStation(station);
    silence();
    playEffect(sfx::FoodDone);
}

// Between cook-all and cook-select.
void Cooking::selectStopCook() {
    // The mode and the two choice buttons stay as they are; the caller resets the button it is
    // leaving.
    scene().mamaAction(ACTION_NOR);
    idleStations();
    silence();
}

void Cooking::quitCooking() {
    scene().mamaAction(ACTION_NOR);
    stopCookCom();
}

void Cooking::stopCookCom() {
    // Read before the flag is cleared, so that the button plays its release only if it was down.
    // The rest may run with the mode already off.
    if (m_intCookMode)
        m_sprBtnCook.release();
    m_intCookMode = false;
    m_intBtnCookAll = COOK_UNDECIDED;
    // The choice buttons are only hidden here; beginCook resets them before showing them again.
    showCookChoices(false);
    showStationChoices(false);
    idleStations();
    silence();
}

void Cooking::silence() {
    scene().m_DataCommon->stopEff1(sfx::KeptCooking);
}

void Cooking::idleStations() {
    for (int station = 0; station < StationCount; ++station) {
        m_sprStation[station]->stopActions();
        m_sprStation[station]->setFrame(Stations[station].idleFrame);
    }
}

void Cooking::showCookChoices(bool shown) {
    m_sprBtnCookAll.setVisible(shown);
    m_sprBtnCookSel.setVisible(shown);
}

void Cooking::showStationChoices(bool shown) {
    for (const SpritePtr& overlay : m_sprStationT)
        overlay->setVisible(shown);
}

} // namespace business
