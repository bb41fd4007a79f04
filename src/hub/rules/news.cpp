/*
 * Turns the flags that other scenes leave in the player's data into announcements, one per call.
 * takeNews asks its sources in order of importance and stops at the first that answers, and that
 * source has by then cleared or advanced its own flag, so repeated calls work through the backlog.
 * Some news also raise a counter in m_intChallNew, which lights a badge at the next
 * takeStandingBadges.
 */
#include "hub/rules/news.h"

#include <algorithm>
#include <fmt/format.h>
#include <span>
#include <utility>

namespace hub {
namespace {

constexpr const char* PlainFrame = "newPopupBg3.png";
constexpr const char* FestiveFrame = "newPopupBg4.png";
constexpr int SecondSlotBought = 7, ThirdSlotBought = 8;
constexpr int FirstChallengeMission = 8;

// Replaces the first `pending` of the flags by `done`, and says where it stood.
std::optional<int> takeFirst(std::span<int> flags, int pending, int done) {
    // The lowest index wins; other pending flags wait for later calls.
    const auto found = std::ranges::find(flags, pending);
    if (found == flags.end())
        return std::nullopt;
    *found = done;
    return static_cast<int>(found - flags.begin());
}

std::string picture(const char* family, int number) {
    return fmt::format("newTextMain{}{}.png", family, number);
}

std::string key(const char* family, int number) {
    return fmt::format("F_MAIN_POPUP{}{}", family, number);
}

std::optional<News> rankingNews(DataCommon& data) {
    InfoMom& mom = *data.m_infoMom;
    if (data.m_intChLv == 1) {
        data.m_intChLv = 0;
        // An entry of 1 or more lights the Challenges badge, whatever its index.
        ++mom.m_intChallNew[0];
        return News{FestiveFrame, "랭킹 보상", picture("R", 1), "F_MAIN_POPUP1", Badge::Ranking};
    }
    if (mom.m_intPopupRankUP < 2 || mom.m_intPopupRankUP > 5)
        return std::nullopt;
    // The exchange reads the rank and clears it in one step: 3 gives newTextMainR3.png and leaves
    // 0.
    return News{FestiveFrame, "랭킹 보상", picture("R", std::exchange(mom.m_intPopupRankUP, 0)), "F_MAIN_POPUP22",
                Badge::Ranking};
}

std::optional<News> slotNews(DataCommon& data) {
    if (data.m_intRegSlotNotice != SecondSlotBought && data.m_intRegSlotNotice != ThirdSlotBought)
        return std::nullopt;
    // The second slot gives 0, so picture Slot1 and key F_MAIN_POPUP5; the third gives 1, so Slot2
    // and F_MAIN_POPUP6.
    const int third = std::exchange(data.m_intRegSlotNotice, 0) - SecondSlotBought;
    return News{PlainFrame, "단골 확장", picture("Slot", 1 + third), key("", 5 + third), Badge::Regulars};
}

std::optional<News> gradeNews(DataCommon& data) {
    const int grade = data.m_infoMom->returnRaiting();
    int& known = data.m_infoMom->m_intGameRating;
    // A rise over several grades makes one announcement, for the grade reached. C gives picture
    // Up1 and key 51, and the next value gives Up2 and 52.
    if (grade > known && grade >= RATING_INT_C && grade <= RATING_INT_S) {
        known = grade;
        return News{PlainFrame, "장사등급 상승", picture("Up", 1 + grade - RATING_INT_C), key("", 51 + grade - RATING_INT_C), {}};
    }
    // Falls are numbered from the top: A gives Down1 and key 55, one value lower Down2 and 56.
    if (grade < known && grade >= RATING_INT_D && grade <= RATING_INT_A) {
        known = grade;
        return News{
            PlainFrame, "장사등급 하락", picture("Down", 1 + RATING_INT_A - grade), key("", 55 + RATING_INT_A - grade), {}};
    }
    return std::nullopt;
}

std::optional<News> missionNews(DataCommon& data) {
    InfoMom& mom = *data.m_infoMom;
    // Keys are ten apart here: index 2 gives F_MAIN_POPUP_231.
    if (const auto i = takeFirst(mom.m_intMMissionNotice, MM_OPENED, 0))
        return News{PlainFrame, "마마미션 오픈", picture("MMOpen", *i + 1), key("_", 211 + 10 * *i), Badge::Missions};
    if (const auto i = takeFirst(mom.m_intMMissionNotice, MM_SUCC, 0)) {
        // Index 8 raises counter 7, and so on upwards.
        if (*i >= FirstChallengeMission)
            ++mom.m_intChallNew[*i - 1];
        return News{PlainFrame, "미션 수집", picture("MMSave", *i + 1), key("_", 21 + *i), Badge::Collection};
    }
    if (const auto group = takeFirst(mom.m_intMMEventNotice, MM_SUCC, 0))
        return News{PlainFrame, "미션 수집", picture("MMSave", 12 + *group), key("", 7 + *group), Badge::Collection};
    return std::nullopt;
}

std::optional<News> achievementNews(DataCommon& data) {
    // These flags move on to NOTICE_SHOWN, so each is announced once unless it is set pending
    // again.
    if (const auto i = takeFirst(data.m_infoVisitorN->m_intCardSetNew, NOTICE_PENDING, NOTICE_SHOWN))
        return News{FestiveFrame, "획득 알림", picture("CardSave", *i + 1), key("_", 41 + *i), Badge::Regulars};
    if (const auto i = takeFirst(data.m_infoMom->m_intMainChall, NOTICE_PENDING, NOTICE_SHOWN))
        return News{PlainFrame, "챌린지 달성", picture("Chall", *i + 1), key("_CHALL_", *i + 1), Badge::Challenges};
    return std::nullopt;
}

} // namespace

std::optional<News> takeNews(DataCommon& data) {
    for (const auto source : {rankingNews, slotNews, gradeNews, missionNews, achievementNews})
        if (auto news = source(data))
            return news;
    return std::nullopt;
}

std::vector<Badge> takeStandingBadges(DataCommon& data) {
    std::vector<Badge> badges;
    // This flag is read but not cleared, so the badge lights at each call while it stays 1. The
    // two below are used up.
    if (data.m_intPostNew == 1)
        badges.push_back(Badge::PostBox);
    if (std::exchange(data.m_intRankUpNotice, 0) == 1)
        badges.push_back(Badge::Storage);
    if (std::ranges::max(std::exchange(data.m_infoMom->m_intChallNew, {})) >= 1)
        badges.push_back(Badge::Challenges);
    return badges;
}

} // namespace hub
