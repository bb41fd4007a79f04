#pragma once

#include "services/net_http.h"
#include "ui/game_scene.h"

namespace title {

// The title picture and every way into the game: a stored account, a stored guest, a sign-in, or a new guest.
class ViewTitleMenu : public GameScene {
public:
    ViewTitleMenu() : GameScene({.lineSpacing = -8}) {}

private:
    enum class State { TouchToStart = 0, LoginMenu = 1, SigningIn = 2, SignUpForm = 4, ShopName = 5, Starting = 6 };

    // What the message popup's OK leads to.
    enum class AfterMessage { ShopName, Quit, NewGuest, TouchAgain, Nothing, TouchToStart };

    // view_title_menu.cpp
    void onEnter() override;
    void onTouchEnded(Point point) override;
    void createFile();
    void initDraw();
    void showTouchText();

    // sign_in.cpp
    void callbackLoginAll();
    bool online() const;
    void netgoView(int provider);
    void callbackLoginReturn(int provider, int code);
    void requestLogin();
    void callbackLoginData(Reply reply);

    // login_menu.cpp
    void drawBackLoginMenu();
    void drawSignForm();
    void openLoginMenu();
    void callbackLogin(int button);
    void callbackClose();
    void submitSignForm();
    void cancelSignForm();

    // shop_name.cpp
    void drawShop();
    void submitShopName();
    void callbackSNameData(Reply reply);

    // title_messages.cpp
    void buildMessagePopup();
    void drawPopup(const std::string& text, AfterMessage next);
    bool messageShown() const { return m_sprMsgDark->visible(); }
    void confirmMessage();

    State m_intTitleState = State::TouchToStart;
    SpritePtr m_sprTouchText;

    // At most one of these two is attached.
    SpritePtr m_sprLoginMenu;
    SpritePtr m_sprSignForm;
    EditBoxPtr m_eboxEmail;
    EditBoxPtr m_eboxPass;
    EditBoxPtr m_eboxRePass;

    SpritePtr m_sprShopPopup;
    EditBoxPtr m_eboxSName;

    SpritePtr m_sprMsgDark;
    MessagePopupPtr m_sprMsgFrame;
    LabelPtr m_lbMsgTitle;
    LabelPtr m_lbMsgText;
    LabelPtr m_lbMsgGuest;
    AfterMessage m_intMsgTag = AfterMessage::Nothing;
};

} // namespace title
