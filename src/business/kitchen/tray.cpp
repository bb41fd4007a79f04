/*
 * Moves food between the stock and the mother's box, and redraws the tray and the order sheet to
 * match. openBox sets the kind of box, putBoxfood starts a reach as an action of the mother, and
 * callbackPut books the food by reading it back from that action. takeOff and boxfoodBegan return
 * food to the stock, whereas clearTray empties the box without returning it. buildTray must run
 * before the rest.
 */
#include "business/kitchen/tray.h"

#include "business/view_business_game.h"

#include <fmt/format.h>

namespace business {
namespace {

// By food - 1.
constexpr Point RemoveButtonAt[TrayFoodCount] = {{935, 654}, {1098, 567}, {1269, 467}, {1338, 431}, {1407, 394}};
constexpr Point SheetIconAt[TrayFoodCount] = {{1608, 916}, {1605, 850}, {1609, 791}, {1611, 726}, {1608, 668}};
// By food class.
constexpr Point TrayAt[FoodClassCount] = {{927, 911}, {1084, 836}, {1294, 745}};

} // namespace

void Tray::buildTray() {
    // Button i serves food i + 1, since food 0, the fish cake, has no place here. The handler
    // keeps `this`, so the Tray must stay where it is for as long as the buttons can be pressed.
    for (int i = 0; i < TrayFoodCount; ++i)
        m_menuRemove[i] = scene().addMenu({.normal = "minus.png",
                                           .pressed = "minusAct.png",
                                           .at = RemoveButtonAt[i],
                                           .anchor = TopLeft,
                                           .z = 11,
                                           .scale = 1.1,
                                           .onPress = [this, i] { takeOff(i + 1); }});
    m_sprTray = scene().addSprite({.frame = trayFrame(BOX_EAT_IN, 0), .at = TrayAt[0], .anchor = TopLeft, .z = 13});
    buildOrderSheet();
}

void Tray::buildOrderSheet() {
    Node& root = scene();
    addCaptionedSprite(root, {.frame = "mOrdBg.png", .at = {1586, 646}, .z = 6},
                       {.text = lala::getString("F_BUSS_ORDER_SHEET"),
                        .size = 23,
                        .box = {163, 54},
                        .color = {255, 201, 117},
                        .outline = {2},
                        .lineSpacing = -4,
                        .at = {66, 356}});
    m_sprOrdWish = root.addSprite({.frame = "mOrdFood_wish.png", .at = {1762, 700}, .z = 6});
    m_sprOrdTakeout = root.addSprite({.frame = "mOrdFood_takeout.png", .at = {1756, 856}, .z = 6});
    for (int i = 0; i < TrayFoodCount; ++i) {
        m_sprOrdFood[i] = root.addSprite({.frame = fmt::format("mOrdFood_act{}.png", i + 1), .at = SheetIconAt[i], .z = 6});
        // The counts stand 62 apart, from 931 for the filefish to 931 - 62 * 4 = 683 for the
        // shrimp.
        m_lbOrdNum[i] = root.addLabel(
            {.koreanFont = FontBatang, .size = 30, .color = Black, .at = {1733, 931 - 62 * i}, .anchor = BottomRight, .z = 6});
    }
    mOrdInit();
}

void Tray::openBox(Box box) {
    if (!scene().canAfford(OpenBoxCost))
        return;
    scene().stopAction();
    m_stuBoxfood.boxWish = box;
    scene().mamaAction(boxAction(box));
    // Paid last, since paying can exhaust the mother and opening the box must not replace that
    // action.
    scene().payStamina(OpenBoxCost);
}

void Tray::putBoxfood(int food) {
    if (scene().m_intFood[food] < 1)
        return scene().showDesa(food == FOOD_TTEOKBOKKI ? Desa::NoTteokbokki : Desa::NoTrayFood);
    if (!scene().canAfford(PutCost))
        return;
    scene().highlightFood(food);
    // Stock and box are still unchanged here. The action carries the food: gimmari into a take-out
    // pack is 12 + 4 = 16, from which foodOf gets 4 again.
    scene().mamaAction(boxAction(m_stuBoxfood.boxWish, food));
}

void Tray::callbackPut() {
    // A sale in mid-reach has taken the box away.
    const int food = foodOf(scene().m_intMamaAction);
    // The food is 0 both when the action holds no box and when a box is open with no reach under
    // way, so neither books anything.
    if (!scene().atWork() || food == 0)
        return;
    m_stuBoxfood.add(food);
    scene().changeFood(food, -1);
    // Taking a food off in mid-reach has stopped the picture that would have shown this one arrive.
    if (!m_sprTray->busy())
        putDraw();
    mOrdDraw();
    // Box, stock and sheet already agree by now, should the payment exhaust the mother.
    scene().payStamina(PutCost);
}

void Tray::takeOff(int food) {
    if (!scene().atWork())
        return;
    playEffect(sfx::TakeFood);
    // Keeps the counts from going below zero; a press for a food that is not in the box makes only
    // the sound.
    if (m_stuBoxfood.count(food) < 1)
        return;
    m_stuBoxfood.add(food, -1);
    scene().changeFood(food, 1);
    putDraw();
    mOrdDraw();
}

void Tray::boxfoodBegan() {
    // Has to come before clearTray, which wipes the counts used here. Foods that are not in the
    // box add 0.
    for (int food = FOOD_FILEFISH; food < FoodCount; ++food)
        scene().changeFood(food, m_stuBoxfood.count(food));
    clearTray();
}

void Tray::clearTray() {
    // This also sets the box back to BOX_EAT_IN, so a take-out box must be chosen after clearing,
    // not before.
    m_stuBoxfood = {};
    putDraw();
    mOrdInit();
}

void Tray::placeTray(int food) {
    // Dumpling, gimmari and shrimp share the third place, because they share a class.
    m_sprTray->setPosition(TrayAt[classOf(food)]);
}

void Tray::enableRemoveButtons(bool enabled) {
    for (const MenuPtr& button : m_menuRemove)
        button->setEnabled(enabled);
}

void Tray::putDraw() {
    m_sprTray->stopActions();
    m_sprTray->setFrame(trayFrame(m_stuBoxfood.boxWish, m_stuBoxfood.length));
}

// The box's mark appears only with the first food.
void Tray::mOrdInit() {
    mOrdDraw();
    // The hiding must follow mOrdDraw, which shows the mark of whichever box is set, even an empty
    // one.
    m_sprOrdWish->hide();
    m_sprOrdTakeout->hide();
}

void Tray::mOrdDraw() {
    m_sprOrdWish->setVisible(m_stuBoxfood.boxWish == BOX_EAT_IN);
    m_sprOrdTakeout->setVisible(m_stuBoxfood.boxWish == BOX_TAKE_OUT);
    // A food with none in the box loses its icon, while its number reads 0.
    for (int i = 0; i < TrayFoodCount; ++i) {
        m_sprOrdFood[i]->setVisible(m_stuBoxfood.foodNum[i] > 0);
        m_lbOrdNum[i]->setText(std::to_string(m_stuBoxfood.foodNum[i]));
    }
}

} // namespace business
