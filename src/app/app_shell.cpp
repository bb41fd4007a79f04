/*
 * Starts the game, reacts to the app leaving and returning, and changes scenes through one factory
 * that the constructor stores. The factory lives at file level because selectView is static, so
 * all shells would share it.
 */
#include "app/app_shell.h"

#include "core/data_common.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/text.h"
#include "ui/gsprite_view.h"
#include "ui/intro_class.h"

namespace {
AppShell::SceneFactory sceneFactory = nullptr;
}

AppShell::AppShell(SceneFactory createScene) {
    sceneFactory = createScene;
}

AppShell::~AppShell() {
    director().reset();
    setAudio(nullptr);
    sceneFactory = nullptr;
}

void AppShell::launch() {
    m_DataCommon = DataCommon::getInstance();
    // Set before selectView makes the first scene, so that the language is known while that scene
    // is built.
    setDisplayLanguage(m_DataCommon->m_lang);
    m_DataCommon->m_gspriteView = GspriteView::getInstance();
    m_DataCommon->m_introClass = IntroClass::getInstance();
    selectView(G_TITLE_START);
}

void AppShell::enterBackground() {
    if (m_DataCommon->m_intCurrentView == G_MENU_READY && m_DataCommon->m_intAdMobOk == 0)
        m_DataCommon->saveGameOnLeaving();
    director().stopInBackground();
    audio().pauseMusic();
    audio().pauseAllEffects();
}

void AppShell::enterForeground() {
    director().startInForeground();
    m_DataCommon->resumeSoundAll();
}

void AppShell::selectView(int number) {
    if (ScenePtr scene = sceneFactory ? sceneFactory(number) : nullptr) {
        logInfo("Scene {}", number);
        // Reached only with a scene in hand, so the recorded view keeps matching what the director
        // shows.
        DataCommon::getInstance()->m_intCurrentView = number;
        director().switchTo(std::move(scene));
    }
}
