/*
 * Lets the player choose a language from a list that opens over the settings. Touching a name only
 * moves the marker; touching elsewhere ends the choice. If the marked language differs from the
 * one shown, a question comes up, and only its OK button changes the language and closes the
 * settings. Otherwise the list just closes.
 */
#include "core/data_common.h"
#include "core/languages.h"
#include "services/lala.h"
#include "ui/fonts.h"
#include "ui/localized.h"
#include "ui/settings/settings_popup.h"

namespace {

constexpr Color NameColor{130, 109, 130};
constexpr PopupLayout ConfirmLayout{"gPopup1.png", {690, 408}, {281, -32}, Point{39, -32}};
constexpr int LanguageCount = LANGUAGES.size();
constexpr int RowsPerColumn = 8;

// Fills the left column first: index 9 gives x 242 and y 392 - 54 * 1 = 338. There are places for
// 16 languages; index 16 would fall on the place of index 8.
Point rowPlace(int index) {
    return {index < RowsPerColumn ? 17 : 242, 392 - 54 * (index % RowsPerColumn)};
}

// Text keys count from 1, so index 0 reads F_SET_LANG1. An index outside the list gets the general
// text instead.
std::string languageName(int index) {
    const bool known = index >= 0 && index < LanguageCount;
    return lala::getString(known ? "F_SET_LANG" + std::to_string(index + 1) : "F_SET_LANG_CHANGE");
}

} // namespace

// A device language that the game has no texts for is shown in English, and so the settings say.
int SettingsPopup::shownLanguage() const {
    return shownLanguageIndex(m_data.m_lang);
}

// Needs m_mainPage, so initMainPage must have run.
void SettingsPopup::initLang() {
    m_sprEnvLang = m_mainPage->addSprite({.frame = "envLangNor.png", .at = {687, 138}});
    m_sprEnvLang->addLabel({.text = languageName(shownLanguage()),
                            .koreanFont = Font1,
                            .size = byLanguage(32.f, 28), // Room for "Bahasa Indonesia" inside the button's rim.
                            .box = {254, 66},
                            .color = NameColor,
                            .at = {0, 27}});

    m_sprLangBg = addSprite({.frame = "engLangBg2.png", .at = {687, 215}, .visible = false});
    // Added before the names so that it lies beneath them; checkLang moves it.
    m_sprLangSel = m_sprLangBg->addSprite({.frame = "engLangBg1.png"});
    // Names are added in language order, because touchLanguages takes a label's place in m_lbLang
    // as the language index.
    for (int index = 0; index < LanguageCount; ++index)
        m_lbLang.push_back(m_sprLangBg->addLabel({.text = languageName(index),
                                                  .koreanFont = Font1,
                                                  .size = byLanguage(30.f, 22),
                                                  .box = {221, 54},
                                                  .color = NameColor,
                                                  .lineSpacing = byLanguage(0.f, -6),
                                                  .at = rowPlace(index)}));

    // Closing comes last, since the opener destroys the popup in its callback.
    const auto change = [this] {
        m_data.playEff1(sfx::Select);
        m_sprLangPopup->hide();
        m_data.changeLang(m_intEnvLangSel);
        close();
    };
    // Cancelling drops the marked choice and closes the list too; the next opening marks the shown
    // language again.
    const auto keep = [this] {
        m_data.playEff1(sfx::Refuse);
        m_sprLangPopup->hide();
        closeLanguages();
    };
    m_sprLangPopup = addMessagePopup(*this, {.captionSize = 28, .onOk = change, .onCancel = keep});
    m_sprLangPopup->addLabel({.text = lala::getString("F_SET_LANG_MSG1"),
                              .koreanFont = Font1,
                              .size = 30,
                              .box = {500, 185},
                              .lineSpacing = 17,
                              .at = {20, 75}});
}

void SettingsPopup::openLanguages() {
    m_data.playEff1(sfx::Tab);
    setState(State::Language);
    m_sprEnvLang->setFrame("envLangTou.png");
    m_sprLangBg->show();
    checkLang(shownLanguage());
}

void SettingsPopup::closeLanguages() {
    setState(State::Main);
    m_sprEnvLang->setFrame("envLangNor.png");
    m_sprLangBg->hide();
}

void SettingsPopup::touchLanguages(Point point) {
    // The question's buttons answer for themselves. Without this check, a touch on the question
    // could also move the marker beneath it.
    if (m_sprLangPopup->visible())
        return;
    for (int index = 0; index < LanguageCount; ++index)
        if (m_lbLang[index]->hit(point))
            return checkLang(index);
    resultLang();
}

void SettingsPopup::checkLang(int index) {
    m_intEnvLangSel = index;
    m_sprLangSel->setPosition(rowPlace(index));
}

void SettingsPopup::resultLang() {
    // The state stays Language while the question is up; its buttons end it.
    if (m_intEnvLangSel != shownLanguage())
        return m_sprLangPopup->open(ConfirmLayout);
    m_data.playEff1(sfx::Tab);
    closeLanguages();
}
