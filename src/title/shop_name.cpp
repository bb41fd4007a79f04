/*
 * Asks a player whose account has no shop name yet for one, and sends it to the server.
 * submitShopName hides the popup and waits for callbackSNameData, which either moves on to the
 * ready menu or shows an error whose OK button calls drawShop again.
 */
#include "app/app_shell.h"
#include "title/view_title_menu.h"

namespace title {
namespace {
constexpr int MaxShopNameLength = 12;
}

void ViewTitleMenu::drawShop() {
    // Built once and then shown again, so after a failed request the edit box is still there with
    // the name typed before.
    if (m_sprShopPopup)
        return m_sprShopPopup->show();

    m_sprShopPopup = addSprite({.frame = "gFadeBg.png", .opacity = 200});
    const SpritePtr panel = m_sprShopPopup->addSprite({.frame = "tmShop.png", .at = {960, 560}, .anchor = Centre});
    panel->addSprite({.frame = byLanguage("tmShopTTT.png", "tmShopTT.png"), .at = {171, 276}});
    addCaption(*panel, {.text = lala::getString("INPUT_CREATE"), .size = 26, .box = {262, 52}, .color = Black, .at = {294, 470}});
    addCaption(*panel, {.text = lala::getString("INPUT_SHOPNAME"),
                        .size = 36,
                        .box = {800, 150},
                        .color = {254, 249, 234},
                        .lineSpacing = 30,
                        .at = {28, 276}});
    m_eboxSName = panel->addEditBox({.background = "tmShopInput.png",
                                     .box = {314, 80},
                                     .size = 32,
                                     .align = Align::Centre,
                                     .placeholder = lala::getString("INPUT_SHOPNAME2"),
                                     .placeholderSize = 36,
                                     .maxLength = MaxShopNameLength,
                                     .at = {270, 163}});
    addOkButton(*panel, {.at = {315, 32}, .onPress = [this] { submitShopName(); }});
}

void ViewTitleMenu::submitShopName() {
    if (messageShown())
        return;
    if (!online())
        return drawPopup(lala::getString("ERR_LOGIN8"), AfterMessage::Nothing);
    // Written to the record before the check: an empty name ends here, with the popup still open
    // and no request sent.
    m_infoMom->m_strSName = m_eboxSName->text();
    if (m_infoMom->m_strSName.empty())
        return;
    m_sprShopPopup->hide();
    NetHttp::getInstance()->netShopName(m_DataCommon->m_strUid, m_infoMom->m_strSName,
                                        guard([this](Reply reply) { callbackSNameData(reply); }));
}

void ViewTitleMenu::callbackSNameData(Reply reply) {
    if (reply)
        return AppShell::selectView(G_MENU_READY);
    // Cleared because callbackLoginData takes a non-empty name to mean that the shop exists; a
    // name the server did not accept must not pass for one.
    m_infoMom->m_strSName.clear();
    drawPopup(lala::getString("ERR_LOGIN7"), AfterMessage::ShopName);
}

} // namespace title
