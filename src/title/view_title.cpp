/*
 * Runs the opening scene as a chain in which each step starts the next: permission, sheets, the
 * logo's fade, the dimmed background, the title menu. The sheets are loaded before the sprites
 * that use their frames. A refused permission loads nothing and ends the game after a short wait.
 */
#include "title/view_title.h"

#include "app/app_shell.h"

namespace title {
namespace {
constexpr double RefusalSeconds = 1.5;
constexpr int DimmedOpacity = 100;
} // namespace

void ViewTitle::onEnter() {
    // openTitleMenu sets this flag to 1, so a later entry with it still set skips the question.
    if (m_DataCommon->m_intExtensionFile != 0)
        callbackPermissionOn(PERMISSION_GRANTED);
    else
        m_DataCommon->checkPermission(guard([this](int answer) { callbackPermissionOn(answer); }));
}

void ViewTitle::callbackPermissionOn(int answer) {
    if (answer != PERMISSION_GRANTED)
        return run(after(RefusalSeconds, [] { director().end(); }));
    createFile();
    initDraw();
}

void ViewTitle::createFile() {
    loadSheets({"res/firstRes/title/logo.plist", "res/firstRes/title/titleAll.plist", "res/firstRes/title/local1.plist"});
}

void ViewTitle::initDraw() {
    playEffect(sfx::Logo);
    addSprite({.frame = "logo.png", .at = ScreenCentre, .anchor = Centre, .opacity = 0})
        ->run(sequence(fadeIn(1.4), fadeOut(1.8), call([this] { callbackLogo(); })));
}

void ViewTitle::callbackLogo() {
    addSprite({.frame = "titleBg.png", .at = ScreenCentre, .anchor = Centre, .opacity = DimmedOpacity})->run(after(0.2, [this] {
        openTitleMenu();
    }));
}

void ViewTitle::openTitleMenu() {
    m_DataCommon->m_intExtensionFile = 1;
    m_DataCommon->sdPreload();
    AppShell::selectView(G_TITLE_MENU);
}

} // namespace title
