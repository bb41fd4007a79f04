/*
 * Gives a scene its quit popup on the back key and its way back to the hub. The popup is built at
 * the first key press and then kept, hidden between uses, while m_intKeyBack records whether it
 * shows. Both of its buttons hide it first; OK then goes on to onQuitConfirmed, which a scene can
 * override.
 */
#include "ui/game_scene.h"

#include "app/app_shell.h"

namespace {
constexpr int QuitPopupZ = 1000;
}

void GameScene::onKeyReleased(Key) {
    if (quitPopupShown())
        return hideQuitPopup();
    if (!m_sprBackPopup)
        backPopupBg();
    m_sprBackPopup->open(QuestionLayout);
    m_intKeyBack = 1;
}

void GameScene::hideQuitPopup() {
    // The popup may not have been built yet; the flag is cleared either way.
    if (m_sprBackPopup)
        m_sprBackPopup->hide();
    m_intKeyBack = 0;
}

void GameScene::backPopupBg() {
    const auto quit = [this] {
        hideQuitPopup();
        onQuitConfirmed();
    };
    const auto stay = [this] {
        hideQuitPopup();
        playEffect(sfx::Refuse);
    };
    m_sprBackPopup = addMessagePopup(*this, {.z = QuitPopupZ, .onOk = quit, .onCancel = stay});

    const std::string title = lala::getString("ERR_NET_TITLE");
    const std::string question = lala::getString("F_SET_LANG_MSG2");
    // This choice is made once, when the popup is built, and later openings reuse the same labels.
    if (isKorean()) {
        m_sprBackPopup->addLabel({.text = title, .koreanFont = Font1, .size = 32, .box = {506, 36}, .at = {18, 238}});
        m_sprBackPopup->addLabel({.text = question, .koreanFont = Font1, .size = 30, .box = {506, 163}, .at = {18, 75}});
    } else {
        const auto [titleSize, questionSize, spacing] = m_quitStyle;
        m_sprBackPopup->addLabel({.text = title, .size = titleSize, .box = {506, 50}, .lineSpacing = spacing, .at = {20, 224}});
        m_sprBackPopup->addLabel(
            {.text = question, .size = questionSize, .box = {506, 100}, .lineSpacing = spacing, .at = {20, 96}});
    }
}

void GameScene::returnToHub() const {
    m_DataCommon->m_intMenuReady = 1;
    AppShell::selectView(G_MENU_READY);
}
