/*
 * Runs three popups that cover a halted day: the list of regulars, the panel that GspriteView
 * supplies, and the question whether to leave. Each init method sets the scene's view, and each
 * closing path ends in backToWork, except leaving the day, which saves and exits the scene. The
 * list is built anew for each opening and its sheets are unloaded afterwards, whereas the exit
 * question is built once and then only shown and hidden.
 */
#include "business/view_business_game.h"
#include "ui/gsprite_view.h"

namespace business {

void DayPopups::initCustomer() {
    scene().m_intView = VIEW_REGULAR;
    scene().loadSheets(RegularsList::sheetPaths());
    m_sprRegList = addRegularsList(scene(), *scene().m_infoVisitorN);
}

void DayPopups::touchCustomer(Point point) {
    // The flag must be set for the close button to count. Clearing it below makes a second touch
    // do nothing while the list is closing.
    if (!scene().m_intBtnLock || !m_sprRegList->closeButtonAt(point))
        return;
    scene().m_intBtnLock = false;
    playEffect(sfx::Close);
    m_sprRegList->pressClose([this] { endCustomer(); });
}

void DayPopups::endCustomer() {
    // The member is emptied first, and the list leaves the scene before the sheets it draws from
    // are unloaded.
    std::exchange(m_sprRegList, nullptr)->removeFromParent();
    for (const std::string& path : RegularsList::sheetPaths())
        sheets().unload(path);
    scene().backToWork();
}

void DayPopups::initEnv() {
    scene().m_intView = VIEW_ENV;
    GspriteView& toolkit = *GspriteView::getInstance();
    // initEnv comes before addChild, which takes the panel from m_sprEnv.
    toolkit.initEnv(scene().m_DataCommon, scene().guard([this](int) { callbackEnv(); }));
    scene().addChild(toolkit.m_sprEnv, 30);
}

void DayPopups::touchEnv(Point point) {
    GspriteView::getInstance()->touchEnv(point);
}

void DayPopups::endEnv() {
    scene().playMusic(bgm::Business);
    GspriteView::getInstance()->closeEnv();
    scene().backToWork();
}

void DayPopups::callbackEnv() {
    endEnv();
    // The day is resumed first; a changed language then restarts the app 0.2 seconds later.
    if (scene().m_DataCommon->m_intLangChange == 1)
        scene().run(after(0.2, [this] { scene().m_DataCommon->reStartApp(); }));
}

void DayPopups::initExitQ() {
    scene().m_intView = VIEW_EXITQ;
    if (!m_sprExitQ)
        buildExitQ();
    m_sprExitQ->open(QuestionLayout);
}

void DayPopups::buildExitQ() {
    m_sprExitQ = addMessagePopup(scene(), {.z = 1000, .onOk = [this] { leaveDay(); }, .onCancel = [this] { stay(); }});
    m_sprExitQ->addLabel({.text = lala::getString("BUSS_EXIT_TITLE"),
                          .koreanFont = Font1,
                          .size = byLanguage(32.f, 40),
                          .box = {506, byLanguage(36, 50)},
                          .at = byLanguage(Point{18, 238}, {20, 224})});
    m_sprExitQ->addLabel({.text = lala::getString("BUSS_EXIT_MSG"),
                          .koreanFont = Font1,
                          .size = 30,
                          .box = {506, byLanguage(163, 100)},
                          .at = byLanguage(Point{18, 75}, {20, 96})});
}

void DayPopups::stay() {
    GspriteView::getInstance()->m_intPopupOpen = 0;
    m_sprExitQ->hide();
    scene().backToWork();
}

// The money earned stays; word of mouth is as if the day had not begun.
void DayPopups::leaveDay() {
    // Restored before the save, so that the saved record holds the old value. No settlement runs
    // on this path: the calendar stays where it was and no day or combo bonus is paid.
    mom().m_intPop = scene().m_intStartPop;
    scene().m_DataCommon->saveGame();
    playEffect(sfx::LevelUp);
    scene().exitBusinness();
}

} // namespace business
