/*
 * Decides what a press on a hub button does. callbackUi drops or redirects presses according to
 * what has the screen, and follow carries out the others: it selects another scene, opens a popup
 * or ends the entry cut-scene. The lock m_intBtnLock is shared with the bars' touchMain, so that a
 * quick second press does not start the same step twice. The settings are also opened and closed
 * here, with m_intStateM marking them as open.
 */
#include "hub/menu/navigation.h"

#include "app/app_shell.h"
#include "hub/view_menu_ready.h"
#include "ui/gsprite_view.h"

#include <utility>

namespace hub {

void Navigation::callbackUi(MenuTag tag) {
    ViewMenuReady& hub = scene();
    const HubState state = hub.m_intStateM;
    // The buttons are still sliding away when a greeting opens over them.
    if (hub.touchesBlocked() || (state != M_V_READY && state != M_V_MENU && state != M_V_TUTO)) {
        // Left locked, the panel would ignore every later tap, as touchMain gives up when it finds
        // the lock taken.
        if (tag == MenuTag::Mother) // The tap on the panel took the lock before its press had played.
            hub.m_intBtnLock = 0;
        return;
    }
    // During the tutorial only Start counts, and only once it is asked for. Other presses are
    // passed on as a tap without a point; an accepted Start ends the tutorial and then acts as
    // usual.
    if (state == M_V_TUTO) {
        if (tag != MenuTag::Start || !hub.tutorialAwaitsStart())
            return hub.touchTuto(std::nullopt);
        hub.endTuto();
    }
    follow(tag);
}

void Navigation::follow(MenuTag tag) {
    ViewMenuReady& hub = scene();
    DataCommon& data = *hub.m_DataCommon;
    // True for the press that takes the lock, false while it is already held.
    const auto lock = [&hub] { return std::exchange(hub.m_intBtnLock, 1) == 0; };
    const auto leave = [&hub](int effect, int sceneNumber) {
        hub.playEffect(effect);
        AppShell::selectView(sceneNumber);
    };
    const auto makeRoom = [&hub](int effect) {
        hub.playEffect(effect);
        hub.slideBarsOut();
    };

    switch (tag) {
    case MenuTag::SkipEntry: hub.playEffect(sfx::Close); return hub.endReady();
    case MenuTag::Ranking: return leave(sfx::MenuRanking, G_MENU_RANKING);
    // No lock and no sound here, because touchMain has already seen to both.
    case MenuTag::Mother: return AppShell::selectView(G_MENU_MAMAINFO);
    case MenuTag::MoreCourage:
    case MenuTag::MoreMoney:
    case MenuTag::MoreHappiness: return leave(sfx::Refuse, G_MENU_ITEMSHOP);
    case MenuTag::Regulars: return leave(sfx::MenuRegulars, G_MENU_REG);
    case MenuTag::Storage: return leave(sfx::MenuStorage, G_MENU_ITEMKEEP);
    case MenuTag::ItemShop: return leave(sfx::MenuShop, G_MENU_ITEMSHOP);
    case MenuTag::CatGame: data.stopBgm1(); return leave(sfx::CatVoice, G_CAT_GAME);
    case MenuTag::Missions:
        // Missions and Collection select the same scene, and m_intCollection tells them apart, so
        // it is set before leaving.
        hub.m_infoMom->checkMMission();
        data.m_intCollection = 0;
        return leave(sfx::MenuMissions, G_MENU_MISSION);
    case MenuTag::Collection: data.m_intCollection = 1; return leave(sfx::MenuCollection, G_MENU_MISSION);
    case MenuTag::Start:
        if (!lock())
            return;
        data.stopBgm1();
        return leave(sfx::MenuStart, G_BUSINESS_GAME);

    case MenuTag::Settings: makeRoom(sfx::MenuPostBox); return initEnv();
    case MenuTag::Attendance: makeRoom(sfx::MenuAttendance); return hub.initDaily();
    case MenuTag::BusinessInfo: makeRoom(sfx::MenuBusinessInfo); return hub.initBi();
    case MenuTag::PostBox:
        if (!lock())
            return;
        makeRoom(sfx::MenuPostBox);
        hub.showBadge(Badge::PostBox, false);
        data.m_intPostNew = 0;
        return hub.initPBox();
    case MenuTag::PointShop:
        if (!lock())
            return;
        makeRoom(sfx::MenuAttendance);
        hub.initPs();
        return hub.playEffect(sfx::Meow);
    case MenuTag::Challenges:
        if (!lock())
            return;
        makeRoom(sfx::MenuChallenges);
        hub.showBadge(Badge::Challenges, false);
        return hub.initChall();
    }
}

void Navigation::initEnv() {
    GspriteView& toolkit = *GspriteView::getInstance();
    // With this state callbackUi turns down button presses until callbackEnv sets the menu state
    // again.
    scene().m_intStateM = M_V_SETTINGS;
    toolkit.m_intPopupOpen = 1;
    toolkit.initEnv(scene().m_DataCommon, scene().guard([this](int) { callbackEnv(); }));
    scene().addChild(toolkit.m_sprEnv, layer::Popup);
}

void Navigation::callbackEnv() {
    ViewMenuReady& hub = scene();
    hub.drawMainMoney();
    GspriteView::getInstance()->closeEnv();
    hub.m_intStateM = M_V_MENU;
    // Fonts and picture variants depend on the language and are chosen before anything loads, so a
    // changed language calls for a restart rather than a redraw.
    if (hub.m_DataCommon->m_intLangChange == 1)
        hub.run(after(0.2, [&hub] { hub.m_DataCommon->reStartApp(); }));
}

} // namespace hub
