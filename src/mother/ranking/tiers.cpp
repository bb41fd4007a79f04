/*
 * Works out what a player's points, level and word of mouth are worth, and grants tiers. The
 * emblem is computed afresh from the points, while a promotion goes by the stored mark and moves
 * it one step for each successful call. The server's answer about the player's own place is sorted
 * into unreadable, without a place, or with one.
 */
#include "mother/ranking/tiers.h"

#include "services/json.h"

#include <algorithm>

namespace mother {

int emblemTier(const InfoMom& mom) {
    // From the top down, so the first match is the highest tier: 300,000 points fail tiers 5 and 4
    // and give 3. Tier 1 is left to the level below.
    for (int tier = TierCount; tier > 1; --tier)
        if (mom.m_intRankPoint >= Tiers[tier - 1].points)
            return tier;
    return mom.m_int_level >= RankingLevel ? 1 : 0;
}

int titleFor(int wordOfMouth) {
    constexpr std::array Steps{50, 80, 120, 180};
    // Counts the steps reached: 120 passes 50, 80 and 120, which gives title 4.
    return 1 + static_cast<int>(std::ranges::count_if(Steps, [&](int step) { return wordOfMouth >= step; }));
}

Promotion promote(InfoMom& mom) {
    const int tier = mom.m_intRankMark;
    if (tier < 0 || tier >= TierCount)
        return Promotion::NotDue;
    // The mark of the last tier is also the index of the next one: mark 2 looks at Tiers[2], so
    // tier 3 needs 300,000 points.
    if (tier == 0 ? mom.m_int_level < RankingLevel : mom.m_intRankPoint < Tiers[tier].points)
        return Promotion::NotDue;
    // Checked before anything is changed, so a full box leaves the mark alone and the promotion
    // stays due.
    if (mom.m_intKeepNum >= mom.m_intKeepMaxNum)
        return Promotion::BoxFull;

    if (tier == 0)
        mom.rankPointStart();
    mom.rankSave(tier);
    mom.m_intRankMark = tier + 1;
    return Promotion::Promoted;
}

std::optional<OwnRanking> readOwnRanking(Reply reply) {
    const Json json = Json::parse(reply.value_or(""));
    if (!json.isObject())
        return std::nullopt;
    // A readable answer without a place is still an answer, so it gives an empty place and not
    // nullopt.
    if (json["result"].text() == "NoData" || !json["rankNumber"].isInteger())
        return OwnRanking{};
    return OwnRanking{json["rankNumber"].integer()};
}

} // namespace mother
