// The showcase of the five tier rewards. They are only looked at here; a promotion grants them.
#include "mother/ranking/view_ranking.h"

#include <fmt/format.h>

namespace mother {
namespace {

// The bubble's picture and the granted reward's picture share the corner "at". The label positions
// go to addCaption with the bubble as parent, while touchArea is compared with the touch point
// just as it arrives.
struct Niche {
    Rect touchArea;
    Point at;
    // The bubble's labels.
    float titleSize, titleHeight;
    Point titleAt, textAt;
};

// Index i belongs to tier i + 1. The touch areas meet at their edges without overlapping: the
// second covers x 348 to 620 and y 370 to 580, and the fourth and fifth begin at y 580. Keep it
// so, because touchRewards stops at the first match.
constexpr std::array<Niche, TierCount> Niches{{
    {{162, 161, 186, 209}, {162, 161}, 25, 54, {4, 163}, {4, 35}},
    {{348, 370, 272, 210}, {271, 227}, 21, 60, {105, 280}, {105, 160}},
    {{490, 161, 281, 209}, {439, 161}, 21, 80, {116, 134}, {116, 14}},
    {{162, 580, 328, 268}, {162, 543}, 24, 60, {14, 215}, {15, 96}},
    {{490, 580, 281, 268}, {481, 423}, 24, 90, {62, 327}, {84, 207}},
}};

} // namespace

void ViewRanking::initRewardPage() {
    m_sprRewardBg = m_sprRankBg->addSprite({.frame = localFrame("rewardBg.png"), .at = {110, 81}});
    for (int i = 0; i < TierCount; ++i)
        m_sprRewardGet[i] =
            m_sprRankBg->addSprite({.frame = localFrame(fmt::format("rewardGet{}.png", i + 1)), .at = Niches[i].at});
    // A second loop, so that all the bubbles are added after all the reward pictures. In a single
    // loop the picture of tier 2 would be added after the bubble of tier 1.
    for (int i = 0; i < TierCount; ++i) {
        const Niche& niche = Niches[i];
        m_sprRewardTouch[i] =
            m_sprRankBg->addSprite({.frame = localFrame(fmt::format("rewardTouch{}.png", i + 1)), .at = niche.at});
        const auto addLine = [&](int line, float size, float height, Color color, Point at) {
            addCaption(*m_sprRewardTouch[i], {.text = lala::getString(fmt::format("F_RANK_REWARD{}_{}", i + 1, line)),
                                              .size = size,
                                              .box = {210, height},
                                              .color = color,
                                              .outline = {2},
                                              .at = at});
        };
        addLine(1, niche.titleSize, niche.titleHeight, {243, 234, 79}, niche.titleAt);
        addLine(2, 25, 108, {243, 245, 246}, niche.textAt);
    }
}

// Sets the visibility of everything on this page, so it must run on each change of page, also when
// the page is left. Bubbles are hidden every time, so none is still open when the player returns.
void ViewRanking::drawRewardPage() {
    const bool open = m_intRankState == State::Rewards;
    m_sprRewardBg->setVisible(open);
    for (int i = 0; i < TierCount; ++i) {
        m_sprRewardGet[i]->setVisible(open && m_infoMom->m_intRankReward[i] == 1);
        m_sprRewardTouch[i]->hide();
    }
}

// True means that a niche took the touch, and touchPage then looks no further. Whether the reward
// was granted is not asked, so the bubble of a tier still to come can be read too.
bool ViewRanking::touchRewards(Point point) {
    for (int i = 0; i < TierCount; ++i) {
        if (!Niches[i].touchArea.contains(point))
            continue;
        playEffect(sfx::Tab);
        // Flips this bubble alone; others that are open stay open.
        m_sprRewardTouch[i]->setVisible(!m_sprRewardTouch[i]->visible());
        return true;
    }
    return false;
}

} // namespace mother
