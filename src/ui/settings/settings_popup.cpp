/*
 * Builds the settings screen and routes its touches. The constructor makes all the pages at once
 * and shows only the main one; later steps just show and hide them. Each touch goes first to the
 * close button, then, unless a page change is under way, to the handler of the current state.
 * Handlers change the state through setState and use press to flash a button and run the page
 * change afterwards. The guide, credits and language pages have their own sources but share this
 * state.
 */
#include "ui/settings/settings_popup.h"

#include "core/data_common.h"
#include "services/lala.h"
#include "ui/buttons.h"
#include "ui/fonts.h"
#include "ui/localized.h"
#include "ui/settings/guide_page.h"

namespace {
// Has no place for a cancel button, as drawPopup gives the popup only an OK action.
constexpr PopupLayout InquiryLayout{"gPopup1.png", {690, 408}, {160, -32}};
}

// `data` and `popupOpen` are kept as references, so both must outlive the popup.
SettingsPopup::SettingsPopup(DataCommon& data, int& popupOpen, std::function<void(int)> onClose)
    : Sprite({.frame = "MMDark.png"}), m_data(data), m_popupOpen(popupOpen), m_callbackEnv(std::move(onClose)) {
    addSprite({.frame = "f_envBg.png", .at = ScreenCentre, .anchor = Centre});
    m_sprEnvClose = addSprite({.frame = "envCloseNor.png", .at = {1317, 899}});
    m_sprEnvTab1 = addSprite({.frame = "envTitleNor1.png", .at = {665, 778}});
    m_sprEnvTab2 = addSprite({.frame = "envTitleNor2.png", .at = {1061, 778}});
    if (isKorean())
        addSprite({.frame = "envTitle.png", .at = {835, 917}});
    addCaption(*this, {.text = lala::getString("F_SET_TITEL"),
                       .size = 40,
                       .box = {294, 92},
                       .outline = {6},
                       .lineSpacing = -2,
                       .at = {816, 912}});

    // Comes first because it makes m_mainPage, which initLang adds to, and the user ID box, which
    // setState uses.
    initMainPage();
    initSound();
    // The child list and the member share the same object; the member keeps its full type, so that
    // touches can be passed to it.
    m_sprEnvGuide = std::make_shared<GuidePage>();
    addChild(m_sprEnvGuide);
    initProduce();
    initLang();
}

void SettingsPopup::initMainPage() {
    // Korean text always has size 32; `size` applies to the other languages. The label is a child
    // of the button and moves with it.
    const auto addButton = [this](const char* frame, Point at, const char* key, float size, Color color) {
        SpritePtr button = m_mainPage->addSprite({.frame = frame, .at = at});
        button->addLabel({.text = lala::getString(key),
                          .koreanFont = Font37T,
                          .size = byLanguage(32.f, size),
                          .box = {311, 130},
                          .color = color,
                          .lineSpacing = 2});
        return button;
    };
    // Must be set before the first addButton call, which adds to it.
    m_mainPage = addGroup();
    m_guideButton = addButton("f_envBtnNor1.png", {802, 576}, "F_SET_GUIDE", 34, {38, 139, 244});
    m_creditsButton = addButton("f_envBtnNor2.png", {634, 451}, "F_SET_CREW", 30, {239, 240, 137});
    m_termsButton = addButton("f_envBtnNor3.png", {974, 451}, "F_SET_USE", 34, {123, 230, 196});
    initUserWindow();
    m_inquiryButton = m_mainPage->addSprite({.frame = "f_envBtnNor4.png", .at = {978, 138}});
    m_inquiryButton->addLabel({.text = lala::getString("F_SET_INQUIRY"),
                               .koreanFont = Font37T,
                               .size = byLanguage(32.f, 26),
                               .box = {254, 66},
                               .color = {241, 224, 202},
                               .lineSpacing = -4,
                               .at = {0, 27}});
}

void SettingsPopup::initUserWindow() {
    const SpritePtr window = m_mainPage->addSprite({.frame = "envWindow.png", .at = {650, 127}});
    // The box shows the user ID but does not edit it: each change is overwritten with the stored
    // ID.
    m_eboxUid = window->addEditBox({.background = "noImg.png",
                                    .box = {400, 60},
                                    .text = m_data.m_strUid,
                                    .size = 26,
                                    .placeholder = lala::getString("F_SET_GUEST"),
                                    .at = {196, 245},
                                    .anchor = TopLeft,
                                    .onChanged = [this] { m_eboxUid->setText(m_data.m_strUid); }});
    window->addLabel({.text = lala::getString("F_SET_USERID"),
                      .koreanFont = Font37T,
                      .size = byLanguage(30.f, 24),
                      .box = {154, 60},
                      .align = Align::Left,
                      .color = Black,
                      .at = {26, 188}});
    window->addLabel({.text = lala::getString("F_SET_VER_INFO") + m_data.m_strAppVer,
                      .koreanFont = Font37T,
                      .size = byLanguage(30.f, 22),
                      .box = {400, 46},
                      .align = Align::Left,
                      .color = Black,
                      .at = {26, 145}});
}

