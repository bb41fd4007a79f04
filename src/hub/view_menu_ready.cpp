/*
 * Runs the hub scene as a state machine: m_intStateM decides which feature gets a touch, whether
 * the tick moves the street on and what the released key does. Entry loads the sheets, then plays
 * the intro or goes straight to callbackEndIntro, where m_intStateM2 picks the ready screen or the
 * menu. initMenu builds the street and starts the tick that drives it. Popups take the state over
 * through openPopup and give it back through closePopup.
 */
#include "hub/view_menu_ready.h"

#include "services/net_http.h"
#include "ui/gsprite_view.h"
#include "ui/intro_class.h"

namespace hub {
namespace {
constexpr double TickSeconds = 0.1;
} // namespace

void ViewMenuReady::onEnter() {
    GspriteView::getInstance()->commonFile2();
    const bool firstVisit = m_DataCommon->m_intMenuReady != 1;
    if (firstVisit && m_DataCommon->getNetWorkState() != "0" && m_DataCommon->m_intGuest == 0)
        NetHttp::getInstance()->loadPostData();
    createFile();

    // Set before the branch below, because callbackEndIntro reads it whether the intro plays or is
    // skipped.
    m_intStateM2 = firstVisit ? M_V_READY : M_V_MENU;
    if (m_DataCommon->m_intTuto != 0)
        return callbackEndIntro();
    playMusic(bgm::Intro);
    m_intStateM = M_V_INTRO;
    IntroClass::getInstance()->introStart(*this, guard([this](int) { callbackEndIntro(); }));
}

void ViewMenuReady::createFile() {
    for (const auto& family : {numbered("res/New/menuC/mcBg{}.plist", 1, 6), numbered("res/New/menuC/mCart{}.plist", 1, 2),
                               numbered("res/New/mainSet/mainSet{}.plist", 1, 4)})
        loadSheets(family);
    loadSheets({"res/New/menuC/mMama.plist", "res/New/menuC/mMenu.plist", "res/New/menuC/mGradeWindow.plist",
                "res/New/menuC/mainCom.plist", "res/New/up5/up5Daily2.plist"});
    if (!isKorean())
        loadSheets({"res/local/local_main1.plist"});
}

void ViewMenuReady::callbackEndIntro() {
    if (m_intStateM2 == M_V_MENU)
        return initMenu();
    m_intStateM = M_V_READY;
    initDrawReady();
}

void ViewMenuReady::initMenu() {
    m_intStateM = M_V_MENU;
    initScenery();
    workMamaCreate();
    initDrawMenu();
    restoreTimeOfDay();
    // Started once the street, the mother and the menu exist, since in the menu state each tick
    // works on them.
    startTick(TickSeconds, [this] { gameSystem(); });
    initMainSet();

    // While m_intTuto is 0 the tour comes first: playMain starts it from the tick, so the brief
    // and the daily board are left out here.
    if (m_DataCommon->m_intTuto == 0) {
        playMusic(bgm::HubTheme);
    } else {
        checkBrief();
        checkDailyBoard();
    }
    // The popups' pictures are decoded in the background, after those that are needed at once.
    loadSheets({"res/New/up5/up5Daily1.plist", "res/New/mamaInfo/postbox.plist", "res/New/mamaInfo/pointShop2.plist",
                "res/New/mamaInfo/pointShop3.plist", "res/New/cbox/chall1.plist", "res/New/up3/up3BussInfo.plist"});
    if (isKorean())
        loadSheets({"res/New/cbox/chall2.plist", "res/New/mamaInfo/bIBg.plist"});
    else
        loadSheets({"res/local/local_chall.plist", "res/local/local_biBg.plist"});
}

void ViewMenuReady::gameSystem() {
    updateMenuHint();
    if (m_intStateM == M_V_MENU)
        playMain();
}

void ViewMenuReady::playMain() {
    // The return holds back the time of day, the mother and the arrivals for as long as m_intTuto
    // is 0.
    if (m_DataCommon->m_intTuto == 0)
        return initTuto();
    tickTimeOfDay();
    tickMother();
    comeInMainChar();
}

bool ViewMenuReady::touchesBlocked() const {
    return quitPopupShown() || dailyBoardShown() || itemNoticeShown();
}

bool ViewMenuReady::onTouchBegan(Point point) {
    if (touchesBlocked())
        return true;
    switch (m_intStateM) {
    case M_V_MENU: touchMain(point); break;
    case M_V_BUSINESS_INFO: endBi(); break;
    case M_V_POINT_SHOP: touchPs(point); break;
    case M_V_POST_BOX: touchPBox(point); break;
    case M_V_INTRO: touchIntro(point); break;
    case M_V_CHALLENGES: touchChall(point); break;
    case M_V_SETTINGS: GspriteView::getInstance()->touchEnv(point); break;
    case M_V_BRIEF: touchBrief(point); break;
    case M_V_READY:
    // The tour takes its touches in onTouchEnded, so the beginning of one is ignored here.
    case M_V_TUTO:
    case M_V_DAILY: break;
    }
    return true;
}

void ViewMenuReady::onTouchEnded(Point point) {
    if (m_intStateM == M_V_TUTO && m_DataCommon->m_intAdMobOk != 1 && !touchesBlocked())
        touchTuto(point);
}

void ViewMenuReady::touchIntro(Point point) {
    const IntroClass& intro = *IntroClass::getInstance();
    const SpritePtr skip = intro.m_sprSkip;
    // The button may not exist yet or may be hidden. The flag lets one press through; without it,
    // further touches would restart the music and the press.
    if (!skip || !skip->visible() || !skip->hit(point) || m_intIntroSkip == 1)
        return;
    m_intIntroSkip = 1;
    playEffect(sfx::Close);
    playMusic(bgm::HubEntry);
    skip->setScale(1);
    skip->restart(intro.m_actSkipPress);
}

void ViewMenuReady::onKeyReleased(Key key) {
    if (m_DataCommon->m_intAdMobOk == 1)
        return;
    // Outside the menu state the key does no more than dismiss the quit popup.
    if (m_intStateM == M_V_MENU)
        GameScene::onKeyReleased(key);
    else
        hideQuitPopup();
}

void ViewMenuReady::onQuitConfirmed() {
    m_DataCommon->saveGameOnLeaving();
    endShortly();
}

SpritePtr ViewMenuReady::openPopup(HubState state, const char* dimFrame) {
    m_intStateM = state;
    return addSprite({.frame = dimFrame, .z = layer::Popup});
}

// Needs a root that is not null, and nulls the owner's pointer through the reference. The state
// goes back to M_V_MENU, not to whatever it was before the popup opened.
void ViewMenuReady::closePopup(SpritePtr& root) {
    root->removeFromParent();
    root = nullptr;
    m_intStateM = M_V_MENU;
}

// The first touch finds the lock at 1, clears it and gets true; a second one finds 0 and gets
// false, so the caller can tell a repeated close from the first.
bool ViewMenuReady::acceptClose() {
    if (m_intBtnLock == 0)
        return false;
    m_intBtnLock = 0;
    playEffect(sfx::Close);
    return true;
}

} // namespace hub
