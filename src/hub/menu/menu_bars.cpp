/*
 * Builds the hub's two button bars, refreshes their figures and badges, and slides both bars off
 * the screen and back. initDrawMenu has to run first, since the other methods use the sprites and
 * labels it makes without checking them. Buttons hand their tag to the hub's callbackUi, while
 * taps beside them come in through touchMain. Both directions of the slide go through
 * drawMenuView, which reads m_intMenuHide to know which way to move.
 */
#include "hub/menu/menu_bars.h"

#include "hub/rules/day_cycle.h"
#include "hub/view_menu_ready.h"

#include <fmt/format.h>
#include <utility>

namespace hub {
namespace {

// A slide in starts from TopBarOut, but a slide out ends at TopBarFlownOut, 190 higher. The bottom
// bar uses BottomBarOut for both.
constexpr Point TopBarIn{260, 947}, TopBarOut{260, 1497}, TopBarFlownOut{260, 1687};
constexpr Point BottomBarIn{0, 0}, BottomBarOut{0, -350};
constexpr double SlideSeconds = 0.4;
constexpr Rect MotherPanelArea{0, 873, 514, 212};

struct BottomButton {
    const char* stem;
    const char* caption;
    Point at; // of the top-left corner
    MenuTag tag;
};
constexpr BottomButton BottomButtons[] = {
    {"menuVisitor", "F_MAIN_GUEST", {4, 193}, MenuTag::Regulars},
    {"menuBox", "F_MAIN_SBOX", {197, 208}, MenuTag::Storage},
    {"menuItemShop", "F_MAIN_ITEMSHOP", {380, 185}, MenuTag::ItemShop},
    {"menuPointShop", "F_MAIN_POINTSHOP", {575, 172}, MenuTag::PointShop},
    {"menuBInfo", "F_MAIN_BUSINFO", {748, 196}, MenuTag::BusinessInfo},
    {"menuMamaM", "F_MAIN_MMISSION", {948, 197}, MenuTag::Missions},
    {"menuCollection", "F_MAIN_CBOX", {1116, 202}, MenuTag::Collection},
};
// The buttons' pictures differ in size, but their tiles stand in an even row.
constexpr Point FirstCaptionAt{104, 45};
// Captions are spaced by this and not by the buttons' own places: the first stands at x 104, the
// second at 289, the seventh at 1214. The order of BottomButtons therefore decides which caption
// lands on which tile.
constexpr Point CaptionPitch{185, 0};

struct BadgePlace {
    Badge badge;
    bool onTopBar;
    Point at;
};
// Places count from the bar that carries the badge, so the badge travels with it. A negative y
// hangs below the top bar, beside the buttons there.
constexpr BadgePlace BadgePlaces[] = {
    {Badge::Challenges, true, {-130, -262}}, {Badge::Ranking, true, {-130, -98}}, {Badge::PostBox, true, {1488, 22}},
    {Badge::Regulars, false, {156, 166}},    {Badge::Storage, false, {341, 166}}, {Badge::Missions, false, {1081, 166}},
    {Badge::Collection, false, {1266, 166}},
};

// The ranges are tested from the highest down, so a grade stops at the first one it reaches, and
// its distance from that range's lowest grade picks the letter: RATING_HELL_D + 4 gives
// "mGradeImgHell_S.png". The normal range has six letters, as it starts with E. The grade must not
// be below RATING_INT_E, or the index turns negative.
std::string gradePicture(int grade) {
    if (grade == RATING_INFINITY_S)
        return "mGradeImgInfinity.png";
    if (grade >= RATING_CHAOS_D)
        return fmt::format("mGradeImgCHAOS_{}.png", "DCBAS"[grade - RATING_CHAOS_D]);
    if (grade >= RATING_HELL_D)
        return fmt::format("mGradeImgHell_{}.png", "DCBAS"[grade - RATING_HELL_D]);
    return fmt::format("mGradeImgNormal_{}.png", "EDCBAS"[grade - RATING_INT_E]);
}

MenuPtr addButton(ViewMenuReady& hub, Node& bar, MenuTag tag, MenuSpec spec) {
    spec.onPress = [&hub, tag] { hub.callbackUi(tag); };
    return bar.addMenu(spec);
}

} // namespace

// The order matters: the figures are written on the top bar and on m_sprMamaInfo, the badges need
// both bars, and drawMainMoney fills labels that must exist by then.
void MenuBars::initDrawMenu() {
    addTopBar();
    addFigures();
    addMenuHint();
    addBottomBar();
    addBadges();
    drawMainMoney();
    // m_intMenuHide stays 0 although the bars are out, so updateMenuHint shows no tab during the
    // tutorial.
    if (scene().m_DataCommon->m_intTuto == 0) { // The tutorial teaches how to call them in.
        m_sprMenuTop->setPosition(TopBarOut);
        m_sprMenuBottom->setPosition(BottomBarOut);
    }
}

void MenuBars::addTopBar() {
    m_sprMenuTop = scene().addSprite({.frame = "menuTopBar.png", .at = TopBarIn, .z = layer::Bars});
    const auto add = [this](MenuTag tag, const std::string& normal, const std::string& pressed, Point at,
                            Point anchor = BottomLeft) {
        return addButton(scene(), *m_sprMenuTop, tag, {.normal = normal, .pressed = pressed, .at = at, .anchor = anchor});
    };
    add(MenuTag::Ranking, localFrame("menuNoticeN.png"), localFrame("menuNoticeP.png"), {-260, -245});
    m_sprMamaInfo = m_sprMenuTop->addSprite({.frame = "menuMamaInfoN.png", .at = {-260, -74}});
    // Normal and pressed look share one picture, so the pressed one is enlarged a little to make
    // the touch visible.
    for (const auto& [tag, x] : {std::pair{MenuTag::MoreCourage, 625}, {MenuTag::MoreMoney, 996}, {MenuTag::MoreHappiness, 1302}})
        add(tag, "menuPlus.png", "menuPlus.png", {x, 31})->pressedImage()->setScale(1.05f);
    add(MenuTag::PostBox, "menuMessageN.png", "menuMessageP.png", {1394, 15});
    add(MenuTag::Settings, "menuOptionN.png", "menuOptionP.png", {1524, 15});
    add(MenuTag::Challenges, localFrame("menuChellN.png"), localFrame("menuChellT.png"), {-260, -232}, TopLeft);
    if (isKorean()) {
        add(MenuTag::CatGame, "menuMiniGameN.png", "menuMiniGameP.png", {1507, -330});
        add(MenuTag::Attendance, "dailyIconKoNor.png", "dailyIconKoTou.png", {1512, -159});
    } else {
        add(MenuTag::CatGame, "menuMiniGameNEn.png", "menuMiniGamePEn.png", {1507, -330});
        add(MenuTag::Attendance, "dailyIconEnNor.png", "dailyIconEnTou.png", {1512, -159});
    }
}

void MenuBars::addFigures() {
    m_lbLevel = m_sprMamaInfo->addLabel({.koreanFont = Font37T, .size = 32, .at = {232, 74}});
    m_sprMamaInfo->addLabel({.text = scene().m_infoMom->m_strSName,
                             .koreanFont = Font1,
                             .size = 30,
                             .box = {240, 60},
                             .color = Black,
                             .at = {225, 136}});
    // `right` is the x of the plus button beside the counter. Anchored and aligned to the right, a
    // number grows leftwards and never runs under the button: the first box spans 465 to 625.
    const auto addCounter = [this](int right, int width) {
        return m_sprMenuTop->addLabel({.koreanFont = Font37T,
                                       .size = 32,
                                       .box = {width, 44},
                                       .align = Align::Right,
                                       .color = Black,
                                       .at = {right, 52},
                                       .anchor = BottomRight});
    };
    m_lbBrave = addCounter(625, 160);
    m_lbMoney = addCounter(996, 190);
    m_lbHappy = addCounter(1302, 130);
}

void MenuBars::addMenuHint() {
    m_sprMenuHint = scene().addSprite(
        {.frame = "menuHint.png", .at = {ScreenCentre.x, 0}, .anchor = BottomCentre, .z = layer::Bars, .visible = false});
    m_sprMenuHint->addLabel(
        {.text = lala::getString("MENU_HINT"), .koreanFont = Font1, .size = 28, .box = {290, 44}, .at = {70, 5}});
}

// The tab has to vanish as soon as a tap would do something else, so this needs calling again
// whenever one of these conditions may have changed.
void MenuBars::updateMenuHint() {
    const ViewMenuReady& hub = scene();
    m_sprMenuHint->setVisible(m_intMenuHide == 1 && hub.m_intStateM == M_V_MENU && !hub.touchesBlocked() && !hub.newsShown());
}

void MenuBars::addBottomBar() {
    ViewMenuReady& hub = scene();
    m_sprMenuBottom = hub.addSprite({.frame = "menuBottomBar.png", .at = BottomBarIn, .z = layer::Bars});
    const auto add = [&](MenuTag tag, const std::string& stem, Point at) {
        return addButton(
            hub, *m_sprMenuBottom, tag,
            {.normal = localFrame(stem + "N.png"), .pressed = localFrame(stem + "P.png"), .at = at, .anchor = TopLeft});
    };

    Point captionAt = FirstCaptionAt;
    for (const auto& [stem, caption, at, tag] : BottomButtons) {
        // A button has separate sprites for its two looks, so each gets a caption of its own. The
        // shared point is converted for each look, which keeps the text in place when a press
        // swaps pictures of different size.
        const MenuPtr button = add(tag, stem, at);
        for (const SpritePtr& look : {button->normalImage(), button->pressedImage()})
            addCaption(*look, {.text = lala::getString(caption),
                               .size = 25,
                               .box = {146, 34},
                               .at = look->fromScreen(captionAt),
                               .anchor = Centre});
        captionAt = captionAt + CaptionPitch;
    }
    add(MenuTag::Start, "menuStart", {1484, 214});
    m_sprMenuBottom->addSprite({.frame = "mGradeWindowBg.png", .at = {1750, 322}, .anchor = TopLeft})
        ->addSprite({.frame = gradePicture(hub.m_infoMom->returnRaiting()), .at = {20, 52}});
}

void MenuBars::addBadges() {
    for (const auto& [badge, onTopBar, at] : BadgePlaces)
        m_sprNewBadge[static_cast<int>(badge)] =
            (onTopBar ? m_sprMenuTop : m_sprMenuBottom)
                ->addSprite({.frame = "newMainNew.png", .at = at, .anchor = Centre, .visible = false});
}

// The sprite is used unchecked, so a badge passed here needs its row in BadgePlaces.
void MenuBars::showBadge(Badge badge, bool shown) {
    m_sprNewBadge[static_cast<int>(badge)]->setVisible(shown);
}

// Runs again after settings or attendance close, so what must happen once is guarded by flags: the
// time check by m_intCheckTimeDone, the music inside startPhaseMusic.
void MenuBars::drawMainMoney() {
    InfoMom& mom = *scene().m_infoMom;
    if (mom.m_intCheckTimeDone == 0) {
        scene().m_DataCommon->checkTime();
        mom.m_intCheckTimeDone = 1;
    }
    mom.mainMoney();
    m_lbMoney->setText(mom.m_strMainMoney);
    m_lbLevel->setText(fmt::format("LV.{}", mom.m_int_level));
    m_lbBrave->setText(std::to_string(mom.m_intBrave));
    m_lbHappy->setText(std::to_string(mom.m_intHappy));
    startPhaseMusic();
    scene().showMainPopup();
}

void MenuBars::startPhaseMusic() {
    const int phase = scene().m_infoMom->m_intDay;
    // The first call finds m_intBgmStarted at 0 and sets it, so `playing` is false and the music
    // starts. Later visits by day find 1 and leave the music alone. At night `playing` is always
    // false, and m_intPhaseBgm alone limits the start to one a visit.
    const bool playing = std::exchange(scene().m_DataCommon->m_intBgmStarted, 1) == 1 && phase != Night;
    if (!playing && std::exchange(m_intPhaseBgm, 1) == 0)
        scene().playMusic(entryMusic(phase));
}

void MenuBars::touchMain(Point point) {
    ViewMenuReady& hub = scene();
    if (hub.newsShown())
        return;
    // This comes before the panel test: with the bars out the panel is gone too, so a tap on its
    // area must also bring them back.
    if (m_intMenuHide == 1)
        return slideBarsIn();
    if (!MotherPanelArea.contains(point))
        return slideBarsOut();
    // The lock is taken before the press animation, which lasts 0.15 seconds, so that a second tap
    // cannot queue another change of scene. callbackUi releases it if it turns the press down.
    if (std::exchange(hub.m_intBtnLock, 1) == 1)
        return;
    m_sprMamaInfo->restart(
        sequence(scaleTo(0.05, 1.1f), delay(0.05), scaleTo(0.05, 1), call([&hub] { hub.callbackUi(MenuTag::Mother); })));
    hub.playEffect(sfx::MenuMother);
}

void MenuBars::slideBarsOut() {
    m_intMenuHide = 1;
    drawMenuView();
}

void MenuBars::slideBarsIn() {
    m_intMenuHide = 0;
    drawMenuView();
}

// Callers set m_intMenuHide first. Both bars are then put at the starting end, so a slide covers
// its full way even if the last one was cut short; sliding out twice in a row would show the bars
// again for a moment.
void MenuBars::drawMenuView() {
    const bool out = m_intMenuHide == 1;
    m_sprMenuTop->setPosition(out ? TopBarIn : TopBarOut);
    m_sprMenuBottom->setPosition(out ? BottomBarIn : BottomBarOut);
    m_sprMenuTop->restart(moveTo(SlideSeconds, out ? TopBarFlownOut : TopBarIn));
    m_sprMenuBottom->restart(moveTo(SlideSeconds, out ? BottomBarOut : BottomBarIn));
}

} // namespace hub
