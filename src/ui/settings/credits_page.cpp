/*
 * Builds the credits page of the settings and the two scrolling text pages, music credits and
 * terms, and handles their touches. All three are hidden groups made once by initProduce. The
 * credits page takes the place of the main page, while a text page is shown over the page it was
 * opened from, so closing one only hides it and restores the earlier state.
 */
#include "core/data_common.h"
#include "engine/files.h"
#include "ui/fonts.h"
#include "ui/localized.h"
#include "ui/settings/settings_popup.h"

namespace {

constexpr Color Cream{255, 240, 198};

struct CreditLine {
    const char* text;
    Color color;
    Point at;
    // The last two lines share the row at y 190. Their places are 317 apart, so they need the
    // narrower 270 to stay clear of each other.
    float width = 756;
    // Serves as both text size and box height in Korean, which leaves room for a single line;
    // other languages use 26 in a box 36 high.
    float koreanSize = 34;
};

// The credits read the same in every language.
constexpr std::array<CreditLine, 8> CreditLines{{
    {"Tabbernook", Cream, {582, 687}, 756, 38},
    {"Executive Producer", White, {582, 601}},
    {"The Tabbernook team", Cream, {582, 530}},
    {"Production Designer", White, {582, 428}},
    {"The Tabbernook team", Cream, {582, 360}},
    {"Graphic Designer", White, {582, 255}},
    {"The Tabbernook team", Cream, {677, 190}, 270},
    {"Fonts: Noto, Nanum", Cream, {994, 190}, 270},
}};

// A raw string: its line breaks are shown as they stand, including the one right after the opening
// bracket.
constexpr const char* MusicCredits = R"(
---------- Music ----------
Every tune was written for Tabbernook.
Instruments: the TimGM6mb sound font
Made with abcMIDI, FluidSynth and LAME
---------------------------

---------- Fonts ----------
Nanum Square Round and Nanum Myeongjo (SIL Open Font License)
Noto Sans, Noto Serif and Noto Sans CJK (SIL Open Font License)
---------------------------

-------- Libraries --------
SDL, SDL_image, SDL_mixer, Pango, Cairo, librsvg
RapidJSON, pugixml, SQLite, libcurl, cpp-httplib, libsodium, fmt, spdlog, CLI11
---------------------------

The voices and sound effects were synthesised for this game.)";

} // namespace

void SettingsPopup::initProduce() {
    m_creditsPage = addGroup({.visible = false});
    for (const CreditLine& line : CreditLines)
        m_creditsPage->addLabel({.text = line.text,
                                 .koreanFont = Font37T,
                                 .size = byLanguage(line.koreanSize, 26),
                                 .box = {line.width, byLanguage(line.koreanSize, 36)},
                                 .color = line.color,
                                 .lineSpacing = -6,
                                 .at = line.at});
    m_sprEnvSoundBtn = m_creditsPage->addSprite({.frame = "envBgmNor1.png", .at = {1021, 75}});
    m_sprEnvSoundBtn->addLabel({.text = "sound source", .koreanFont = Font37T, .size = 32, .box = {311, 80}, .at = {0, 28}});
    m_sprEnvCrewBack = m_creditsPage->addSprite({.frame = "envBackNor.png", .at = {588, 85}});

    m_sprEnvSoundClose = addTextPage(m_musicCreditsPage, MusicCredits, 30, 1080);
    // A missing file gives an empty page that can still be closed. The sheet is 3200 high in a
    // window of 1080, so 2120 of it is reached by scrolling.
    m_sprEnvFullClose = addTextPage(m_termsPage, files::read("res/firstRes/info.txt").value_or(""), 26, 3200);
}

// Fills the caller's member through `page`. The text is inset by 50 on both sides: 50 + 1620 + 50
// = 1720.
SpritePtr SettingsPopup::addTextPage(NodePtr& page, const std::string& text, float size, float height) {
    page = addGroup({.visible = false});
    const NodePtr sheet = makeGroup({.size = {1720, height}});
    sheet->addLabel(
        {.text = text, .size = size, .box = {1620, height}, .align = Align::Left, .valign = VAlign::Top, .at = {50, 0}});
    page->addScrollList({.background = "res/New/MMDark2.png", .box = {1720, 1080}, .at = {100, 0}})->append(sheet);
    // Belongs to the page and not to the scrolled sheet, so it stays in place while the text
    // moves.
    return page->addSprite({.frame = "envCloseNor.png", .at = {1817, 978}});
}

void SettingsPopup::touchCredits(Point point) {
    // Going back changes the state only after the flash, together with the page, so the user ID
    // box stays disabled until the main page is back.
    if (m_sprEnvCrewBack->hit(point)) {
        press(*m_sprEnvCrewBack, sfx::Close, [this] {
            replaceMainPage(*m_creditsPage, false);
            setState(State::Main);
        });
    } else if (m_sprEnvSoundBtn->hit(point)) {
        setState(State::MusicCredits);
        press(*m_sprEnvSoundBtn, sfx::Tab, [this] { m_musicCreditsPage->show(); });
    }
}

// `back` is the state of the page underneath: Main for the terms, Credits for the music credits.
// `page` is captured by reference, so it must outlive the flash; the popup's members see to that.
void SettingsPopup::touchTextPage(Point point, Sprite& closeButton, Node& page, State back) {
    if (closeButton.hit(point))
        press(closeButton, sfx::Close, [this, &page, back] {
            page.hide();
            setState(back);
        });
}
