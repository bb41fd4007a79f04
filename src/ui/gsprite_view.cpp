/*
 * Keeps the shared sheets and overlays in a single instance. The first getInstance loads the
 * button sheet, and commonFile2 adds the common sheets and builds the wait and ready overlays, so
 * it has to run before netProgressStart. The settings popup has its own cycle: initEnv loads its
 * sheets and creates it, touchEnv passes touches on while it lives, and closeEnv lets it go and
 * unloads those sheets.
 */
#include "ui/gsprite_view.h"

#include "ui/localized.h"
#include "ui/settings/settings_popup.h"

#include <fmt/format.h>

namespace {

constexpr std::array CommonSheets{
    "res/firstRes/gCommon/gCommon.plist", "res/firstRes/gCommon/gNet1.plist",     "res/firstRes/gCommon/gNet2.plist",
    "res/firstRes/gCommon/gNet.plist",    "res/firstRes/gCommon/up3Ready1.plist", "res/New/up3/MMDark.plist",
    "res/New/up3/MMDark2.plist",          "res/firstRes/gCommon/up4Ready1.plist"};
constexpr std::array SettingsSheets{"res/New/mainSet/env1.plist", "res/New/mainSet/envGuide.plist", "res/local/local_env.plist"};

constexpr std::array RankNames{"NO", "B", "S", "G", "P", "R"};
constexpr std::string_view GradeLetters = "EDCBAS";

bool buttonsLoaded = false;

} // namespace

GspriteView* GspriteView::getInstance() {
    static GspriteView instance;
    // The exchange returns the old flag, so this block runs at the first call and once more after
    // a reset.
    if (!std::exchange(buttonsLoaded, true)) {
        sheets().loadForGood("res/firstRes/gCommon/gUi.plist");
        // Any scene may ask the player something at any moment.
        sheets().keep("res/firstRes/gCommon/gUi.plist");
    }
    return &instance;
}

void GspriteView::reset() {
    *getInstance() = {};
    // The assignment above calls getInstance, which sets the flag, so clearing it has to come
    // last. The next call then loads the sheet again.
    buttonsLoaded = false;
}

GspriteView::GspriteView() = default;

void GspriteView::commonFile2() {
    // m_sprReady doubles as the mark that the work is done; reset empties it, so the next call
    // builds everything anew.
    if (m_sprReady)
        return;
    for (const char* sheet : CommonSheets)
        sheets().loadForGood(sheet);
    progressView();
    buildReadyOverlay();
}

void GspriteView::progressView() {
    m_sprNetWait = makeSprite({.frame = "gFadeBg.png"});
    m_sprNetIcon = m_sprNetWait->addSprite({.frame = "gNet1.png", .at = {900, 660}, .anchor = TopLeft});
    m_actNetWait = forever(animate(numbered("gNet{}.png", 1, 6), 0.1));
}

void GspriteView::netProgressStart() {
    m_sprNetIcon->restart(m_actNetWait);
}

void GspriteView::buildReadyOverlay() {
    m_sprReady = makeSprite({.frame = "gReadyBg.png"});
    m_sprReadyAni = m_sprReady->addSprite({.frame = "gReady1.png"});
    m_actReady = animate(numbered("gReady{}.png", 1, 5), 0.1, 2);
    m_lbReadyTip = m_sprReady->addLabel(
        {.size = 54, .box = {1920, 120}, .valign = VAlign::Bottom, .outline = {5}, .lineSpacing = -4, .at = {0, 168}});

    const auto addHidden = [this](const std::string& frame, Point at) {
        return m_sprReady->addSprite({.frame = frame, .at = at, .visible = false});
    };
    // The index into the array is the position in RankNames: 0 is "NO", with a place of its own,
    // and 1 to 5 are the tiers. The names and the array must keep the same length of six.
    for (std::size_t tier = 0; tier < RankNames.size(); ++tier)
        m_sprReadyRank[tier] =
            addHidden(fmt::format("gReady_Rank_{}.png", RankNames[tier]), tier == 0 ? Point{1551, 451} : Point{1516, 437});
    for (std::size_t grade = 0; grade < GradeLetters.size(); ++grade)
        m_sprReadyGrade[grade] = addHidden(localFrame(fmt::format("gReady_{}.png", GradeLetters[grade])), {1738, 467});
    m_sprReadyT3 = addHidden(localFrame("up3ReadyT1.png"), {1547, 636});
    m_sprReadyT4 = addHidden(localFrame("up4ReadyT1.png"), {1547, 636});
    m_sprReadyT5 = addHidden(localFrame("up5ReadyT1.png"), {1515, 637});
}

void GspriteView::initEnv(DataCommon* data, std::function<void(int)> onClose) {
    for (const char* sheet : SettingsSheets)
        sheets().load(sheet);
    const auto popup = std::make_shared<SettingsPopup>(*data, m_intPopupOpen, std::move(onClose));
    // The weak pointer keeps the popup's own type for touchEnv without owning it; m_sprEnv is the
    // owner here.
    m_settings = popup;
    m_sprEnv = popup;
}

void GspriteView::touchEnv(Point point) {
    // The locked pointer keeps the popup alive until touch returns, even if its callback calls
    // closeEnv meanwhile.
    if (const auto popup = m_settings.lock())
        popup->touch(point);
}

void GspriteView::closeEnv() {
    if (m_sprEnv)
        m_sprEnv->removeFromParent();
    m_sprEnv = nullptr;
    m_settings.reset();
    for (const char* sheet : SettingsSheets)
        sheets().unload(sheet);
}
