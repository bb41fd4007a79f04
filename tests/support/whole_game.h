/*
 * Fills a game's data with telling values and reads the same values back, so that what a save
 * returns can be compared with what went in. playWholeGame writes through the pointers that
 * freeNumbers gathers, then sets by hand the fields left out of that list. snapshot walks the same
 * list in the same order and adds the rest, so a number added to freeNumbers is both written and
 * compared.
 */
#pragma once

#include "core/data_common.h"

#include <span>
#include <vector>

/// The saved numbers that may hold any value, listed independently of the saves' own tables.
inline std::vector<int*> freeNumbers(DataCommon& data) {
    // The pointers lead into the objects that data holds, so both must exist and must outlive the
    // list.
    InfoMom& mom = *data.m_infoMom;
    InfoVisitorN& visitors = *data.m_infoVisitorN;
    std::vector numbers{&mom.m_intWeek,
                        &mom.m_intBrave,
                        &mom.m_intHappy,
                        &mom.m_int_level,
                        &mom.m_intPop,
                        &mom.m_int_itemStamina,
                        &mom.m_int_itemMental,
                        &mom.m_intKeepNum,
                        &mom.m_intKeepMaxNum,
                        &mom.m_intProfile,
                        &mom.m_intRankMark,
                        &mom.m_intRankPoint,
                        &mom.m_intRankBestHit,
                        &mom.m_intRankBestGold,
                        &mom.m_intCatTicket,
                        &data.m_intDailyNum,
                        &visitors.m_intItemCardCount};
    // The partial spans leave out entries that playWholeGame sets itself or skips: missions 8 to
    // 10 hold states, and m_intSaveMain gives 0, 1 and 3 to 8, without 2 and 9.
    for (const std::span<int> array : std::initializer_list<std::span<int>>{
             mom.m_intItemInstallSet, mom.m_intCloth, mom.m_intRing, mom.m_intClothUp, mom.m_intClothDown, mom.m_intPackage,
             mom.m_intCardPackLv, mom.m_intBalloon, mom.m_intRankReward, mom.m_intCMission, std::span(mom.m_intMMission).first(8),
             std::span(mom.m_intSaveMain).first(2), std::span(mom.m_intSaveMain).subspan(3, 6)})
        for (int& number : array)
            numbers.push_back(&number);
    for (RegularSlot& slot : visitors.m_stuRegular)
        numbers.insert(numbers.end(), {&slot.m_intChKind, &slot.m_intRatingKind, &slot.m_intSatisfactionCount});
    for (CardRecord& card : visitors.m_stuItemCardHold)
        numbers.insert(numbers.end(), {&card.m_intRating1, &card.m_intRating2, &card.m_intRating3});
    return numbers;
}

/// A game in which no two values could be mistaken for each other, as far as their ranges allow.
inline void playWholeGame(DataCommon& data) {
    // Values follow the list: m_intWeek gets 101, m_intBrave 102 and m_intItemCardCount, the
    // seventeenth, 117. Two fields swapped by a save therefore differ.
    for (int value = 101; int* number : freeNumbers(data))
        *number = value++;
    for (int kind = 1; CardRecord & card : data.m_infoVisitorN->m_stuItemCardHold)
        card.m_intCardKind = kind++;
    InfoMom& mom = *data.m_infoMom;
    // A space, &, =, + and % all have a meaning in a form-encoded body, so a missing escape would
    // change the name.
    mom.m_strSName = "엄마 & co=1+%";
    // Too large for 32 bits, so a narrowed amount would not compare equal.
    mom.m_long_Money = 12'345'678'901;
    mom.m_intClothSet = {12, 11, 14, 13, 16, 17};
    mom.m_intRemoveAd = mom.m_intPackage0 = mom.m_intDog = mom.m_intFat = mom.m_intSaveMain[9] = 1;
    mom.m_intMMission[8] = MM_SUCC;
    mom.m_intMMission[9] = MM_STARTED;
    mom.m_intMMission[10] = MM_OPENED;
    data.m_intDailyCheck = {7, 7, 1, 7, 1, 1, 1};
}

/// Everything that both saves keep, for comparing.
inline auto snapshot(DataCommon& data) {
    const InfoMom& mom = *data.m_infoMom;
    std::vector<int> numbers;
    // Keeps the values and not the pointers, so later changes to the data leave this list alone.
    for (const int* number : freeNumbers(data))
        numbers.push_back(*number);
    for (const CardRecord& card : data.m_infoVisitorN->m_stuItemCardHold)
        numbers.push_back(card.m_intCardKind);
    return std::tuple(numbers, mom.m_strSName, mom.m_long_Money, mom.m_intClothSet, mom.m_intRemoveAd, mom.m_intPackage0,
                      mom.m_intDog, mom.m_intFat, mom.m_intSaveMain, mom.m_intMMission, data.m_intDailyCheck);
}
