/*
 * Lays a message panel over a darkened screen and connects the card's whole tree to an input of
 * its own, so it can be answered while the game's input gets nothing.
 */
#include "platform/desktop/notice_card.h"

#include "ui/buttons.h"
#include "ui/gsprite_view.h"

NoticeCard::NoticeCard(const std::string& text) {
    GspriteView::getInstance()->commonFile2();
    m_root->addSprite({.frame = "MMDark.png"});
    const SpritePtr panel = m_root->addSprite({.frame = "gPopup1.png", .at = ScreenCentre, .anchor = Centre});
    panel->addLabel({.text = text, .size = 30, .box = {480, 190}, .at = {30, 75}});
    addOkButton(*panel, {.at = {160, -32}})->setEnabled(false); // The whole card takes the click.
    m_input.listen(m_root);
}
