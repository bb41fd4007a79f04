/*
 * Builds one message popup and reuses it for each message. showComPopup stores both answers before
 * opening it, and the buttons run whichever were stored last, so createPopup has to come first.
 */
#include "catgame/cat_game.h"

namespace catgame {

void Popups::createPopup() {
    m_sprComPopup = addMessagePopup(
        scene(), {.z = layer::Popup, .onOk = [this] { answer(m_onOk); }, .onCancel = [this] { answer(m_onCancel); }});
    m_lbComText =
        m_sprComPopup->addLabel({.koreanFont = Font1, .size = 30, .box = {504, 106}, .outline = {2}, .lineSpacing = 17});
}

void Popups::showComPopup(const PopupKind& kind, std::function<void()> onOk, std::function<void()> onCancel) {
    m_onOk = std::move(onOk);
    m_onCancel = std::move(onCancel);
    m_lbComText->setText(lala::getString(kind.textKey));
    m_lbComText->setPosition(kind.textAt);
    m_sprComPopup->open(kind.layout);
}

// Takes a copy, because an answer may open the next popup.
void Popups::answer(std::function<void()> then) { // NOLINT(performance-unnecessary-value-param)
    // Hiding comes before the answer, which may open the popup again for its own message.
    m_sprComPopup->hide();
    scene().playEffect(sfx::Confirm);
    if (then)
        then();
}

} // namespace catgame
