#pragma once

#include "core/data_common.h"

#include <optional>
#include <string>
#include <vector>

namespace hub {

// The menu buttons that can wear a "new" badge.
enum class Badge { Challenges, Ranking, PostBox, Regulars, Storage, Missions, Collection };
inline constexpr int BadgeCount = 7;

// An announcement only: whatever it tells of was granted by the scene that left it.
struct News {
    const char* frame = "";
    const char* koreanTitle = "";
    std::string koreanPicture;
    std::string textKey;
    std::optional<Badge> badge;
};

// The most important pending news, which stops being pending.
std::optional<News> takeNews(DataCommon& data);

// The badges that light without any news.
std::vector<Badge> takeStandingBadges(DataCommon& data);

} // namespace hub
