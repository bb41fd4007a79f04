// The player's own side of the ranking: purse, emblem, records and the way to the next tier.
#include "mother/ranking/view_ranking.h"

#include <fmt/format.h>

#include <algorithm>

namespace mother {
namespace {

constexpr DigitStrip LevelDigits{"res/New/rankNumber2.png", {50, 76}};
constexpr Color Peach{255, 229, 202}, Tan{204, 176, 139};
// The highest place shown as it is; initPlayerPanel turns anything outside 1 to this into 0.
constexpr int LastShownPlace = 999'999;
// Above this the amount is drawn smaller, in size 28 instead of 38. Exactly 1,000,000,000 still
// gets the large size.
constexpr std::int64_t LongMoney = 1'000'000'000;

// m_intRankMark counts tiers from 1 and Tiers is indexed from 0, so Tiers[tier] is the tier after
// the current one. The two early returns keep that index within the table: a tier below 1 has no
// data, and the last tier has nothing after it.
std::string nextTierText(const InfoMom& mom) {
    const int tier = mom.m_intRankMark;
    if (mom.m_int_level < RankingLevel || tier < 1)
        return lala::getString("RANK_NO_DATA");
    if (tier >= TierCount)
        return lala::getString("RANK_TOP_POINT") + " ";
    // The points can be ahead of the tier: a promotion waits for the server, and for room in the storage box.
    const int missing = Tiers[tier].points - std::clamp(mom.m_intRankPoint, 0, Tiers[tier].points);
    // If the next tier needs 1000 points, 300 held leaves 700 missing. 1200 is clamped to 1000 and
    // leaves 0, so the text cannot show a negative number.
    return fmt::format("{} : {}", lala::getString("RANK_NEXT_POINT"), missing);
}

} // namespace

// The two labels are not kept, so they show the amounts as they were when the bar was built.
void ViewRanking::initTopBar() {
    // Anchored at the bottom right, so a longer amount grows to the left and keeps its right edge
    // in place.
    const auto addAmount = [this](std::int64_t amount, float size, Point at) {
        m_sprRankBg->addLabel({.text = std::to_string(amount),
                               .koreanFont = FontDaum,
                               .size = size,
                               .color = {255, 220, 164},
                               .at = at,
                               .anchor = BottomRight});
    };
    addAmount(m_infoMom->m_intBrave, 38, {1445, 981});
    addAmount(m_infoMom->m_long_Money, m_infoMom->m_long_Money > LongMoney ? 28 : 38, {1845, 981});
}

// Fills the panel from the values InfoMom holds at this moment. The place and the points are the
// two labels kept as members, because callbackRankingData rewrites them when the server answers;
// the others stay as built.
void ViewRanking::initPlayerPanel() {
    const InfoMom& mom = *m_infoMom;
    // A tier of 0 means no emblem and leads to the rankNoIcon picture. Otherwise the tier counts
    // from 1, hence the index tier - 1. The picture number comes from the art field of the row,
    // not from the tier itself.
    if (const int tier = emblemTier(mom)) {
        m_sprRankBg->addSprite({.frame = fmt::format("rank{}Icon.png", Tiers[tier - 1].art), .at = {1189, 604}});
        m_sprRankBg->addSprite({.frame = fmt::format("rank{}Text.png", Tiers[tier - 1].art), .at = {1407, 687}});
    } else {
        m_sprRankBg->addSprite({.frame = "rankNoIcon.png", .at = {1221, 619}});
    }
    m_sprRankBg->addDigits({.text = std::to_string(mom.m_int_level), .strip = LevelDigits, .at = {1312, 527}});

    // Takes the description by value, so the font can be set on the copy before the label is made.
    const auto add = [this](LabelSpec label) {
        label.koreanFont = FontDaum;
        return m_sprRankBg->addLabel(label);
    };
    // A stored place of 0, a negative one or one of 1,000,000 becomes 0 here, and the narrow box
    // does not have to hold more than six digits.
    const int place = mom.m_intRankNumber >= 1 && mom.m_intRankNumber <= LastShownPlace ? mom.m_intRankNumber : 0;
    add({.text = lala::getString(fmt::format("F_RANK_MARK{}", titleFor(mom.m_intPop))),
         .size = byLanguage(29.f, 26),
         .box = {296, 60},
         .color = {255, 251, 247},
         .at = {1443, 623}});
    add({.text = mom.m_strSName, .size = 30, .box = {380, 66}, .color = Peach, .outline = {2}, .at = {1401, 527}});
    // Kept so that the server's answer can replace the stored place.
    m_lbRankNumber =
        add({.text = std::to_string(place), .size = 28, .box = {110, 34}, .align = Align::Left, .color = Tan, .at = {1363, 455}});
    // Kept because a promotion writes the points again.
    m_lbRankPoint = add({.text = std::to_string(mom.m_intRankPoint),
                         .size = 28,
                         .box = {210, 34},
                         .align = Align::Left,
                         .color = Tan,
                         .at = {1611, 455}});
    add({.text = std::to_string(mom.m_intPop), .size = 28, .box = {92, 44}, .color = Peach, .at = {1415, 333}});
    add({.text = lala::getString(gradeKey(mom.returnRaiting())),
         .size = byLanguage(24.f, 21),
         .box = {227, byLanguage(32, 66)},
         .align = Align::Left,
         .color = Peach,
         .lineSpacing = -4,
         .at = {1512, byLanguage(336, 322)}});
    add({.text = std::to_string(mom.m_intRankBestHit), .size = 32, .color = Peach, .at = {1439, 258}});
    add({.text = std::to_string(mom.m_intRankBestGold), .size = 32, .color = Peach, .at = {1439, 192}});
}

// Each row is one caption, and its Rect gives both position and box: the first stands at (1216,
// 530) in a box of 90 by 56. The loop unpacks the fields by position, so the order of the members
// and of the names in the loop must stay the same.
void ViewRanking::initPlayerCaptions() {
    constexpr Color Yellow{255, 211, 17};
    constexpr struct {
        const char* key;
        float size;
        Rect area;
        Align align;
        Color color;
    } Captions[] = {
        {"MI_LEVEL", 36, {1216, 530, 90, 56}, Align::Right, Peach},
        {"F_RANK_T3", 21, {1206, 451, 146, 42}, Align::Right, Tan},
        {"F_RANK_T4", 21, {1474, 451, 128, 42}, Align::Right, Tan},
        {"F_RANK_T5", 24, {1254, 331, 168, 50}, Align::Left, Yellow},
        {"F_RANK_T6", 24, {1254, 252, 168, 50}, Align::Left, Yellow},
        {"F_RANK_T7", 20, {1254, 181, 168, 60}, Align::Left, Yellow},
    };
    // The captions given the left edge stand each beside its icon.
    for (const auto& [key, size, area, align, color] : Captions)
        addCaption(*m_sprRankBg, {.text = lala::getString(key),
                                  .size = size,
                                  .box = {area.width, area.height},
                                  .align = align,
                                  .color = color,
                                  .lineSpacing = -8,
                                  .at = {area.x, area.y}});
}

// The text is worked out once, when this is called, and the label is not kept. Its position is
// relative to the rankNextBg picture, so moving that picture moves the text with it.
void ViewRanking::nextRankPoint() {
    m_sprRankBg->addSprite({.frame = "rankNextBg.png", .at = {1426, 811}})
        ->addLabel({.text = nextTierText(*m_infoMom),
                    .koreanFont = Font1,
                    .size = byLanguage(30.f, 25),
                    .box = {364, 60},
                    .align = Align::Right,
                    .color = {255, 242, 0},
                    .outline = {2},
                    .at = {63, 45}});
}

} // namespace mother
