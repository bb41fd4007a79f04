/*
 * Builds the login menu and the sign-up form and handles their buttons. Both are made as detached
 * sprites and join the scene only when needed, with m_intTitleState telling which is in use. A
 * guest is asked to confirm, e-mail leads to the form, and the other providers go straight to
 * netgoView, which the form also reaches once checkSignUp finds no fault.
 */
#include "title/sign_up_rules.h"
#include "title/view_title_menu.h"

#include <array>

namespace title {
namespace {

constexpr int GuestButton = 5; // The other buttons go by their provider.

// One row of the menu: tag is what callbackLogin receives, and key names the caption's text.
struct LoginButton {
    int tag;
    const char* normal;
    const char* pressed;
    const char* blankPressed; // Outside Korean.
    const char* key;
    Color captionColor;
    int y;
};

constexpr std::array<LoginButton, 4> LoginButtons{{
    {LOGIN_GOOGLE, "tmGoogleNor.png", "tmGoogleTou.png", "f_tmGoogleTou.png", "LOGIN_GOOGLE", Black, 699},
    {LOGIN_FACEBOOK, "tmFaceNor.png", "tmFaceTou.png", "f_tmGoogleTou.png", "LOGIN_FACEBOOK", White, 543},
    {LOGIN_EMAIL, "tmGuestNor.png", "tmGuestTou.png", "f_tmGoogleTou.png", "LOGIN_DIRECT", White, 385},
    {GuestButton, "tmGuestNor1.png", "tmGuestTou1.png", "f_tmGuestTou1.png", "LOGIN_GUEST", Black, 229},
}};

const char* faultKey(SignUpFault fault) {
    switch (fault) {
    case SignUpFault::Email: return "ERR_LOGIN1";
    case SignUpFault::PasswordLength: return "ERR_LOGIN2";
    // Stands for Repetition, the one fault left, and gives the function a result on every path.
    default: return "ERR_LOGIN3";
    }
}

} // namespace

void ViewTitleMenu::drawBackLoginMenu() {
    m_sprLoginMenu = makeSprite({.frame = "gFadeBg.png", .opacity = 200});
    m_sprLoginMenu->addSprite({.frame = "tmLoginT.png", .at = {857, 1065}, .anchor = TopLeft});
    m_sprLoginMenu->addMenu({.normal = "tmLoginCloseNor.png",
                             .pressed = "tmLoginCloseTou.png",
                             .at = {1920, 1080},
                             .anchor = TopRight,
                             .onPress = [this] { callbackClose(); }});

    for (const LoginButton& button : LoginButtons) {
        const MenuPtr menu = m_sprLoginMenu->addMenu({.normal = localFrame(button.normal),
                                                      .pressed = byLanguage(button.pressed, button.blankPressed),
                                                      .at = {639, button.y},
                                                      .onPress = [this, tag = button.tag] { callbackLogin(tag); }});
        // The pressed image is captioned first, in the default colour; only then does the same
        // spec take the button's own colour for the normal image.
        LabelSpec caption{.text = lala::getString(button.key), .size = 40, .box = {550, 130}, .lineSpacing = -4, .at = {90, 0}};
        addCaption(*menu->pressedImage(), caption);
        caption.color = button.captionColor;
        addCaption(*menu->normalImage(), caption);
    }
}

void ViewTitleMenu::drawSignForm() {
    m_sprSignForm = makeSprite({.frame = "tmSignPop.png", .at = {538, 238}});
    m_sprSignForm->addLabel({.text = lala::getString("SIGNUP"),
                             .koreanFont = FontDaum,
                             .size = 40,
                             .box = {770, 65},
                             .color = {254, 249, 234},
                             .at = {39, 488}});

    // The e-mail limit is applied only by the box, as checkSignUp tests just the form of the
    // address; the password maximum is tested there as well.
    const auto addField = [this](const char* key, int y, int maxLength, bool masked) {
        return m_sprSignForm->addEditBox({.background = "tmSignInput1.png",
                                          .box = {575, 82},
                                          .size = 40,
                                          .placeholder = lala::getString(key),
                                          .maxLength = maxLength,
                                          .masked = masked,
                                          .at = {155, y}});
    };
    m_eboxEmail = addField("SIGNUP_ID", 364, MaxEmailLength, false);
    m_eboxPass = addField("SIGNUP_PASS", 265, MaxPasswordLength, true);
    m_eboxRePass = addField("SIGNUP_REPASS", 183, MaxPasswordLength, true);

    addOkButton(*m_sprSignForm, {.at = {448, 42}, .onPress = [this] { submitSignForm(); }});
    addCancelButton(*m_sprSignForm, {.at = {170, 42}, .onPress = [this] { cancelSignForm(); }});
}

void ViewTitleMenu::openLoginMenu() {
    m_intTitleState = State::LoginMenu;
    addChild(m_sprLoginMenu);
}

void ViewTitleMenu::callbackLogin(int button) {
    // The menu stays attached under a message, so presses have to be refused here while one is
    // shown or another state is active.
    if (m_intTitleState != State::LoginMenu || messageShown())
        return;
    // Guest play starts without the network, so that button alone works offline.
    if (button != GuestButton && !online())
        return drawPopup(lala::getString("ERR_LOGIN8"), AfterMessage::Nothing);

    playEffect(sfx::LoginButton);
    if (button == GuestButton) {
        // The menu stays in place: declining the question only hides it and leaves the player
        // here, while accepting starts the guest game in confirmMessage.
        drawPopup({}, AfterMessage::NewGuest);
    } else if (button == LOGIN_EMAIL) {
        // From here callbackLogin and callbackClose do nothing until the state is LoginMenu again,
        // which cancelSignForm brings about through openLoginMenu.
        m_intTitleState = State::SignUpForm;
        m_sprLoginMenu->removeFromParent();
        addChild(m_sprSignForm);
    } else {
        netgoView(button);
    }
}

void ViewTitleMenu::callbackClose() {
    if (m_intTitleState != State::LoginMenu)
        return;
    playEffect(sfx::Close);
    m_sprLoginMenu->removeFromParent();
    showTouchText();
}

void ViewTitleMenu::submitSignForm() {
    if (messageShown())
        return;
    playEffect(sfx::Select);
    // On a fault the form stays open with its text and the message leads nowhere, so the player
    // can correct the entry and press OK again.
    if (const auto fault = checkSignUp(m_eboxEmail->text(), m_eboxPass->text(), m_eboxRePass->text()))
        return drawPopup(lala::getString(faultKey(*fault)), AfterMessage::Nothing);
    // Only the sprite leaves the scene; the members still hold the edit boxes, whose text
    // netgoView reads next.
    m_sprSignForm->removeFromParent();
    netgoView(LOGIN_EMAIL);
}

void ViewTitleMenu::cancelSignForm() {
    if (messageShown())
        return;
    playEffect(sfx::Refuse);
    m_sprSignForm->removeFromParent();
    openLoginMenu();
}

} // namespace title
