#include "business/day/loading.h"

#include "business/day/ready_overlay.h"
#include "business/held_frames.h"
#include "business/one_shot.h"
#include "business/view_business_game.h"
#include "engine/audio.h"
#include "ui/gsprite_view.h"

namespace business {
namespace {

// The mother's level and potions come with the street; the digits of the orders, the key pad, the combo and the takings
// with each customer.
constexpr const char* DigitStrips[] = {"res/New/numLevel.png",     "res/New/numInfo1.png", "res/New/rg_1.png",
                                       "res/New/calculateNum.png", "res/New/comboNum.png", "res/New/moneyPlus.png",
                                       "res/New/moneyMinus.png"};

// The sheets of the cards, the events and the results are loaded by their features.
constexpr const char* Sheets[] = {"gStart/gBg",          "gStart/gBgCart",      "gStart/BusinessUi",   "gStart/mom_wish",
                                  "gStart/mom_wish2",    "gStart/mom_ready",    "gStart/momAll",       "gStart/in_ch",
                                  "gStart/out_ch",       "gStart/out_ch2",      "gStart/eat_ch",       "gStart/chAll0",
                                  "gStart/orderInfo1",   "gStart/dialogBox",    "gStart/mamaSkill0",   "gStart/mamaSkill2",
                                  "gStart/mamaSkill2C0", "gStart/mamaSkill2C1", "gStart/mamaSkill2C2", "gStart/mamaSkill2C3",
                                  "gStart/mamaSkill2C4", "gStart/mamaSkill2C5", "gStart/mamaSkill2S0", "gStart/mamaSkill2S1",
                                  "gStart/mamaSkill2S2", "gStart/mamaSkill2S3", "up3/up3Buss2",        "up5/up5Buss2"};

// What a band of grades lays over the street.
struct Scenery {
    const char* sheet;
    const char* frame;
};

Scenery sceneryOf(int grade) {
    if (grade < RATING_HELL_D)
        return {"gStart/gBg2", "gBg2.png"};
    if (grade < RATING_CHAOS_D)
        return {"up3/up3Buss1", "gBg2_H.png"};
    if (grade < RATING_INFINITY_S)
        return {"up4/up4Buss1", "gBg3_H.png"};
    return {"up5/up5Buss1", "gBg4_H.png"};
}

std::string sheetPath(const char* name) {
    return std::string("res/New/") + name + ".plist";
}

} // namespace

void Loading::beginLoading() {
    m_intAniRating = mom().returnRaiting();
    createFile();

    GspriteView& view = *GspriteView::getInstance();
    view.commonFile2();
    dressReadyOverlay(view, mom());
    scene().addChild(view.m_sprReady, 30);
    view.m_sprReadyAni->restart(view.m_actReady);
    playEffect(sfx::ReadyVoice);

    // The music starts before the first stage, whose interstitial would otherwise have nothing to pause.
    scene().run(sequence(after(1, [this] { startDay(); }), call([this] { startNumber2(); }),
                         after(0.05, [this] { finishLoading(); }), after(0.05, [this] { startNumber1(); })));
}

// The pictures are decoded in the background while the overlay shows.
void Loading::createFile() {
    for (const char* name : Sheets)
        scene().loadSheets({sheetPath(name)});
    scene().loadSheets({sheetPath(sceneryOf(m_intAniRating).sheet)});
    // The street is laid out before the overlay has gone.
    sheets().hurry(sheetPath(sceneryOf(m_intAniRating).sheet));
    if (!isKorean())
        scene().loadSheets({"res/local/local_buss1.plist"});
    for (const char* digits : DigitStrips)
        sheets().keepFile(digits);
    // What the mother wishes for changes with every sale, and her skills are played at any moment.
    for (const char* shown : {"mom_wish", "mamaSkill"})
        sheets().keepFrames(shown);
}

void Loading::hurryStreet() {
    for (const char* name : Sheets)
        sheets().hurry(sheetPath(name));
}

void Loading::startDay() {
    if (randomInt(0, 9) < 3)
        showOpeningBanner();
    playEffect(sfx::DayStart);
    scene().playMusic(bgm::Business);
}

void Loading::showOpeningBanner() {
    const SpritePtr banner = scene().addSprite({.frame = localFrame("busStart.png"), .at = {-466, 831}, .z = 14, .opacity = 0});
    runOnce(banner, flash(sequence(moveTo(0.4, {0, 831}), delay(1.8))));
    if (const LabelPtr words = addCaption(*banner, {.text = lala::getString("F_MAIN_POPUP13"),
                                                    .size = 24,
                                                    .box = {448, 80},
                                                    .color = Black,
                                                    .lineSpacing = -8,
                                                    .at = {0, 33},
                                                    .opacity = 0}))
        words->run(flash(delay(2.2)));
}

void Loading::startNumber2() {
    initData();
    initDraw();
    if (scene().tutorialPending())
        return;
    if (scene().briefingDue()) {
        scene().m_ptTimerBar->pause();
        scene().initBrief(VIEW_BRIEF1);
    } else {
        offerInterstitial();
    }
}

void Loading::initData() {
    mom().initRe();
    mom().priceMiss();
    mom().m_intGameRating = scene().m_intStartRating = m_intAniRating;
    m_intStartPop = mom().m_intPop;
    m_startMoney = mom().m_long_Money;
    scene().m_intView = VIEW_START;
}

// Things of one z are drawn in this order.
void Loading::initDraw() {
    ViewBusinessGame& day = scene();
    day.addSprite({.frame = "gBg.png", .at = {0, ScreenSize.height}, .anchor = TopLeft, .z = 1});
    day.addSprite({.frame = "gBgCart.png", .at = {518, 778}, .anchor = TopLeft, .z = 2});
    day.addSprite({.frame = sceneryOf(m_intAniRating).frame, .at = {0, ScreenSize.height}, .anchor = TopLeft, .z = 4});
    day.buildClock();
    day.buildTakings();
    day.buildCondition();
    day.buildSkills();
    day.buildHudMenus();
    day.buildChaosStars();
    day.buildCooking();
    day.buildStock();
    day.buildMother();
    day.buildTray();
    day.buildReactions();
    day.buildKeyPad();
    day.buildCombo();
}

// Every second day that is played online starts with one.
void Loading::offerInterstitial() {
    DataCommon& data = *scene().m_DataCommon;
    if (mom().m_intRemoveAd != 0 || data.getNetWorkState() != "1" || data.m_intAdNum++ <= 0)
        return;
    data.m_intAdNum = 0;
    pauseMenu();
    scene().m_intView = VIEW_AD_1;
    data.showReward(scene().guard([this](int) { callbackInterstitial(); }), AD_INTERSTITIAL);
}

// The host may answer more than once.
void Loading::callbackInterstitial() {
    if (scene().m_intView != VIEW_AD_1)
        return;
    resumeMenu();
    scene().m_intView = VIEW_START;
}

void Loading::finishLoading() {
    GspriteView::getInstance()->m_sprReady->removeFromParent();
    if (!scene().tutorialPending())
        scene().startMenuKey();
}

void Loading::startNumber1() {
    ViewBusinessGame& day = scene();
    day.openTraffic();
    day.initILLBuff();
    day.initItemSkill();
    day.initSpecial();
    day.crackInit();
    day.loadResults();
    day.startTick(TickSeconds, [&day] { day.gameSystem(); });
    m_loaded = true;
}

void Loading::pauseMenu() {
    scene().stopMenuKey();
    director().stopLoop();
    audio().pauseMusic();
    audio().pauseAllEffects();
}

void Loading::resumeMenu() {
    director().startLoop();
    scene().m_DataCommon->resumeSoundAll();
    scene().m_DataCommon->m_intSoundResume = 1;
    scene().startMenuKey();
}

void Loading::exitBusinness() {
    GspriteView::getInstance()->m_intPopupOpen = 0;
    scene().returnToHub();
}

} // namespace business
