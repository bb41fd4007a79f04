/*
 * Shows the title screen's messages in one popup that is built once, hidden, and reused. drawPopup
 * sets the text and stores in m_intMsgTag what is to follow, and confirmMessage carries that out
 * when OK is pressed. The guest question is the same popup with another label and layout.
 */
#include "app/app_shell.h"
#include "title/view_title_menu.h"

namespace title {
namespace {
constexpr int MessageZ = 100;
constexpr PopupLayout MessageLayout{"gPopup2.png", ScreenCentre, {160, -30}};
constexpr PopupLayout GuestLayout{"gPopup2.png", ScreenCentre, {282, -30}, Point{37, -30}};
} // namespace

void ViewTitleMenu::buildMessagePopup() {
    // Hides the popup without looking at m_intMsgTag, so declining takes no further step and the
    // title state stays as it was.
    const auto cancel = [this] {
        m_sprMsgDark->hide();
        playEffect(sfx::Refuse);
    };
    m_sprMsgDark = addSprite({.frame = "MMDark.png", .z = MessageZ, .visible = false});
    m_sprMsgFrame = addMessagePopup(*m_sprMsgDark, {.onOk = [this] { confirmMessage(); }, .onCancel = cancel});
    m_sprMsgFrame->setAnchor(Centre);

    const std::string title = lala::getString("ERR_NET_TITLE");
    if (isKorean()) {
        m_lbMsgTitle =
            m_sprMsgFrame->addLabel({.text = title, .koreanFont = Font1, .size = 32, .box = {506, 36}, .at = {18, 238}});
        m_lbMsgText =
            m_sprMsgFrame->addLabel({.koreanFont = Font1, .size = 30, .box = {506, 163}, .lineSpacing = -2, .at = {18, 75}});
    } else {
        m_lbMsgTitle = m_sprMsgFrame->addLabel({.text = title, .size = 38, .box = {506, 50}, .lineSpacing = -8, .at = {20, 219}});
        m_lbMsgText =
            m_sprMsgFrame->addLabel({.size = 31, .box = {506, 110}, .valign = VAlign::Top, .lineSpacing = -2, .at = {20, 65}});
    }
    m_lbMsgGuest = m_sprMsgFrame->addLabel({.text = lala::getString("LOGIN_GUEST_MSG1"),
                                            .koreanFont = Font1,
                                            .size = 28,
                                            .box = {496, 180},
                                            .lineSpacing = 17,
                                            .at = {22, 82}});
}

// The guest question has its own text, and is the only one that can be declined.
void ViewTitleMenu::drawPopup(const std::string& text, AfterMessage next) {
    const bool guest = next == AfterMessage::NewGuest;
    // Kept until OK is pressed; a later call replaces it, so only the newest message's step is
    // carried out.
    m_intMsgTag = next;
    m_lbMsgText->setText(text);
    m_lbMsgText->setVisible(!guest);
    m_lbMsgTitle->setVisible(!guest);
    m_lbMsgGuest->setVisible(guest);
    m_sprMsgFrame->open(guest ? GuestLayout : MessageLayout);
    m_sprMsgDark->show();
}

void ViewTitleMenu::confirmMessage() {
    switch (m_intMsgTag) {
    case AfterMessage::Quit: return director().end();
    case AfterMessage::ShopName: drawShop(); break;
    case AfterMessage::NewGuest:
        m_DataCommon->guestData();
        AppShell::selectView(G_MENU_READY);
        break;
    // The touch text is still showing here, as callbackLoginAll hides it only when it opens the
    // login menu, so setting the state is enough. A failed sign-in comes after that menu and needs
    // showTouchText.
    case AfterMessage::TouchAgain: m_intTitleState = State::TouchToStart; break;
    case AfterMessage::TouchToStart: showTouchText(); break;
    case AfterMessage::Nothing: break;
    }
    // Comes after the step, so a step that opened a new message through drawPopup would have it
    // hidden again at once.
    m_sprMsgDark->hide();
    playEffect(sfx::Select);
}

} // namespace title
