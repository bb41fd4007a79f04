/*
 * Builds the three corner buttons and opens their popups, pausing the business first. Settings and
 * leaving share one popup flag in GspriteView, while the regulars list has its own lock in
 * m_intBtnLock. The buttons start disabled and come alive with startMenuKey.
 */
#include "business/hud/hud_menus.h"

#include "business/view_business_game.h"
#include "ui/gsprite_view.h"

namespace business {

void HudMenus::buildHudMenus() {
    const auto button = [](const char* normal, const char* pressed, Point at, std::function<void()> onPress) {
        return MenuSpec{.normal = normal,
                        .pressed = pressed,
                        .at = at,
                        .anchor = TopLeft,
                        .z = 11,
                        .enabled = false,
                        .onPress = std::move(onPress)};
    };
    m_menuCustomer = addCaptionedMenu(
        scene(), button("ui_customerN.png", "ui_customerP.png", {1560, 97}, [this] { openRegulars(); }),
        {.text = lala::getString("F_BUSS_R_G"), .size = 20, .box = {108, 42}, .color = Black, .lineSpacing = -8, .at = {6, 12}});
    m_menuOption = scene().addMenu(button("ui_optionN.png", "ui_optionP.png", {1695, 97}, [this] { openSettings(); }));
    m_menuExit = scene().addMenu(button("gBg3ExitNor.png", "gBg3ExitTou.png", {1797, 102}, [this] { askToLeave(); }));
}

void HudMenus::enableMenus(bool enabled) {
    for (const MenuPtr& menu : {m_menuCustomer, m_menuOption, m_menuExit})
        menu->setEnabled(enabled);
    for (const MenuPtr& menu : scene().m_menuSkill)
        menu->setEnabled(enabled);
}

// Only the buttons go dead; m_intMenuLock stays as it is, whereas startMenuKey clears it too.
void HudMenus::stopMenuKey() {
    enableMenus(false);
}

void HudMenus::startMenuKey() {
    enableMenus(true);
    m_intMenuLock = false;
}

void HudMenus::openRegulars() {
    // The lock is set below and not released here, so further presses do nothing until other code
    // clears it.
    if (!scene().running() || m_intBtnLock)
        return;
    m_intBtnLock = true;
    pauseForPopup();
    scene().initCustomer();
}

void HudMenus::openSettings() {
    if (claimPopup())
        scene().initEnv();
}

void HudMenus::askToLeave() {
    if (claimPopup())
        scene().initExitQ();
}

// Checks and takes the popup flag in one step. On false nothing has changed, and the caller must
// open nothing.
bool HudMenus::claimPopup() {
    // A reference, so the assignment below reaches the shared instance and not a copy.
    int& popupOpen = GspriteView::getInstance()->m_intPopupOpen;
    if (!scene().running() || popupOpen == 1)
        return false;
    popupOpen = 1;
    pauseForPopup();
    return true;
}

void HudMenus::pauseForPopup() {
    scene().pauseBussiness(PAUSE_OPTION);
    playEffect(sfx::Tab);
}

} // namespace business
