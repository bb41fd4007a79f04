/*
 * Draws the price list as a snapshot of InfoMom. initBi calls the three InfoMom price methods,
 * opens the popup, lays the table, then adds a picture for each kind of bonus that is in force.
 * The table code asks figuresOf for four numbers per food and only lays them out, so a change in
 * arithmetic belongs there.
 */
#include "hub/popups/business_info.h"

#include "core/saturate.h"
#include "hub/view_menu_ready.h"

#include <algorithm>
#include <fmt/format.h>

namespace hub {
namespace {

constexpr Color Boosted{255, 243, 107};
// Row captions are numbered by row, not by category, so a new order here needs the texts F_BI_T1
// onwards reordered too.
constexpr int CategoriesFromTop[] = {PRICE_TTEOKBOKKI, PRICE_FRIED, PRICE_FILEFISH, PRICE_FISH_CAKE};
constexpr int ColumnX[] = {463, 618, 771, 929};
constexpr int TopRowY = 631, RowPitch = 177;

struct Figure {
    int value;
    bool boosted;
};

// The sale price, the loss, the happiness bonus and the loss reduction.
std::array<Figure, 4> figuresOf(const InfoMom& mom, int category) {
    const int saleBonus = mom.m_intBsnClothPlus[category];
    const int lossCut = mom.m_intBsnClothMinus[category];
    const int reduction = mom.m_intBsnMinusPlus[category] + mom.m_intBsnClothMinus2[category];
    // The first two figures already include the clothing effect: a loss of 50 with a cut of 20 is
    // listed as 30, in the boosted colour. The happiness bonus has no category index, so it
    // repeats on every row.
    return {{{saturatedSum(mom.m_intBsnPricePlus[category], saleBonus), saleBonus > 0},
             {mom.m_intBsnPriceMinus[category] - lossCut, lossCut > 0},
             {mom.m_intBsnPriceHappy, mom.m_intBsnPriceHappy > 0},
             {reduction, reduction > 0}}};
}

void addTable(Node& panel, const InfoMom& mom) {
    for (int row = 0; row < PRICE_CATEGORY_COUNT; ++row) {
        const int y = TopRowY - RowPitch * row;
        const auto figures = figuresOf(mom, CategoriesFromTop[row]);
        for (int column = 0; column < std::ssize(figures); ++column)
            panel.addLabel({.text = std::to_string(figures[column].value),
                            .koreanFont = Font37T,
                            .size = 46,
                            .box = {136, 62},
                            .color = figures[column].boosted ? Boosted : White,
                            .at = {ColumnX[column] + 8, y - 6}});
        addCaption(panel, {.text = lala::getString(fmt::format("F_BI_T{}", row + 1)),
                           .size = 30,
                           .box = {190, 96},
                           .color = Black,
                           .at = {48, y - 23}});
    }
    // Column captions start at F_BI_T5, straight after the four rows' texts; a fifth row would
    // collide with them.
    for (int column = 0; column < std::ssize(ColumnX); ++column)
        addCaption(panel, {.text = lala::getString(fmt::format("F_BI_T{}", column + 5)),
                           .size = 26,
                           .box = {148, 68},
                           .color = Black,
                           .lineSpacing = -6,
                           .at = {ColumnX[column] + 2, 742}});
}

} // namespace

void BusinessInfo::initBi() {
    InfoMom& mom = *scene().m_infoMom;
    const int levelBonus = mom.getPricePlus();
    mom.priceHappy();
    mom.priceMiss();

    m_sprBiBg = scene().openPopup(M_V_BUSINESS_INFO);
    addTable(*m_sprBiBg->addSprite({.frame = localFrame("bIBg.png"), .at = {395, 35}}), mom);
    // One item beyond the basic clothes is enough; zero entries do not count.
    if (std::ranges::any_of(mom.m_intCloth, [](int worn) { return worn != 0 && worn != CLOTH_BASIC; }))
        m_sprBiBg->addSprite({.frame = localFrame("up3BussInfoItem.png"), .at = {1550, 705}});
    // The bonus value is part of the file name, so each value above zero needs its own picture.
    if (levelBonus > 0)
        m_sprBiBg->addSprite({.frame = localFrame(fmt::format("up3BussInfo{}L.png", levelBonus)), .at = {1530, 641}});
    // The largest entry decides, so one picture stands for the whole array however many entries
    // are above zero.
    if (std::ranges::max(mom.m_intCatPricePlus) > 0)
        m_sprBiBg->addSprite({.frame = localFrame("up3BussInfoCat.png"), .at = {1698, 579}, .anchor = BottomCentre});
}

void BusinessInfo::endBi() {
    scene().closePopup(m_sprBiBg);
}

} // namespace hub
