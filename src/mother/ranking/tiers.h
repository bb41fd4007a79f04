#pragma once

#include "core/info_mom.h"
#include "services/net_http.h"
#include "services/sound_ids.h"

#include <array>
#include <optional>

// The rules of the ranking. Tiers count from 1; 0 is no tier yet.
namespace mother {

inline constexpr int RankingLevel = 50;
inline constexpr int TierCount = 5;

struct Tier {
    int points; // From which it is reached. Bronze takes the level instead.
    const char* art;
    int fanfare, rewardSound;
};

inline constexpr std::array<Tier, TierCount> Tiers{{
    {0, "Bronze", sfx::Rank1, sfx::RankReward1},
    {50'000, "Silver", sfx::Rank2, sfx::RankReward1},
    {300'000, "Gold", sfx::Rank3, sfx::RankReward2},
    {1'500'000, "Platinum", sfx::Rank4, sfx::RankReward2},
    {5'000'000, "Royal", sfx::Rank5, sfx::RankReward3},
}};

// The emblem follows the points, so it can be ahead of the tier that was granted.
int emblemTier(const InfoMom& mom);
// The stall's title 1-5.
int titleFor(int wordOfMouth);

enum class Promotion { NotDue, BoxFull, Promoted };

// Raises the tier by one at most, and puts its reward into the storage box.
Promotion promote(InfoMom& mom);

struct OwnRanking {
    std::optional<int> place;
};

// None when there was no reply, or it cannot be read.
std::optional<OwnRanking> readOwnRanking(Reply reply);

} // namespace mother
