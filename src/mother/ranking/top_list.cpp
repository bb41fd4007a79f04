// The top twenty, in five tabs of four.
#include "mother/ranking/view_ranking.h"

#include <fmt/format.h>

namespace mother {
namespace {

constexpr DigitStrip PlaceDigits{"res/New/rankNumber1.png", {48, 62}};
constexpr Color RowColor{241, 232, 198};
constexpr int TabCount = 5;

struct Row {
    int medalY, placeY, nameY, pointsY;
};

// From the top row down. The last row's medalY is not used, since only the first three rows have a
// medal.
constexpr Row Rows[] = {{675, 727, 763, 697}, {511, 567, 602, 532}, {347, 403, 439, 370}, {0, 236, 279, 213}};

// Tabs are 100 apart but their touch boxes are 142 high, so neighbours share 42. Tab 0 covers y
// 646 to 788 and tab 1 covers 546 to 688; a touch at 660 goes to tab 0, which touchTabs tries
// first.
constexpr int tabY(int tab) {
    return 646 - 100 * tab;
}

} // namespace

// Builds the rows without names or numbers. The closing drawRankScroll(0) fills them, and must
// stay last because it uses every label, medal and the scroll marker made here.
void ViewRanking::initTopList() {
    m_sprRankBg->addSprite({.frame = "rankNumBg.png", .at = {174, 183}});
    for (int row = 0; row < MedalCount; ++row)
        m_sprRankNumBg[row] =
            m_sprRankBg->addSprite({.frame = fmt::format("rankNumBg{}.png", row + 1), .at = {182, Rows[row].medalY}});
    m_sprRankScroll = m_sprRankBg->addSprite({.frame = "rankScroll.png"});
    for (int row = 0; row < RowCount; ++row) {
        m_lbTopNum[row] = m_sprRankBg->addDigits({.strip = PlaceDigits, .anchor = BottomRight});
        m_lbTopName[row] = m_sprRankBg->addLabel(
            {.size = 32, .box = {350, 56}, .valign = VAlign::Bottom, .color = RowColor, .at = {403, Rows[row].nameY}});
        m_lbTopPoint[row] = m_sprRankBg->addLabel(
            {.koreanFont = FontDaum, .size = 32, .box = {350, 56}, .color = RowColor, .at = {403, Rows[row].pointsY}});
    }
    drawRankScroll(0);
}

// Refills the same four rows for another tab instead of building new ones. With tab 4 and row 3
// the index reaches 19, so m_stuRankTop must hold twenty entries.
void ViewRanking::drawRankScroll(int tab) {
    for (int row = 0; row < RowCount; ++row) {
        const int index = tab * RowCount + row;
        const RankEntry& entry = m_infoMom->m_stuRankTop[index];
        // Goes by the position in the list, not by entry.number. Tab 2, row 1 is index 9, the
        // tenth entry, and is the first to use the wider place; the strip is anchored at its
        // right, so x moves from 253 to 276.
        const bool twoDigits = index + 1 >= 10;
        m_lbTopNum[row]->setNumber(entry.number);
        m_lbTopNum[row]->setPosition({twoDigits ? 276 : 253, Rows[row].placeY});
        m_lbTopName[row]->setText(entry.name == NobodyRanked ? lala::getString("RANK_NO_DATA") : entry.name);
        m_lbTopPoint[row]->setText(std::to_string(entry.point));
    }
    // The medals belong to the first three entries, which are all on tab 0.
    for (const SpritePtr& medal : m_sprRankNumBg)
        medal->setVisible(tab == 0);
    m_sprRankScroll->setPosition({781, tabY(tab)});
}

// False lets touchPage go on to the page button.
bool ViewRanking::touchTabs(Point point) {
    for (int tab = 0; tab < TabCount; ++tab) {
        if (!Rect{751, tabY(tab), 86, 142}.contains(point))
            continue;
        playEffect(sfx::Select);
        drawRankScroll(tab);
        return true;
    }
    return false;
}

} // namespace mother
