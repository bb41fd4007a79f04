/*
 * Builds the mother's information screen and routes its touches. On entry the picture sheets are
 * loaded, then the background, then each group of nodes as its child, with the level popup last. A
 * touch is offered to the close button, the level button, the equipment and the skills in that
 * order until one takes it. Closing saves the game before going back to the hub.
 */
#include "mother/info/view_mama_info.h"

#include <utility>

namespace mother {
namespace {
constexpr int StreetVeilOpacity = 150;
}

void ViewMamaInfo::onEnter() {
    createFile();
    initMamaInfo();
}

// Must come before initMamaInfo, whose sprites are named by frames in these sheets.
void ViewMamaInfo::createFile() {
    loadSheets({"res/New/mamaInfo/mamaInfo.plist", "res/New/mamaInfo/mamaInfo2.plist", "res/New/mamaInfo/mamaInfo3.plist",
                byLanguage("res/New/mamaInfo/miMaText.plist", "res/local/local_mama1.plist"), "res/New/up3/up3Mama1.plist"});
}

void ViewMamaInfo::initMamaInfo() {
    addSprite({.frame = "miStreet.png"});
    // The init methods below attach their nodes to this sprite, so it has to exist before the
    // first of them runs.
    m_sprMiBg = addSprite({.frame = "gFadeBg.png", .opacity = StreetVeilOpacity});
    m_sprMiBg->addSprite({.frame = localFrame("mibg.png"), .at = {557, 27}});
    m_sprMiClose = m_sprMiBg->addSprite({.frame = "miCloseTou.png", .at = {1280, 904}, .opacity = 0});
    initLevel();
    initStats();
    initEquipment();
    initSkills();
    initHeadings();
    initLevelPopup();
}

void ViewMamaInfo::initStats() {
    // The caption ends where the value begins, so that a long word grows away from it.
    const auto addStat = [this](const char* key, float captionWidth, Point at) {
        // The caption's bottom right corner sits 6 left of and 6 below the value: for a value at
        // (729, 424) it is (723, 418).
        m_sprMiBg->addLabel({.text = lala::getString(key),
                             .koreanFont = Font37T,
                             .size = byLanguage(26.f, 25),
                             .box = {captionWidth, 36},
                             .align = Align::Right,
                             .at = at - Point{6, 6},
                             .anchor = BottomRight});
        // The 100 is a starting text. drawStats replaces it for stamina and mental, whose labels
        // are kept; the labels of the other two are not.
        return m_sprMiBg->addLabel({.text = "100", .koreanFont = Font37T, .size = 20, .color = {255, 218, 137}, .at = at});
    };
    m_lbMiStamina = addStat("F_MI_HPOINT", 106, {729, 424});
    m_lbMiMental = addStat("F_MI_MPOINT", 96, {877, 424});
    addStat("F_MI_LUCKY", 106, {729, 367});
    addStat("F_MI_HRECOVERY", 96, {877, 367});
    drawStats();
}

// Also called by levelUp, so that new maximums show without rebuilding the screen.
void ViewMamaInfo::drawStats() {
    m_lbMiStamina->setText(std::to_string(m_infoMom->m_int_staminaMax));
    m_lbMiMental->setText(std::to_string(m_infoMom->m_int_mentalMax));
}

void ViewMamaInfo::initHeadings() {
    addCaption(*m_sprMiBg, {.text = lala::getString("M.Info."),
                            .size = 48,
                            .box = {288, 82},
                            .color = {253, 252, 242},
                            .outline = {6},
                            .at = {817, 923}});
    // Spelling out the first pair fixes the element type, which lets the second be a plain braced
    // list.
    for (const auto& [key, y] : {std::pair{"F_MI_MITEM", 529}, {"F_MI_WITEM", 404}})
        addCaption(*m_sprMiBg, {.text = lala::getString(key),
                                .size = 19,
                                .box = {72, 76},
                                .color = {218, 193, 149},
                                .lineSpacing = -4,
                                .at = {949, y}});
    addCaption(*m_sprMiBg, {.text = lala::getString("F_MI_HSKILL"),
                            .size = 26,
                            .box = {160, 60},
                            .outline = {3},
                            .lineSpacing = -3,
                            .at = {1112, 313}});
}

// The chain stops at the first method that returns true, so overlapping areas go to the earlier
// one. While the level popup is open nothing beneath it reacts. The touch is reported as taken
// even when it hit nothing.
bool ViewMamaInfo::onTouchBegan(Point point) {
    if (!levelPopupShown() && !touchClose(point) && !touchLevel(point) && !touchEquipment(point))
        touchSkills(point);
    return true;
}

bool ViewMamaInfo::touchClose(Point point) {
    if (!m_sprMiClose->hit(point))
        return false;
    // The exchange sets the lock and tells whether it was already set, so further touches during
    // the flash cannot save and leave a second time. They still count as handled and do not reach
    // the other buttons.
    if (!std::exchange(m_intMiCloseLock, true)) {
        playEffect(sfx::Close);
        m_sprMiClose->restart(pressFlash(0.02, 0, 0.02, [this] {
            m_DataCommon->saveGame();
            returnToHub();
        }));
    }
    return true;
}

} // namespace mother
