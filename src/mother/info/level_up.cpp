// The level button, its popup, and the celebration of a new level.
#include "mother/info/view_mama_info.h"

#include "engine/random.h"

#include <fmt/format.h>

#include <algorithm>

namespace mother {
namespace {

// The digits come from one picture, each in a cell of 47 by 67.
constexpr DigitStrip LevelDigits{"res/New/miNumber1.png", {47, 67}};
constexpr PopupLayout OfferLayout{"miLevelPopBg.png", {670, 388}, {301, -9}, Point{59, -9}};
constexpr PopupLayout RefusalLayout{"newPopupBg1.png", {670, 388}, {177, -9}};

// showBanner builds its picture names from the level, so each entry here needs its own up3MamaEff
// and up3MamaNum pictures in the loaded sheets.
constexpr std::array BannerLevels{10, 15, 20, 30, 40, 50, 60};
constexpr std::array ReportedLevels{30, 50, 60};
constexpr int NewsworthyLevel = 50;

// The picture serves Korean, the two string keys the other languages. miLevelPopup sets all three
// whatever the language, and the visibility chosen in initLevelPopup decides what is seen.
struct Refusal {
    const char *koreanPicture, *titleKey, *messageKey;
};

constexpr Refusal TooLittleCourage{"newTextMi3.png", "F_ITEMSHOP_T1", "F_POPUP_ENOUGH2"};
constexpr Refusal TopLevel{"newTextMi2.png", "F_POPUP_Lv1", "F_POPUP_Lv2"};

} // namespace

void ViewMamaInfo::initLevel() {
    addCaption(*m_sprMiBg,
               {.text = lala::getString("MI_LEVEL"), .size = 44, .box = {110, 64}, .outline = {4}, .at = {1012, 770}});
    m_lbMiLevel = m_sprMiBg->addDigits({.strip = LevelDigits, .at = {1129, 772}});
    // Fully transparent at rest: touchLevel tests touches against it and flashes it when it is
    // pressed.
    m_sprMiLevelBtn = m_sprMiBg->addSprite({.frame = "miLevelTou.png", .at = {983, 644}, .opacity = 0});
    addCaption(*m_sprMiLevelBtn,
               {.text = lala::getString("MI_LEVEL_UP"), .size = 32, .box = {146, 76}, .outline = {3}, .at = {144, 22}});
    m_lbMiLevelCost = m_sprMiBg->addLabel({.koreanFont = Font37T, .size = 24, .at = {1103, 686}, .anchor = BottomRight});
    drawLevel();
}

// Rereads the level and its price from m_infoMom, so it must run again after each change to them,
// as levelUp does. At the top level "Mx" replaces the price in size 18. The size is set in both
// cases because the label keeps whatever it was last given.
void ViewMamaInfo::drawLevel() {
    const bool atTop = m_infoMom->mamaLevelUpCheck() == LEVEL_UP_AT_MAX;
    m_lbMiLevel->setNumber(m_infoMom->m_int_level);
    m_lbMiLevelCost->setText(atTop ? "Mx" : std::to_string(m_infoMom->m_intLevelNum));
    m_lbMiLevelCost->setFontSize(atTop ? 18 : 24);
}

// Touch handling asks m_sprMiDark whether the popup is open, so this has to run before the first
// touch arrives.
void ViewMamaInfo::initLevelPopup() {
    m_sprMiLevelEff = m_sprMiBg->addSprite({.frame = "miLevelBuff1.png", .at = {667, 459}, .opacity = 0});

    // The popup is a child of this veil, so showing or hiding the veil does the same for the whole
    // popup.
    m_sprMiDark = m_sprMiBg->addSprite({.frame = "MMDark.png", .opacity = 125, .visible = false});
    m_sprMiLevelPopup =
        addMessagePopup(*m_sprMiDark, {.onOk = [this] { confirmLevelPopup(); }, .onCancel = [this] { cancelLevelPopup(); }});
    m_lbMiPopTitle = m_sprMiLevelPopup->addLabel({.size = 29, .box = {498, 70}, .color = {255, 243, 92}, .visible = !isKorean()});
    m_lbMiPopMsg = m_sprMiLevelPopup->addLabel({.size = 29, .box = {498, 70}, .visible = !isKorean()});
    m_sprMiPopText = m_sprMiLevelPopup->addSprite({.frame = "newTextMi1.png", .visible = isKorean()});
    m_lbMiPopCost = m_sprMiLevelPopup->addLabel(
        {.koreanFont = FontDaum, .size = 30, .box = {160, 40}, .color = {239, 239, 239}, .at = {230, 97}});

    m_sprMiBanner = m_sprMiBg->addSprite({.frame = "up3MamaBg.png", .visible = false});
    // The level 10 pictures only fill the place until showBanner sets those of the level reached.
    m_sprMiBannerEff = m_sprMiBanner->addSprite({.frame = "up3MamaEff10L.png", .at = {960, 215}, .anchor = BottomCentre});
    m_sprMiBannerNum = m_sprMiBanner->addSprite({.frame = "up3MamaNum10L.png", .at = {960, 513}, .anchor = BottomCentre});
}

// The verdict taken here chooses the wording of the popup. It is not kept: confirmLevelPopup asks
// for a new one.
bool ViewMamaInfo::touchLevel(Point point) {
    if (!m_sprMiLevelBtn->hit(point))
        return false;
    playEffect(sfx::Select);
    m_sprMiLevelBtn->restart(pressFlash(0.5, 0.1, 0.5));
    miLevelPopup(m_infoMom->mamaLevelUpCheck());
    return true;
}

// Three outcomes share one popup: LEVEL_UP_OK makes the offer with its price, LEVEL_UP_AT_MAX
// gives the top level message, and any other verdict is told as too little courage.
void ViewMamaInfo::miLevelPopup(int verdict) {
    const bool offered = verdict == LEVEL_UP_OK;
    m_sprMiDark->show();
    m_sprMiLevelPopup->open(offered ? OfferLayout : RefusalLayout);
    m_lbMiPopTitle->setPosition({40, offered ? 212 : 192});
    m_lbMiPopMsg->setPosition({40, offered ? 159 : 149});
    m_sprMiPopText->setPosition({38, offered ? 96 : 76});
    // Drops the level number that an earlier offer put on the picture. Otherwise it would show
    // through on a refusal, or a second number would be laid over it.
    m_sprMiPopText->removeAllChildren();
    m_lbMiPopCost->setVisible(offered);

    if (!offered) {
        const Refusal& refusal = verdict == LEVEL_UP_AT_MAX ? TopLevel : TooLittleCourage;
        m_sprMiPopText->setFrame(refusal.koreanPicture);
        m_lbMiPopTitle->setText(lala::getString(refusal.titleKey));
        m_lbMiPopMsg->setText(lala::getString(refusal.messageKey));
        return;
    }
    // At level 14 the offer names 15. Korean shows that number as a label on the picture, while
    // the other languages have it appended to the title.
    const int next = m_infoMom->m_int_level + 1;
    m_sprMiPopText->setFrame("newTextMi1.png");
    m_sprMiPopText->addLabel({.text = std::to_string(next),
                              .koreanFont = Font1,
                              .size = 30,
                              .box = {50, 34},
                              .color = {255, 242, 92},
                              .at = {297, 118}});
    m_lbMiPopTitle->setText(lala::getString("MI_NEXT_LEVEL") + std::to_string(next));
    m_lbMiPopMsg->setText(lala::getString("F_MI_POPUP_MSG1"));
    m_lbMiPopCost->setText(std::to_string(m_infoMom->m_intLevelNum));
}

// The same OK button closes an offer and a refusal, so the check is repeated here: after a refusal
// it fails again and the popup just closes. While the quit popup is up the press is ignored and
// this popup stays open.
void ViewMamaInfo::confirmLevelPopup() {
    if (quitPopupShown())
        return;
    if (m_infoMom->mamaLevelUpCheck() == LEVEL_UP_OK)
        levelUp();
    playEffect(sfx::Select);
    m_sprMiDark->hide();
}

void ViewMamaInfo::cancelLevelPopup() {
    if (quitPopupShown())
        return;
    playEffect(sfx::Refuse);
    m_sprMiDark->hide();
}

// Expects the caller to have checked that the level can be bought. The model changes first, since
// the redrawing that follows reads the level, stats and skill locks back from it.
void ViewMamaInfo::levelUp() {
    m_infoMom->mamaLevelUp();
    const int level = m_infoMom->m_int_level;
    drawLevel();
    drawStats();
    drawSkillLocks();

    m_lbMiLevel->restart(sequence(scaleTo(0.1, 1.1f), scaleTo(0.1, 1)));
    m_sprMiLevelEff->setFrame("miLevelBuff1.png");
    // Repeating a number holds its picture for longer: pictures 1 to 3 get two steps each and
    // picture 4 gets three.
    m_sprMiLevelEff->restart(
        sequence(fadeIn(0.1), animate(numbered("miLevelBuff{}.png", {1, 1, 2, 2, 3, 3, 4, 4, 4}), 0.1), fadeOut(0.1)));
    // The comparison is exact, so a banner belongs to the moment of reaching a listed level; 16
    // shows none although it is past 15.
    if (std::ranges::count(BannerLevels, level))
        showBanner(level);
    playEffect(sfx::LevelUpDone);

    if (level == NewsworthyLevel)
        m_DataCommon->m_intChLv = 1;
    // The level goes into both the event name and its value: reaching 30 sends
    // APPSF_EVENT_LEVEL_30 with 30.
    if (std::ranges::count(ReportedLevels, level))
        m_DataCommon->sendEventAppsFlyer(fmt::format("APPSF_EVENT_LEVEL_{}", level), level);
}

// The banner hides itself at the end of the number's sequence: two pulses of 0.4 seconds and a
// wait of 0.5 make 1.3 seconds. Replacing that sequence without its last step would leave the
// banner on the screen.
void ViewMamaInfo::showBanner(int level) {
    m_sprMiBanner->show();
    m_sprMiBannerEff->setFrame(fmt::format("up3MamaEff{}L.png", level));
    m_sprMiBannerNum->setFrame(fmt::format("up3MamaNum{}L.png", level));
    m_sprMiBannerNum->restart(
        sequence(repeat(sequence(scaleTo(0.2, 1.1f), scaleTo(0.2, 1)), 2), after(0.5, [this] { m_sprMiBanner->hide(); })));
    // Picks a number between the two sounds, which requires the Rank sounds to be numbered without
    // gaps.
    playEffect(randomInt(sfx::Rank1, sfx::Rank3));
}

} // namespace mother
