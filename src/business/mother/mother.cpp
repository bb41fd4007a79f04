/*
 * Turns an action number into the mother's pose, frame and animation, and shows the faces that
 * take her over when a cost hits. mamaAction records the number in m_intMamaAction and hands
 * cooking and box filling to their starters, whose animations end in a call back into the scene.
 * Costs arrive through payStamina and payMental, which can lead to showFace; endFace later puts
 * her back at ACTION_NOR. Each pose stops what m_sprMama is running, so an interrupted animation
 * does not reach its closing call.
 */
#include "business/mother/mother.h"

#include "business/held_frames.h"
#include "business/view_business_game.h"

namespace business {
namespace {

struct Stance {
    Point anchor;
    Point at;
};

constexpr Stance Standing{TopRight, {1371, 839}};
constexpr Stance Cooks[StationCount] = {
    {TopLeft, {955, 956}}, {TopRight, {1247, 898}}, {BottomRight, {1363, 566}}, {TopLeft, {1389, 745}}};
constexpr Point PutsAt[FoodClassCount] = {{920, 911}, {1090, 836}, {1294, 745}};
constexpr Point RestsAt{1343, 879};
constexpr Point OpensBoxAt{1233, 835};
constexpr Point ExhaustedAt{1186, 895};
constexpr Point ShakenAt{1164, 907};
constexpr Point ShoutAt{1226, 839};

} // namespace

void Mother::buildMother() {
    Node& root = scene();
    m_sprMama = root.addSprite({.frame = "mom_nor.png", .at = Standing.at, .anchor = Standing.anchor, .z = 12});
    m_sprMamaEx = root.addSprite({.frame = "mamaEx0.png", .at = ShakenAt, .anchor = TopLeft, .z = 14, .opacity = 0});
    m_sprMamaEx2 = root.addSprite({.frame = "mamaEx20.png", .at = ShakenAt, .anchor = TopLeft, .z = 14, .opacity = 0});
    m_sprMamaDadEx = root.addSprite({.frame = "mamaDadEx0.png", .at = {1202, 750}, .z = 14, .opacity = 0});
    // The Korean shout is a picture and the other languages get a text label, so the member is a
    // plain NodePtr and shoutAfterRunner has to ask isKorean again before it animates frames.
    if (isKorean())
        m_sprMamaDadT = root.addSprite({.frame = "mamaDadT0.png", .at = ShoutAt, .z = 14, .opacity = 0});
    else
        m_sprMamaDadT = root.addLabel({.text = lala::getString("F_DAD_T0"),
                                       .size = 24,
                                       .box = {136, 39},
                                       .color = {255, 245, 250},
                                       .outline = {1},
                                       .at = ShoutAt,
                                       .z = 14,
                                       .opacity = 0});
    scene().pauseWithMother({m_sprMama});
    scene().pauseWithBusiness({m_sprMamaEx, m_sprMamaEx2, m_sprMamaDadEx, m_sprMamaDadT});
}

// Read afresh for each animation as it is built, so a speed skill that starts or ends midway
// changes the next action, not the running one.
Pace Mother::pace() const {
    return {.infinity = scene().m_intAniRating == RATING_INFINITY_S, .speedy = scene().m_intSkillT};
}

void Mother::pose(Point anchor, Point at) {
    m_sprMama->stopActions();
    m_sprMama->setAnchor(anchor);
    m_sprMama->setPosition(at);
}

// The food test has to come before holdsBox, which is also true of an action that puts food into a
// box; in the other order she would open a box and no food would go in.
void Mother::mamaAction(int action) {
    m_intMamaAction = action;
    if (isCooking(action)) {
        startCooking(action - ACTION_COOK0);
    } else if (foodOf(action) != 0) {
        startPutting(boxOf(action), foodOf(action));
    } else if (holdsBox(action)) {
        pose(TopLeft, OpensBoxAt);
        m_sprMama->setFrame(boxOf(action) == BOX_EAT_IN ? "mom_nor1.png" : "mom_nor2.png");
        scene().placeReactions(0, OpensBoxAt);
    } else if (action == ACTION_REST) {
        pose(TopLeft, RestsAt);
        m_sprMama->run(restLoop());
    } else {
        pose(Standing.anchor, Standing.at);
        m_sprMama->setFrame("mom_nor.png");
    }
}

void Mother::startCooking(int station) {
    pose(Cooks[station].anchor, Cooks[station].at);
    m_sprMama->run(sequence(motherCooking(station, pace()), call([this, station] { scene().finishCookingStep(station); })));
    scene().m_sprStation[station]->restart(stationCooking(station, pace()));
}

void Mother::startPutting(Box box, int food) {
    pose(TopLeft, PutsAt[classOf(food)]);
    m_sprMama->run(motherPutting(box, food, pace(), [this] { scene().callbackPut(); }));
    scene().placeTray(food);
    scene().m_sprTray->restart(trayFilling(box, food, scene().m_stuBoxfood.length, pace()));
    // Her position is read after pose has set it with a TopLeft anchor, because placeReactions
    // measures its offsets from that corner.
    scene().placeReactions(stationOf(food), m_sprMama->position());
}

void Mother::stopAction() {
    scene().boxfoodBegan();
    scene().stopCookCom();
    scene().dismissMagicCircle();
    scene().leaveRest();
}

bool Mother::canAfford(int stamina) {
    if (mom().staminaCheck(stamina) == 1)
        return true;
    scene().showDesa(Desa::NoStamina);
    return false;
}

void Mother::payStamina(int cost) {
    scene().staminaBarMinus(bookedStamina(cost, mom().m_intGameRating));
    if (mom().m_int_stamina > 0)
        return;
    showFace(ACTION_HP0, "mamaHp0.png", ExhaustedAt);
    m_sprMama->run(sequence(animate(heldEach("mamaHp{}.png", 0, 5, 2), 0.1), call([this] { endFace(ACTION_HP0); })));
    scene().showDesa(Desa::NoStamina);
}

// What is left of her mental is not looked at here: each call shows a face, and the caller picks
// which.
void Mother::payMental(int cost, mama face) {
    scene().mentalBarMinus(cost);
    scene().removeReactions();
    if (face == ACTION_DAD)
        return shoutAfterRunner();
    showFace(ACTION_MP0, "mamaMp0.png", ShakenAt);
    m_sprMamaEx->restart(flash(animate(numbered("mamaEx{}.png", 0, 3), 0.1, 3)));
    // The end hangs on this overlay because her own sprite holds a still frame here. A later pose
    // therefore does not stop it, and endFace has to check whether the face is still current.
    m_sprMamaEx2->restart(sequence(delay(0.3), fadeIn(0.1), animate(numbered("mamaEx2{}.png", 0, 2), 0.2), fadeOut(0.01),
                                   call([this] { endFace(ACTION_MP0); })));
}

void Mother::shoutAfterRunner() {
    showFace(ACTION_DAD, "mamaDad0.png", ShakenAt);
    m_sprMama->run(sequence(animate(numbered("mamaDad{}.png", 0, 2), 0.2), call([this] { endFace(ACTION_DAD); })));
    m_sprMamaDadEx->restart(flash(animate(numbered("mamaDadEx{}.png", 0, 1), 0.1, 2)));
    // Three beats of the first picture and one of the second at 0.1 make 0.4 s, the same time for
    // which the label is held.
    m_sprMamaDadT->restart(flash(isKorean() ? animate(held("mamaDadT{}.png", {{0, 3}, {1}}), 0.1) : delay(0.4)));
}

// Cancelling comes first, so nothing that stopAction does to the current action can overwrite the
// face recorded after it.
void Mother::showFace(mama face, const char* frame, Point at) {
    stopAction();
    m_intMamaAction = face;
    pose(TopLeft, at);
    m_sprMama->setFrame(frame);
}

// A face blocks all touches, so its end counts whatever the day is doing.
void Mother::endFace(mama face) {
    // One point is handed back, so she leaves exhaustion at 0 with 1. It is given even if another
    // action has replaced the face; only the return to ACTION_NOR depends on that.
    if (face == ACTION_MP0)
        scene().mentalBarAdd(1);
    if (face == ACTION_HP0)
        scene().staminaBarAdd(1);
    if (m_intMamaAction == face)
        mamaAction(ACTION_NOR);
}

} // namespace business
