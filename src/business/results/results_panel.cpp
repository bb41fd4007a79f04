/*
 * Builds the static panel behind the results: a background picture, captions, and a table of the
 * day's counts, with a stamp for its grade and a box for the rank points. buildPanel is the entry
 * and calls the other parts in turn; it needs m_sprFadeBg to exist and m_dayResult to be settled.
 * The figures come from the scene's counters, the settled result and the mother's record. Two
 * labels are kept in members, for word of mouth and profit, because they change while the panel is
 * open. Positions are measured from the bottom left, with y growing upwards.
 */
#include "business/view_business_game.h"

#include <fmt/format.h>

namespace business {
namespace {

constexpr Color Brown{58, 28, 9};
constexpr Color Heading{195, 219, 116};
constexpr float CaptionSpacing = -8;
constexpr DigitStrip RankDigits{"res/New/gOverRankNum.png", {30, 44}};

// The words that the Korean panel carries in its picture.
struct PanelCaption {
    // The key of a text, not the text itself; buildPanel looks it up.
    const char* key;
    Rect box;
    float size;
    Color color;
    // Middle unless a row says otherwise, as F_OVER_REGULAR does to sit at the bottom of its tall
    // box.
    VAlign valign = VAlign::Middle;
};

// A box is x, y, width and height, so F_OVER_SALE starts at 360, where F_OVER_ITEM ends: 153 +
// 207. Moving or widening one column means adjusting its neighbour.
constexpr PanelCaption PanelCaptions[] = {
    {"F_OVER_TITLE", {396, 939, 550, 86}, 43, {255, 243, 193}},
    {"F_OVER_ITEM", {153, 732, 207, 65}, 25, Heading},
    {"F_OVER_SALE", {360, 732, 147, 65}, 25, Heading},
    {"F_OVER_BONUS", {153, 275, 207, 79}, 25, Heading},
    {"F_OVER_SPE", {707, 732, 209, 65}, 25, Heading},
    {"F_OVER_DEFEND", {915, 732, 147, 65}, 22, Heading},
    {"F_SET_GUIDE_T4_1_7", {707, 653, 209, 74}, 22, Black},
    {"F_SET_GUIDE_T4_1_6", {707, 578, 209, 74}, 22, Black},
    {"F_SET_GUIDE_T4_1_8", {707, 504, 209, 74}, 22, Black},
    {"F_OVER_REGULAR", {707, 428, 209, 77}, 25, Heading, VAlign::Bottom},
    {"F_OVER_PROFIT", {707, 129, 209, 74}, 25, {237, 178, 114}},
};

// Read at kind - 1, so the order is that of the kinds. The list must be as long as
// REGULAR_KIND_COUNT, since a missing entry would be a null pointer.
constexpr const char* RegularNameKeys[REGULAR_KIND_COUNT] = {"F_SET_GUIDE_T2_1_2", "F_SET_GUIDE_T2_1_3", "F_SET_GUIDE_T2_1_4",
                                                             "F_SET_GUIDE_T2_1_5", "F_SET_GUIDE_T2_1_6", "F_SET_GUIDE_T2_2_1",
                                                             "F_SET_GUIDE_T2_2_2"};

// A text in a box, at its Korean size or at that of the other languages.
void addText(Node& parent, std::string_view key, const char* koreanFont, float koreanSize, float size, Rect box, Color color) {
    // Korean texts keep a line spacing of 0, while the others are drawn closer together to fit the
    // same box.
    parent.addLabel({.text = lala::getString(key),
                     .koreanFont = koreanFont,
                     .size = byLanguage(koreanSize, size),
                     .box = {box.width, box.height},
                     .color = color,
                     .lineSpacing = byLanguage(0.f, CaptionSpacing),
                     .at = {box.x, box.y}});
}

// Returns the label so that a caller can animate it or keep it. Amounts that may grow long use
// TopRight, which fixes their right edge and lets the digits spread to the left.
LabelPtr addFigure(Node& parent, std::string text, Point at, Point anchor = BottomLeft) {
    return parent.addLabel(
        {.text = std::move(text), .koreanFont = FontBatang, .size = 34, .color = Brown, .at = at, .anchor = anchor});
}

} // namespace

void Results::buildPanel() {
    // Added first, so that the captions and figures come to lie over it.
    m_sprFadeBg->addSprite({.frame = localFrame("gOverBg.png"), .at = {49, 51}});
    // The outline follows from the colour: black captions get none, and all others get one of
    // width 2.
    for (const PanelCaption& caption : PanelCaptions)
        addCaption(*m_sprFadeBg, {.text = lala::getString(caption.key),
                                  .size = caption.size,
                                  .box = {caption.box.width, caption.box.height},
                                  .valign = caption.valign,
                                  .color = caption.color,
                                  .outline = {caption.color == Black ? 0.f : 2.f},
                                  .lineSpacing = CaptionSpacing,
                                  .at = {caption.box.x, caption.box.y}});
    buildCounters();
    buildRegularRows();
    buildSummary();
    buildStamp();
    buildRankBox();
    buildLegend();
}

void Results::buildCounters() {
    const ViewBusinessGame& day = scene();
    // One row of the sales table, with the number sold on the left and the number lost on the
    // right.
    const auto addFood = [this](int y, int sold, int lost) {
        addFigure(*m_sprFadeBg, std::to_string(sold), {426, y});
        addFigure(*m_sprFadeBg, std::to_string(lost), {557, y});
    };
    // The counters are indexed by the class of a food, hence classOf. The heights are those of the
    // rows in the background picture.
    for (const auto& [food, y] : {std::pair{FOOD_TTEOKBOKKI, 664}, {FOOD_FILEFISH, 591}, {FOOD_DUMPLING, 516}})
        addFood(y, day.m_intSellNum[classOf(food)], day.m_intFailNum[classOf(food)]);
    // Sticks have counters of their own and so stand outside the loop.
    addFood(438, day.m_intStickSell, day.m_intStickMiss);

    const auto addEvent = [this](int y, int stopped, int lost) {
        addFigure(*m_sprFadeBg, std::to_string(stopped), {991, y});
        addFigure(*m_sprFadeBg, std::to_string(lost), {1117, y});
    };
    // These rows share the heights 664, 591 and 516 with the foods, as both tables lie side by
    // side. The lost dads and thieves also count as misses for the day's grade, while a lost
    // crackdown is weighed separately.
    addEvent(664, day.m_intDadSucc, day.m_intDadFail);
    addEvent(591, day.m_intThiefSucc, day.m_intThiefFail);
    addEvent(516, day.m_intCrackSucc, day.m_intCrackFail);
}

void Results::buildRegularRows() {
    // The lower edges of the three rows, from the top down, for texts. The Korean pictures use
    // their own even steps of 76.
    constexpr int RowY[REGULAR_SLOT_COUNT] = {353, 275, 203};
    const InfoVisitorN& regulars = *scene().m_infoVisitorN;
    for (int slot = 0; slot < REGULAR_SLOT_COUNT; ++slot) {
        // returnItemCardRoom counts the slots from 1, but m_stuRegular below counts from 0.
        const int kind = regulars.returnItemCardRoom(slot + 1);
        // A kind outside the range leaves its row blank. The check also protects the lookup in
        // RegularNameKeys.
        if (kind < 1 || kind > REGULAR_KIND_COUNT)
            continue;
        // Kept within 1 to 3, because the pictures are numbered 0 to 2: a rating of 0 shows
        // picture 0, and a rating of 5 shows picture 2.
        const int level = std::clamp(regulars.m_stuRegular[slot].m_intRatingKind, 1, 3);
        // In Korean the regular appears as a picture for kind and level. Other languages get the
        // translated name, which does not show the level.
        if (isKorean())
            m_sprFadeBg->addSprite({.frame = fmt::format("gOverChar{}_{}.png", kind, level - 1),
                                    .at = {902, 365 - 76 * slot},
                                    .anchor = BottomRight});
        else
            addText(*m_sprFadeBg, RegularNameKeys[kind - 1], FontBatang, 22, 22, {715, RowY[slot], 193, 76}, Black);
        addText(*m_sprFadeBg, fmt::format("F_OVER_CHAR{}", kind), FontBatang, 25, 22, {915, RowY[slot], 266, 76}, Black);
    }
}

void Results::buildSummary() {
    Sprite& panel = *m_sprFadeBg;
    addText(panel, "F_OVER_DIFFICULTY", Font37T, 34, 25, {153, 353, 207, 76}, Brown);
    // The grade at which the day began, since the day bonus next to it was paid for that one.
    // Today's word of mouth may already have changed the present grade.
    addText(panel, gradeKey(scene().m_intStartRating), FontBatang, 30, 28, {362, 351, 265, 76}, Brown);

    addFigure(panel, fmt::format("+ {}", m_dayResult.dayBonus), {575, 328}, TopRight)->run(popFigure(0.8, 0.5));
    playEffect(sfx::Payment1);

    addText(panel, "F_OVER_COMBO", Font37T, 34, 30, {153, 203, 207, 76}, Brown);
    // The count of successes from the scene; the best combo is shown later in its own popup.
    addFigure(panel, fmt::format("+ {}", scene().m_intSuccNum), {575, 256}, TopRight);

    addText(panel, "F_OVER_MOUTH", Font37T, 34, 25, {153, 129, 207, 76}, Brown);
    // Already includes today's step. The label is kept because the video's reward can raise the
    // figure once more.
    m_lbOverPop = addFigure(panel, fmt::format(" {}", mom().m_intPop), {575, 183}, TopRight);

    // Reads 0 until bookComboBonus draws the profit for the first time, by then with the combo
    // bonus in it.
    m_lbOverProfit = panel.addLabel(
        {.text = "0", .koreanFont = Font37T, .size = 36, .color = {201, 14, 14}, .at = {1169, 142}, .anchor = BottomRight});
    flashProfit();
}

void Results::buildStamp() {
    // Only S has an animated stamp, played over a still background. The other grades slide into
    // place within 0.3 seconds.
    if (m_dayResult.grade == DayGrade::S) {
        m_sprFadeBg->addSprite({.frame = "gradeSBg.png", .at = {1309, 273}});
        m_sprFadeBg->addSprite({.frame = "gradeS0.png", .at = {1309, 273}})->run(animate(numbered("gradeS{}.png", 0, 6), 0.1));
    } else {
        // The letters follow the order of DayGrade: B is 2 and picks the third one.
        const char letter = "SABCD"[static_cast<int>(m_dayResult.grade)];
        m_sprFadeBg->addSprite({.frame = fmt::format("grade{}.png", letter), .at = {1694, 591}})->run(moveTo(0.3, {1328, 267}));
    }
}

void Results::buildRankBox() {
    const SpritePtr box = addCaptionedSprite(*m_sprFadeBg, {.frame = "gOverRankBg.png", .at = {1491, 1080}, .anchor = TopLeft},
                                             {.text = lala::getString("F_RANK_T4"),
                                              .size = 28,
                                              .box = {220, 117},
                                              .color = {255, 241, 125},
                                              .outline = {2},
                                              .lineSpacing = CaptionSpacing,
                                              .at = {0, 74}});
    // The total with today's points already in it, because settleDay has added them. It appears
    // after 1.2 seconds and blinks once.
    box->addDigits({.text = std::to_string(mom().m_intRankPoint),
                    .strip = RankDigits,
                    .at = {200, 64},
                    .anchor = BottomRight,
                    .opacity = 0,
                    .scale = 0.8})
        ->run(sequence(delay(1.2), fadeIn(0.2), blink(1, 1)));

    // Nothing was gained, as is the case below the ranking's level, so the total stands alone
    // without a plus sign.
    if (m_dayResult.rankPoints == 0)
        return;
    // Used for both the number and its plus sign, which therefore come and go together: 0.2 + 2 +
    // 0.5 = 2.7 seconds in all.
    const Action gain = sequence(fadeIn(0.2), delay(2), fadeOut(0.5));
    box->addDigits({.text = std::to_string(m_dayResult.rankPoints), .strip = RankDigits, .at = {113, 0}, .opacity = 0})
        ->run(gain);
    box->addSprite({.frame = "gOverRankPlus.png", .at = {78, 0}, .opacity = 0})->run(gain);
}

void Results::buildLegend() {
    const SpritePtr legend = m_sprFadeBg->addSprite({.frame = "gBg3Over1.png", .at = {1556, 62}});
    // The three lines are placed relative to the legend's own sprite, from top to bottom, and move
    // with it. Their size is the same in all languages, so a longer translation has to fit into
    // the width of 310.
    addText(*legend, "GAME_NEXT", Font1, 25, 25, {7, 90, 310, 40}, {255, 237, 83});
    addText(*legend, "GAME_NEXT_1", Font1, 25, 25, {7, 49, 310, 40}, {255, 151, 151});
    addText(*legend, "GAME_NEXT_2", Font1, 25, 25, {7, 12, 310, 42}, {174, 189, 255});
}

} // namespace business
