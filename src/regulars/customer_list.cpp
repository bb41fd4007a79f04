// The left half: the ten special customers, three to a page.
#include "regulars/view_reg.h"

#include <fmt/format.h>

namespace regulars {
namespace {

// Found by kind - 1, as kinds count from 1. The order of the table is therefore the order of the
// kinds.
struct Customer {
    const char *nameKey, *hintKey;
};

// Customers who need the same satisfaction share a hint.
constexpr Customer Customers[CARD_KIND_COUNT] = {
    {"F_SET_GUIDE_T2_1_2", "F_INFO2_CHAR1"},  {"F_SET_GUIDE_T2_1_3", "F_INFO2_CHAR2"}, {"F_SET_GUIDE_T2_1_4", "F_INFO2_CHAR2"},
    {"F_SET_GUIDE_T2_1_5", "F_INFO2_CHAR4"},  {"F_SET_GUIDE_T2_1_6", "F_INFO2_CHAR5"}, {"F_SET_GUIDE_T2_2_1", "F_INFO2_CHAR6"},
    {"F_SET_GUIDE_T2_2_2", "F_INFO2_CHAR6"},  {"F_SET_GUIDE_T2_2_6", "F_INFO2_CHAR8"}, {"F_SET_GUIDE_T2_2_4", "F_INFO2_CHAR9"},
    {"F_SET_GUIDE_T2_2_5", "F_INFO2_CHAR10"},
};

// The heights at which the parts of a row stand.
struct RowPlace {
    int bottom, art, name, hint, mark, number, regularIcon, infoIcon;
};

// The first row is the highest, as y grows upwards. The touch areas are 199 high and do not
// overlap: the lowest ends at 206 + 199 = 405, below 408, and the middle one at 607, below 609.
constexpr RowPlace RowPlaces[RowCount] = {
    {609, 621, 726, 654, 717, 742, 747, 624},
    {408, 421, 525, 453, 519, 542, 548, 421},
    {206, 218, 322, 250, 316, 339, 346, 218},
};

constexpr int RowLeft = 178;
constexpr Size RowSize{748, 199};
constexpr float BarLeft = 636, BarPointsPerPercent = 2.6f;
constexpr DigitStrip SatisfactionDigits{"res/New/rgNum1.png", {16, 22}};
constexpr Color TextColor{241, 242, 238};

} // namespace

// Creates the parts of three rows once; turning a page only gives them new contents. The frames
// and places set here are provisional wherever drawRegularLeft1 or drawSelection sets them again.
void ViewReg::initCustomerList() {
    Sprite& root = *m_sprRoot;
    for (int i = 0; i < RowCount; ++i) {
        const RowPlace& y = RowPlaces[i];
        Row& row = m_rows[i];
        row.art = root.addSprite({.frame = "regVisitorLeft1.png", .at = {RowLeft, y.art}});
        row.name = root.addLabel({.koreanFont = Font37T,
                                  .size = byLanguage(32.f, 24),
                                  .box = byLanguage(Size{180, 54}, {190, 58}),
                                  .align = Align::Left,
                                  .color = TextColor,
                                  .at = {byLanguage(433, 429), y.name}});
        row.hint = root.addLabel({.koreanFont = Font37T,
                                  .size = byLanguage(26.f, 21),
                                  .box = byLanguage(Size{428, 44}, {430, 54}),
                                  .align = Align::Left,
                                  .color = TextColor,
                                  .outline = {2},
                                  .at = byLanguage(Point{433, y.hint}, {429, y.hint - 4})});
        row.bar = root.addProgress({.frame = "regBar1.png", .at = {BarLeft, y.number - 5}});
        // Gets no place yet, because its x depends on the satisfaction level of the customer shown
        // in the row.
        row.mark = root.addSprite({.frame = "regBarCheck1.png"});
        // Held by its right edge, so a number of one digit or of three ends at 774, just before
        // the percent sign at 776.
        row.number = root.addDigits({.strip = SatisfactionDigits, .at = {774, y.number}, .anchor = BottomRight});
        row.percent = root.addSprite({.frame = "rgPercent.png", .at = {776, y.number}});
    }
    // There is one info panel, one highlight and one icon for all rows; drawSelection moves them
    // to the selected one.
    m_sprInfo = root.addSprite({.frame = "regInfoCharTou.png"});
    m_sprHighlight = root.addSprite({.frame = "regLeftSel.png"});
    m_sprInfoIcon = root.addSprite({.frame = "regLeftIcon1.png"});
    for (int i = 0; i < RowCount; ++i)
        m_rows[i].regularIcon = root.addSprite({.frame = "regVipNor.png", .at = {162, RowPlaces[i].regularIcon}});
}

// Fills the rows from the current page: row 0 shows kind 1 on page 0 and kind 8 on page 3. The
// selected customer stays selected even if she is not on the page, and the right half is left as
// it is.
void ViewReg::drawRegularLeft1() {
    for (int i = 0; i < RowCount; ++i) {
        const int kind = kindAt(m_intRgPage, i);
        const Row& row = m_rows[i];
        row.art->setFrame(fmt::format("regVisitorLeft{}.png", kind));
        row.name->setText(lala::getString(Customers[kind - 1].nameKey));
        row.hint->setText(lala::getString(Customers[kind - 1].hintKey));

        const bool hasBar = canBeRegular(kind);
        row.mark->setVisible(hasBar);
        row.number->setVisible(hasBar);
        row.percent->setVisible(hasBar);
        // The level is a percentage along the bar: at 50 the mark stands at 636 + 2.6 * 50 = 766.
        // The level table is indexed by the kind itself, not by kind - 1 as Customers is.
        if (hasBar)
            row.mark->setPosition({BarLeft + BarPointsPerPercent * InfoVisitorN::m_intSatisLevel[kind], RowPlaces[i].mark});
        drawSatisfaction(i);

        row.regularIcon->setVisible(m_infoVisitorN->checkRegular(kind) >= 0);
        row.regularIcon->restart(pressFrames("regVipTou.png", "regVipNor.png"));
    }
    // Cleared before drawSelection, which reads it. So the panel also closes after a registration
    // or a cancellation, as both redraw the list through here.
    m_intRgInfoOpen = false;
    drawSelection();
}

// A customer without a slot has a negative index and counts as 0, so m_stuRegular is read only for
// regulars. It stands apart from the full redraw so that a treat can refresh one row and leave an
// open info panel open.
void ViewReg::drawSatisfaction(int row) {
    const int slot = m_infoVisitorN->checkRegular(kindAt(m_intRgPage, row));
    const int satisfaction = slot < 0 ? 0 : m_infoVisitorN->m_stuRegular[slot].m_intSatisfactionCount;
    m_rows[row].bar->setPercent(static_cast<float>(satisfaction));
    m_rows[row].number->setNumber(satisfaction);
}

// Kind 8 is row 1 on page 2 and row 0 on page 3, so the highlight follows her between the two. On
// a page without her the highlight and the icon are hidden, and the panel too, because the page's
// redraw has just closed it.
void ViewReg::drawSelection() {
    const std::optional<int> row = rowOf(m_intRgSelKind, m_intRgPage);
    m_sprHighlight->setVisible(row.has_value());
    m_sprInfoIcon->setVisible(row.has_value());
    m_sprInfo->setVisible(m_intRgInfoOpen);
    if (!row)
        return;

    const RowPlace& y = RowPlaces[*row];
    m_sprHighlight->setPosition({175, y.bottom});
    m_sprInfoIcon->setPosition({321, y.infoIcon});
    m_sprInfoIcon->setFrame(m_intRgInfoOpen ? "regLeftIcon2.png" : "regLeftIcon1.png");
    m_sprInfo->setPosition({RowLeft, y.bottom});
    // The panel is reused for every customer, so the words of the last one have to go before new
    // ones are added.
    m_sprInfo->removeAllChildren();
    if (isKorean())
        m_sprInfo->addSprite({.frame = fmt::format("rgInfoCharTou{}.png", m_intRgSelKind), .at = {4, 4}});
    else
        m_sprInfo->addLabel({.text = lala::getString(fmt::format("F_INFO_CHAR{}", m_intRgSelKind)),
                             .size = 24,
                             .box = {490, 160},
                             .align = Align::Left,
                             .at = {236, 22}});
}

// True tells touchRegular that the touch is used up, so that it looks no further.
bool ViewReg::touchRows(Point point) {
    for (int row = 0; row < RowCount; ++row) {
        if (!Rect{{RowLeft, RowPlaces[row].bottom}, RowSize}.contains(point))
            continue;
        playEffect(sfx::CustomerInfo);
        selectRgLeftChar(row);
        return true;
    }
    return false;
}

void ViewReg::selectRgLeftChar(int row) {
    const int kind = kindAt(m_intRgPage, row);
    // Must come before the new kind is stored, or the comparison would always hold. A touch on the
    // selected row opens the panel and the next one closes it; a touch on another row selects that
    // customer with the panel closed.
    m_intRgInfoOpen = kind == m_intRgSelKind && !m_intRgInfoOpen;
    m_intRgSelKind = kind;
    drawSelection();
    // Runs even when the same customer is touched again, so opening or closing her panel also
    // drops the chosen card.
    drawRightTopRg();
}

} // namespace regulars