void SettingsPopup::touch(Point point) {
    // Tested before the state and before m_pageChanging, so the settings can be closed from any
    // page, even during a page change.
    if (m_sprEnvClose->hit(point)) {
        // Reads the flag and clears it in one step. A second touch during the closing flash finds
        // 0 and returns, so the opener's callback is not called twice.
        if (std::exchange(m_popupOpen, 0) == 0)
            return;
        m_data.playEff1(sfx::Close);
        m_sprEnvClose->restart(sequence(animate({"envCloseTou.png", "envCloseNor.png"}, 0.05), call([this] { close(); })));
        return;
    }
    // The state may already name a page that is not yet on show, so a touch now would go to the
    // wrong handler.
    if (m_pageChanging)
        return;
    switch (m_intEnvState) {
    case State::Main: return touchMain(point);
    case State::Sound: return touchSound(point);
    case State::Guide: return touchGuide(point);
    case State::Credits: return touchCredits(point);
    // The last argument is the state to return to: the terms are opened from the main page, the
    // music credits from the credits.
    case State::Terms: return touchTextPage(point, *m_sprEnvFullClose, *m_termsPage, State::Main);
    case State::MusicCredits: return touchTextPage(point, *m_sprEnvSoundClose, *m_musicCreditsPage, State::Credits);
    case State::Language: return touchLanguages(point);
    case State::Inquiry: return; // Its OK button takes its own touches.
    }
}

void SettingsPopup::touchMain(Point point) {
    if (m_sprEnvTab1->hit(point)) {
        // The state changes before the flash, which disables the user ID box at once; the page
        // follows in the callback. The branches below that open a page work the same way.
        setState(State::Sound);
        press(*m_sprEnvTab1, sfx::Tab, [this] { replaceMainPage(*m_soundPage, true); });
    } else if (m_guideButton->hit(point)) {
        setState(State::Guide);
        press(*m_guideButton, sfx::Tab, [this] { m_sprEnvGuide->open(); });
    } else if (m_creditsButton->hit(point)) {
        setState(State::Credits);
        press(*m_creditsButton, sfx::Tab, [this] { replaceMainPage(*m_creditsPage, true); });
    } else if (m_termsButton->hit(point)) {
        setState(State::Terms);
        press(*m_termsButton, sfx::Tab, [this] { m_termsPage->show(); });
    } else if (m_inquiryButton->hit(point)) {
        setState(State::Inquiry);
        // Without a follow-up, press does not hold back touches, and the popup opens while the
        // button is still flashing.
        press(*m_inquiryButton, sfx::Tab);
        drawPopup();
    } else if (m_sprEnvLang->hit(point)) {
        openLanguages();
    }
}

void SettingsPopup::touchGuide(Point point) {
    GuidePage& guide = *m_sprEnvGuide;
    if (guide.closeButton().hit(point)) {
        press(guide.closeButton(), sfx::Close, [this] {
            // Hidden before the state goes back to Main, which enables the user ID box again.
            m_sprEnvGuide->hide();
            setState(State::Main);
        });
    } else if (guide.nextButton().hit(point)) {
        // Turning a page does not wait for the flash, so quick touches each turn one page.
        press(guide.nextButton(), sfx::PageTurn);
        guide.turnPage();
    } else if (const auto topic = guide.topicAt(point)) {
        // A tab has no pressed look to flash, so only the sound is played. Choosing the current
        // topic again returns to its first page.
        m_data.playEff1(sfx::Tab);
        guide.f_showGuide(*topic, 0);
    }
}

void SettingsPopup::drawPopup() {
    // Built on the first request and reused afterwards, so its labels are added only once.
    if (!m_sprInquiry) {
        m_sprInquiry = addMessagePopup(*this, {.captionSize = 28, .onOk = [this] {
                                                   m_sprInquiry->hide();
                                                   setState(State::Main);
                                               }});
        const float size = byLanguage(28.f, 25);
        m_sprInquiry->addLabel({.text = lala::getString("F_SET_EMAIL1"),
                                .koreanFont = Font1,
                                .size = size,
                                .box = {504, 75},
                                .lineSpacing = 10,
                                .at = {18, 173}});
        m_sprInquiry->addLabel({.text = lala::getString("F_SET_EMAIL2"),
                                .koreanFont = Font1,
                                .size = size,
                                .box = {504, 60},
                                .lineSpacing = 10,
                                .at = {18, 114}});
    }
    m_sprInquiry->open(InquiryLayout);
}

// The state must be changed here and not by assigning the member, or the user ID box would keep
// its old setting. Needs m_eboxUid, so it cannot be called before initUserWindow.
void SettingsPopup::setState(State state) {
    m_intEnvState = state;
    // The box would otherwise take touches through the pages that cover it.
    m_eboxUid->setEnabled(state == State::Main);
}

// Exactly one of the two is visible afterwards. Pages that merely cover the main page, such as the
// guide and the terms, do not come through here.
void SettingsPopup::replaceMainPage(Node& page, bool replaced) {
    page.setVisible(replaced);
    m_mainPage->setVisible(!replaced);
}

void SettingsPopup::press(Sprite& button, int sound, std::function<void()> then) {
    // Works from either look of the button: envCloseNor.png and, in mid-flash, envCloseTou.png
    // both give Tou first and Nor second, so a restarted flash still ends on Nor. A name without
    // the searched part is returned unchanged.
    const auto look = [&button](std::string_view from, std::string_view to) {
        std::string name = button.frameName();
        const std::size_t at = name.find(from);
        return at == std::string::npos ? name : name.replace(at, from.size(), to);
    };
    m_data.playEff1(sound);
    // Must be read before `then` is moved into the callback below. Only a press with a follow-up
    // holds back other touches.
    m_pageChanging = then != nullptr;
    button.restart(pressFrames(look("Nor", "Tou"), look("Tou", "Nor"), [this, then = std::move(then)] {
        if (!then)
            return;
        // Cleared before the call, so that a press started by `then` would keep the flag it sets.
        m_pageChanging = false;
        then();
    }));
}

// Does nothing if no callback was given. Callers must make this their last step and use no member
// afterwards, as the popup may be gone.
void SettingsPopup::close() const {
    // A copy, because the opener destroys the popup in its callback.
    if (const auto callback = m_callbackEnv)
        callback(0);
}
