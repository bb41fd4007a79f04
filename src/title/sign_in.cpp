/*
 * Signs the player in, step by step through callbacks. A stored account goes to requestLogin
 * directly; otherwise netgoView has the host sign in with a provider, and callbackLoginReturn goes
 * on to requestLogin if that worked. callbackLoginData then restores the saved game and leads to
 * the ready menu, or to the shop name popup if there is no name yet.
 */
#include "app/app_shell.h"
#include "core/server_record.h"
#include "title/view_title_menu.h"
#include "ui/gsprite_view.h"

namespace title {
namespace {

// The host puts its reason for a failure where the address would be; anything shorter is no message.
constexpr std::size_t ShortestHostMessage = 4;

bool signedIn(int code) {
    return code == SIGN_IN_GOOGLE_OK || code == SIGN_IN_EMAIL_OK || code == SIGN_IN_FACEBOOK_OK || code == SIGN_IN_APPLE_OK;
}

const char* failureKey(int provider) {
    switch (provider) {
    case LOGIN_GOOGLE: return "ERR_LOGIN4";
    case LOGIN_FACEBOOK: return "ERR_LOGIN6";
    // Covers LOGIN_EMAIL and any provider without a text of its own.
    default: return "ERR_LOGIN5";
    }
}

} // namespace

// A stored account wins over a stored guest.
void ViewTitleMenu::callbackLoginAll() {
    m_DataCommon->getLoginData();
    if (!m_DataCommon->m_strUid.empty()) {
        // Offline, the stored account is not swapped for guest play; TouchAgain lets the player
        // try again once the network is back.
        if (online())
            requestLogin();
        else
            drawPopup(lala::getString("ERR_LOGIN8"), AfterMessage::TouchAgain);
    } else if (m_DataCommon->checkGuestId() == 1) {
        m_DataCommon->guestLoad();
        AppShell::selectView(G_MENU_READY);
    } else {
        m_sprTouchText->hide();
        openLoginMenu();
    }
}

bool ViewTitleMenu::online() const {
    return m_DataCommon->getNetWorkState() == "1";
}

void ViewTitleMenu::netgoView(int provider) {
    m_sprLoginMenu->removeFromParent();
    // The menu goes and the state changes before the request, so its buttons cannot start a second
    // login while this one waits.
    m_intTitleState = State::SigningIn;
    GspriteView& toolkit = *m_DataCommon->m_gspriteView;
    toolkit.netProgressStart();
    addChild(toolkit.m_sprNetWait);

    const auto onResult = guard([this, provider](int code) { callbackLoginReturn(provider, code); });
    if (provider == LOGIN_EMAIL)
        m_DataCommon->nativeLogin(onResult, provider, m_eboxEmail->text(), m_eboxPass->text());
    else
        m_DataCommon->nativeLogin(onResult, provider);
}

void ViewTitleMenu::callbackLoginReturn(int provider, int code) {
    if (signedIn(code))
        return requestLogin();
    const std::string& reason = m_DataCommon->m_strMail;
    // A reason of 4 bytes or more is shown as it stands; with 3 or fewer the provider's own text
    // is used, such as ERR_LOGIN4 for Google.
    drawPopup(reason.size() >= ShortestHostMessage ? reason : lala::getString(failureKey(provider)), AfterMessage::TouchToStart);
    // On success the wait picture stays up, as requestLogin has yet to get its answer.
    m_DataCommon->m_gspriteView->m_sprNetWait->removeFromParent();
}

void ViewTitleMenu::requestLogin() {
    const DataCommon& data = *m_DataCommon;
    NetHttp::getInstance()->netLogin(data.m_strUid, data.m_strEmail, data.m_strName, data.m_strOsModel, data.m_strOsVer,
                                     data.m_lang, data.m_strLoginStyle, guard([this](Reply reply) { callbackLoginData(reply); }));
}

void ViewTitleMenu::callbackLoginData(Reply reply) {
    // Playing on without the saved game would overwrite it at the first save.
    if (!restoreFromLoginReply(*m_DataCommon, reply)) {
        drawPopup(lala::getString("ERR_LOGIN7"), AfterMessage::Quit);
        m_DataCommon->m_gspriteView->m_sprNetWait->removeFromParent();
        return;
    }
    if (!m_infoMom->m_strSName.empty())
        return AppShell::selectView(G_MENU_READY);
    m_intTitleState = State::ShopName;
    drawShop();
}

} // namespace title
