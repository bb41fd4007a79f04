/*
 * Builds the how-to-play sheet and decides whether a visit opens with it. The count of openings
 * lives in DataCommon: briefIsDue refreshes and reads it, startCatBrief raises and stores it, so
 * the check has to come first. While the sheet is up the view is Brief, in which scene touches
 * reach no cat. Closing it hands the screen to the lobby's greeting.
 */
#include "catgame/cat_game.h"

#include <fmt/format.h>

namespace catgame {

namespace {

constexpr int BriefedVisits = 5;

struct Line {
    float size;
    Size box;
    Point at;
    Align align = Align::Left;
    VAlign valign = VAlign::Middle;
    float outline = 2;
    bool standsAlone = false;
};

// The position in this table picks the text: the seventh entry shows F_CAT_BRIEF_T7. Inserting or
// moving an entry therefore shifts the texts of those after it.
constexpr Line Lines[] = {
    {35, {400, 56}, {264, 904}, Align::Left, VAlign::Middle, 2, true}, // The title, which ends before the paw.
    {27, {286, 50}, {315, 630}, Align::Centre},
    {24, {286, 54}, {672, 630}, Align::Centre},
    {24, {188, 54}, {229, 558}, Align::Centre},
    {24, {188, 54}, {458, 558}, Align::Centre},
    {27, {188, 50}, {709, 558}, Align::Centre},
    {28, {560, 92}, {1012, 847}, Align::Left, VAlign::Middle, 2}, // Ends before the close button.
    {27, {394, 42}, {1012, 762}, Align::Left, VAlign::Middle, 2},
    {25, {434, 42}, {972, 687}},
    {25, {434, 42}, {972, 635}},
    {25, {712, 52}, {998, 527}},
    {25, {712, 60}, {998, 457}, Align::Left, VAlign::Top},
    {25, {610, 80}, {998, 260}, Align::Left, VAlign::Top, 2, true},
    {25, {710, 56}, {998, 112}, Align::Left, VAlign::Bottom, 4},
};

} // namespace

bool Brief::briefIsDue() {
    DataCommon& data = *scene().m_DataCommon;
    data.getCatBriefData();
    // At a count of 4 the sheet still opens and raises it to 5; from then on this is false.
    return data.m_intCatBrief < BriefedVisits;
}

void Brief::startCatBrief() {
    CatGame& game = scene();
    // Counted on opening, so a visit left with the sheet still up counts too.
    ++game.m_DataCommon->m_intCatBrief;
    game.m_DataCommon->setCatBriefData();
    game.m_intViewCatState = View::Brief;

    const SpritePtr backdrop = game.addSprite({.frame = "MMDark.png", .z = layer::Popup});
    const SpritePtr sheet = backdrop->addSprite({.frame = byLanguage("catGameBrief1.png", "catGameBrief2.png")});
    // The button with this callback hangs below the backdrop, so an owning pointer here would tie
    // the backdrop to itself.
    const auto close = [&game, backdrop = backdrop.get()] {
        backdrop->hide();
        game.startOpening();
    };
    sheet->addMenu(
        {.normal = "catGameClose1.png", .pressed = "catGameClose2.png", .at = {1684, 959}, .anchor = TopRight, .onPress = close});
    for (int number = 1; const Line& line : Lines)
        addCaption(*sheet, {.text = lala::getString(fmt::format("F_CAT_BRIEF_T{}", number++)),
                            .size = line.size,
                            .box = line.box,
                            .align = line.align,
                            .valign = line.valign,
                            .standsAlone = line.standsAlone,
                            .outline = {line.outline},
                            .at = line.at});
}

} // namespace catgame
