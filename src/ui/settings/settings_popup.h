#pragma once

#include "engine/engine.h"
#include "ui/message_popup.h"

#include <array>

class DataCommon;
class GuidePage;

// The options screen of the hub and the business day. It is built anew for each opening.
// A touch changes the state at once; the page follows when the pressed button has finished its flash.
class SettingsPopup : public Sprite {
public:
    // The close button acts only while `popupOpen` is set, and clears it.
    SettingsPopup(DataCommon& data, int& popupOpen, std::function<void(int)> onClose);

    void touch(Point point);

private:
    enum class State { Main, Sound, Guide, Credits, Terms, Inquiry, Language, MusicCredits };

    struct SoundSwitch {
        int* off = nullptr; // The setting in the shared data.
        SpritePtr onButton;
        SpritePtr offButton;
    };

    void setState(State state);
    // Plays the sound and flashes the button from its "Nor" frame to its "Tou" frame and back, then calls.
    void press(Sprite& button, int sound, std::function<void()> then = {});
    void close() const;
    void replaceMainPage(Node& page, bool replaced);

    // settings_popup.cpp
    void initMainPage();
    void initUserWindow();
    void touchMain(Point point);
    void touchGuide(Point point);
    void drawPopup();

    // sound_page.cpp
    void initSound();
    void touchSound(Point point);
    void checkSound();

    // language_page.cpp
    void initLang();
    void openLanguages();
    void closeLanguages();
    void touchLanguages(Point point);
    void checkLang(int index);
    void resultLang();
    int shownLanguage() const;

    // credits_page.cpp
    void initProduce();
    void touchCredits(Point point);
    // Returns the page's close button.
    SpritePtr addTextPage(NodePtr& page, const std::string& text, float size, float height);
    void touchTextPage(Point point, Sprite& closeButton, Node& page, State back);

    DataCommon& m_data;
    int& m_popupOpen;
    std::function<void(int)> m_callbackEnv;
    State m_intEnvState = State::Main;
    bool m_pageChanging = false; // A second press meanwhile could leave a page showing that the state knows nothing of.

    SpritePtr m_sprEnvClose;
    SpritePtr m_sprEnvTab1; // Sound.
    SpritePtr m_sprEnvTab2; // The main page.

    NodePtr m_mainPage;
    SpritePtr m_guideButton, m_creditsButton, m_termsButton, m_inquiryButton;
    EditBoxPtr m_eboxUid;
    MessagePopupPtr m_sprInquiry;

    NodePtr m_soundPage;
    std::array<SoundSwitch, 3> m_sprSoundSw; // Music, effects, vibration.

    SpritePtr m_sprEnvLang;
    SpritePtr m_sprLangBg;
    SpritePtr m_sprLangSel;
    std::vector<LabelPtr> m_lbLang;
    int m_intEnvLangSel = 0;
    MessagePopupPtr m_sprLangPopup;

    std::shared_ptr<GuidePage> m_sprEnvGuide;

    NodePtr m_creditsPage;
    SpritePtr m_sprEnvSoundBtn;
    SpritePtr m_sprEnvCrewBack;
    NodePtr m_musicCreditsPage;
    SpritePtr m_sprEnvSoundClose;
    NodePtr m_termsPage;
    SpritePtr m_sprEnvFullClose;
};
