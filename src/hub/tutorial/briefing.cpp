/*
 * Shows two kinds of greeting on certain business days: a page of captions and a notice about an
 * item. checkBrief() compares two day counters with fixed lists and opens what is due. The page is
 * a popup closed through touchBrief(), whereas the notice is a plain sprite with two menu buttons
 * of its own, both ending in answerItemNotice(). touchBrief() may be called only once the page has
 * been opened, since the close box does not exist earlier.
 */
#include "hub/tutorial/briefing.h"

#include "app/app_shell.h"
#include "hub/view_menu_ready.h"

#include <algorithm>

namespace hub {
namespace {

// Counted in business days.
constexpr int LastEarlyDay = 19;
constexpr int BriefingDays[] = {1, 2, 3, 8, 11, 15};
constexpr int ItemNoticeDays[] = {4, 10};

struct PageText {
    const char* key;
    Size box;
    float size;
    Align align;
    Point at;
    bool standsAlone = false;
};
constexpr PageText PageTexts[] = {
    {"BRIEF_MAIN_COM1", {325, 80}, 23, Align::Centre, {116, 81}},
    {"F_SET_GUIDE_T3_2_3", {296, 48}, 22, Align::Centre, {1153, 942}},
    {"BRIEF_MAIN_INFO1", {480, 56}, 25, Align::Left, {243, 905}, true}, // The page's title.
    {"BRIEF_MAIN_INFO2", {296, 52}, 24, Align::Left, {274, 672}},
    {"BRIEF_MAIN_INFO3", {670, 88}, 24, Align::Left, {274, 575}},
    {"BRIEF_MAIN_INFO4", {311, 52}, 24, Align::Centre, {1276, 595}},
    {"BRIEF_MAIN_INFO5", {158, 48}, 22, Align::Centre, {1175, 779}},
    {"BRIEF_MAIN_INFO6", {214, 126}, 22, Align::Centre, {970, 429}},
    {"BRIEF_MAIN_INFO7", {158, 48}, 22, Align::Centre, {998, 315}},
    {"BRIEF_MAIN_INFO8", {288, 71}, 22, Align::Centre, {980, 137}},
};

} // namespace

void Briefing::checkBrief() {
    DataCommon& data = *scene().m_DataCommon;
    // Either condition stops the item notice as well: with m_intBriefWeek at 20 it stays away even
    // if m_intItemWeek is 10.
    if (data.m_intBriefWeek > LastEarlyDay || data.m_intBriefShow == 1)
        return;
    // The two lists go by separate counters, and the flag was read above, so showBrief() setting
    // it does not keep the notice from opening in the same call.
    if (std::ranges::count(BriefingDays, data.m_intBriefWeek) != 0)
        showBrief();
    if (std::ranges::count(ItemNoticeDays, data.m_intItemWeek) != 0)
        showItemNotice();
}

void Briefing::showBrief() {
    ViewMenuReady& hub = scene();
    hub.loadSheets({isKorean() ? "res/New/mainSet/mainBrief1.plist" : "res/New/mainSet/mainBrief1_f.plist"});
    // Set as soon as the page opens, so a later checkBrief() returns early instead of opening it
    // twice.
    hub.m_DataCommon->m_intBriefShow = 1;
    hub.slideBarsOut();
    m_sprBrief = hub.openPopup(M_V_BRIEF, "MMDark.png");
    m_sprBrief->setZ(layer::Briefing);
    m_sprBrief->setOpacity(100);
    const SpritePtr page = m_sprBrief->addSprite({.frame = localFrame("mainBriefMInfo1.png")});
    // The sizes in the table are all raised by 4 here, so 23 is drawn at 27.
    for (const auto& [key, box, size, align, at, standsAlone] : PageTexts)
        addCaption(*page, {.text = lala::getString(key),
                           .size = size + 4,
                           .box = box,
                           .align = align,
                           .standsAlone = standsAlone,
                           .outline = {2},
                           .at = at});
    // The close box is invisible until pressFlash() lights it, but touchBrief() tests its area all
    // the same.
    m_sprBriefClose = m_sprBrief->addSprite({.frame = "mainSetCloseTou.png", .at = {1689, 965}, .opacity = 0});
}

void Briefing::touchBrief(Point point) {
    if (m_intBriefTouch == 1 || !m_sprBriefClose->hit(point))
        return;
    // The popup closes only after the flash, so this latch keeps a second touch in between from
    // closing it again.
    m_intBriefTouch = 1;
    m_sprBriefClose->run(pressFlash(0.05, 0, 0.05, [this] { scene().closePopup(m_sprBrief); }));
}

void Briefing::showItemNotice() {
    ViewMenuReady& hub = scene();
    hub.loadSheets({"res/New/up3/mainNotice2.plist"});
    hub.slideBarsOut();
    m_sprNoticeItem = hub.addSprite({.frame = "MMDark.png", .z = layer::Briefing});
    Node& notice = *m_sprNoticeItem;
    notice.addSprite({.frame = "mainNoticeItemBg1.png", .at = ScreenCentre, .anchor = Centre});
    // Korean has its wording drawn as pictures; the other languages get labels filled from the
    // string table.
    if (isKorean()) {
        notice.addSprite({.frame = "mainNoticeItemText1_2.png", .at = {890, 581}});
        notice.addSprite({.frame = "mainNoticeItemText1_1.png", .at = {1095, 358}});
    } else {
        notice.addLabel(
            {.text = lala::getString("F_ITEM_PACKAGE_M1"), .size = 45, .box = {596, 282}, .outline = {4}, .at = {981, 596}});
        notice.addLabel({.text = lala::getString("F_ITEM_PACKAGE_T0"),
                         .size = 52,
                         .box = {560, 202},
                         .color = {255, 190, 20},
                         .outline = {4},
                         .at = {1088, 350}});
    }
    addCaptionedMenu(
        notice,
        {.normal = "mainNoticeItemBtn1_1.png",
         .pressed = "mainNoticeItemBtn1_2.png",
         .at = {1266, 131},
         .onPress = [this] { answerItemNotice(true); }},
        {.text = lala::getString("F_ITEMSHOP_BUYING"), .size = 50, .box = {318, 204}, .outline = {4}, .at = {30, 0}});
    notice.addMenu(
        {.normal = "mainNoticeItemClose1.png", .pressed = "mainNoticeItemClose2.png", .at = {1598, 898}, .onPress = [this] {
             answerItemNotice(false);
         }});
}

void Briefing::answerItemNotice(bool buy) {
    if (scene().dailyBoardShown()) // The board covers the notice.
        return;
    // Hiding is enough to end the notice, as itemNoticeShown() checks visibility and not only the
    // pointer.
    m_sprNoticeItem->hide();
    scene().playEffect(buy ? sfx::Refuse : sfx::Close);
    if (buy)
        AppShell::selectView(G_MENU_ITEMSHOP);
}

} // namespace hub
