/*
 * Dresses the shared overlay by switching sprites that already exist: it sets visibility, frames
 * and opacity and creates nothing. The tip number is kept in InfoMom, so the next call goes on
 * from it.
 */
#include "business/day/ready_overlay.h"

#include "core/info_mom.h"
#include "services/lala.h"
#include "ui/gsprite_view.h"

namespace business {
namespace {

constexpr int TipCount = 19;
constexpr int RankingLevel = 50;

void showRank(GspriteView& view, const InfoMom& mom) {
    const int tiers = static_cast<int>(view.m_sprReadyRank.size());
    // A mark outside the sprite list falls back to tier 0. Below level 50 tier 0 shows as well, so
    // mark 3 at level 20 lights both 3 and 0.
    const int mark = mom.m_intRankMark > 0 && mom.m_intRankMark < tiers ? mom.m_intRankMark : 0;
    for (int tier = 0; tier < tiers; ++tier)
        view.m_sprReadyRank[tier]->setVisible(tier == mark || (tier == 0 && mom.m_int_level < RankingLevel));
}

// The letters run from E to S, and then twice more from D.
int letterOf(int grade) {
    // RATING_HELL_D gives 1 and the grade four above it 5; the fifth above wraps to 1 again.
    // RATING_INFINITY_S is tested first because it stands outside that cycle.
    constexpr int S = 5;
    return grade == RATING_INFINITY_S ? S : grade <= RATING_INT_S ? grade - RATING_INT_E : 1 + (grade - RATING_HELL_D) % S;
}

void showGrade(GspriteView& view, int grade) {
    for (int letter = 0; letter < std::ssize(view.m_sprReadyGrade); ++letter)
        view.m_sprReadyGrade[letter]->setVisible(letter == letterOf(grade));
    const bool street = grade < RATING_HELL_D;
    const bool hell = !street && grade < RATING_CHAOS_D;
    view.m_sprReady->setFrame(street ? "gReadyBg.png" : hell ? "up3ReadyBg.png" : "up4ReadyBg.png");
    view.m_sprReadyAni->setOpacity(street ? Opaque : 0);
    view.m_sprReadyT3->setVisible(hell);
    view.m_sprReadyT4->setVisible(grade >= RATING_CHAOS_D && grade < RATING_INFINITY_S);
    view.m_sprReadyT5->setVisible(grade == RATING_INFINITY_S);
}

} // namespace

void dressReadyOverlay(GspriteView& view, InfoMom& mom) {
    // Zero means no tip yet and draws one at random; after that they go round in order: 18 gives
    // 19, and 19 gives 19 % 19 + 1 = 1.
    mom.m_intReadyTip = mom.m_intReadyTip == 0 ? randomInt(1, TipCount) : mom.m_intReadyTip % TipCount + 1;
    view.m_lbReadyTip->setText(lala::getString("F_BUSS_READY_" + std::to_string(mom.m_intReadyTip)));
    showRank(view, mom);
    showGrade(view, mom.returnRaiting());
}

} // namespace business
