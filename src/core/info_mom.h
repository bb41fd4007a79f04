#pragma once

#include "core/codes.h"
#include "core/info_visitor.h"
#include "core/items.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

inline constexpr const char* NobodyRanked = "No Data"; // The name in every row of a guest's top list.

struct RankEntry {
    std::string name;
    int point = 0;
    int number = 0; // the place, from 1
};

/// The player's game. Scenes read and write the members directly; the operations bundle the rules that
/// several scenes share. Loaded values are kept as read, so range-check a member before using it as an index.
class InfoMom {
public:
    using Prices = std::array<int, PRICE_CATEGORY_COUNT>; // indexed by PRICE_*

    std::unique_ptr<InfoVisitorN> m_infoVisitorN = std::make_unique<InfoVisitorN>();

    // Progress
    std::string m_strSName; // the shop's name
    int m_intWeek = 1;      // the business-day number
    std::int64_t m_long_Money = 0;
    std::string m_strMainMoney; // made by mainMoney()
    int m_intBrave = 0;         // courage pieces
    int m_intHappy = 0;         // happiness, added to the price of every item sold
    int m_int_level = 0;
    int m_intLevelNum = 0; // the next level's cost, set by mamaLevelUpCheck()
    int m_intPop = 0;      // word of mouth
    int m_intGameRating = RATING_INT_E;
    int m_intHellGate = HELL_GATE_CLOSED;

    // Condition
    int m_int_stamina = 100;
    int m_int_staminaMax = 100;
    int m_int_mental = 100;
    int m_int_mentalMax = 100;
    std::array<int, 3> m_intSkillOpen{};

    // Prices
    Prices m_intBsnPriceBase{600, 800, 2000, 700};
    Prices m_intBsnPricePlus = m_intBsnPriceBase;   // base + level bonus + cat bonus, set by getPricePlus()
    Prices m_intBsnPriceMinus{500, 600, 1400, 500}; // the loss for a failed item
    Prices m_intBsnMinusPlus{};                     // taken off a loss total
    Prices m_intBsnClothPlus{};                     // sale bonus of clothes and cards, set by priceMiss()
    Prices m_intBsnClothMinus{};                    // loss reductions of clothes, set by priceMiss()
    Prices m_intBsnClothMinus2{};
    Prices m_intCatPricePlus{};              // won in the cat game for the next day
    std::array<int, 3> m_intCardPricePlus{}; // the cards of kinds 8, 10 and 9
    int m_intBsnPriceHappy = 0;

    // Worn goods (0 none). A set stands in both entries of m_intCloth.
    std::array<int, 2> m_intItemInstallSet{}; // ring numbers
    std::array<int, 2> m_intCloth{};          // top, bottom

    // The storage box (0 is an empty slot)
    int m_intKeepNum = 0;
    int m_intKeepMaxNum = 10;
    int m_int_itemStamina = 0;
    int m_int_itemMental = 0;
    std::array<int, 5> m_intClothUp{};
    std::array<int, 5> m_intClothDown{};
    std::array<int, 6> m_intClothSet{};
    std::array<int, RING_COUNT> m_intRing{};
    std::array<int, 3> m_intPackage{}; // IM_KIPACKAGE_1 to 3
    int m_intPackage0 = 0;
    std::array<int, 2> m_intCardPackLv{}; // packs of level 2 and 3, at most three each
    std::array<int, 2> m_intBalloon{};
    int m_intFat = 0; // the cat
    int m_intDog = 0;
    int m_intProfile = 0;
    std::array<int, 10> m_intSaveMain{}; // shown on the hub: items 37, 38, 39, 43, 44-48, 60
    int m_intRemoveAd = 0;
    int m_intCatTicket = 0;

    // Ranking
    int m_intRankMark = 0; // the tier: 0 not entered, 1-5
    int m_intRankPoint = 0;
    int m_intRankNumber = 0;
    std::array<RankEntry, 20> m_stuRankTop{}; // the top twenty, in place order
    int m_intRankBestHit = 0;
    int m_intRankBestGold = 0;
    std::array<int, 5> m_intRankReward{};
    int m_intPopupRankUP = 0; // a reached tier 2-5 that the hub has yet to announce

    // Story missions, indexed by mission 0-10
    static constexpr std::array<int, 10> m_intMMissionOpen{0,         200'000,   500'000,   1'000'000, 2'000'000,
                                                           3'000'000, 4'000'000, 5'000'000, 6'000'000, 7'000'000};
    static constexpr std::array<int, MISSION_COUNT> m_intMMissionGoal{500'000,    1'000'000,   3'000'000,  5'000'000,
                                                                      10'000'000, 12'000'000,  15'000'000, 20'000'000,
                                                                      45'000'000, 100'000'000, 150'000'000};
    static constexpr std::array<int, MISSION_COUNT> m_intMMissionCost{500'000,    1'000'000,  2'000'000,  3'000'000,
                                                                      5'000'000,  8'000'000,  10'000'000, 15'000'000,
                                                                      30'000'000, 70'000'000, 100'000'000};
    std::array<int, MISSION_COUNT> m_intMMission{};       // MM_* states
    std::array<int, MISSION_COUNT> m_intMMissionNotice{}; // for the hub: MM_OPENED or MM_SUCC
    std::array<int, 3> m_intMMEvent{};                    // MM_SUCC once a group of three unlocks its event story
    std::array<int, 3> m_intMMEventNotice{};

    // Challenges
    std::array<int, 10> m_intCMission{}; // counters and achieved marks
    std::array<int, 10> m_intChallNew{}; // "new" badges
    std::array<int, 6> m_intMainChall{}; // achieved popups, NOTICE_*

    // State of this run
    int m_intCheckTimeDone = 0;         // the calendar-day check has run
    int m_intReadyTip = 0;              // the last loading tip
    int m_intDay = 0;                   // the hub's time of day: morning, afternoon, evening, night
    int m_intDayTick = 0;               // of the 600 that a phase lasts
    std::array<int, 5> m_intFlyerPop{}; // analytics milestones already sent
    std::array<int, 4> m_intFlyerRank{};

    // Grade and word of mouth
    int returnRaiting() const;  // the grade 1-17 of m_intPop
    int returnRaiting2() const; // that grade's base of a day's ranking points
    void plusPop(int n);        // may open the hell gate and achieve the word-of-mouth challenge
    void minusPop(int n);
    int getCheckAppsFlyerPop(); // a milestone 1-5 reached for the first time, else 0

    // Stamina, mental, skills and level
    void checkStamina(); // both maxima from the level and the worn set, and both filled
    void skillCheck();
    void initRe();                    // the two above, at the start of a day
    int staminaCheck(int cost) const; // 1 when the cost, scaled by the stored grade, can be paid; else -1
    int staminaMinus(int n);          // 1 some is left, 0 exactly used up, -1 there was too little
    void staminaPlus(int n);
    int mentalCheck(int n) const; // 1 when n can be paid, else 0
    int mentalMinus(int n);       // as staminaMinus
    void mentalPlus(int n);
    int mamaLevelUpCheck(); // LEVEL_UP_*; sets m_intLevelNum
    void mamaLevelUp();     // only after LEVEL_UP_OK

    // Money, courage pieces and happiness. Only courage has no floor: ask braveCheck first.
    void moneyAdd(int n);
    void moneyMinus(int n);
    void mainMoney(); // m_strMainMoney: "999999", "1.2 M", "2.3 B"
    int braveCheck(int n) const;
    void bravePlus(int n);
    void braveMinus(int n);
    void plusHappy(int n);
    void minusHappy(int n);

    // Prices
    void priceMiss();   // recomputes the modifiers of the worn clothes and the held cards
    int priceHappy();   // refreshes and returns m_intBsnPriceHappy
    int getPricePlus(); // refreshes m_intBsnPricePlus; returns the level bonus
    int getSellPrice(int category, int n);
    int getMissPrice(int category, int n) const;

    // Goods
    int saveItem(int kind, int n); // KEEP_*; n is the item number for a group, the count for potions
    void deleteItem(int item);     // by storage-box number: clothes 1-17, rings 21-27, or an item kind
    void setMain(int kind);        // show on the hub
    void removeMain(int kind);
    int checkMain(int kind) const;
    int returnItemSet(int ring) const; // draws: 1 when that ring is worn and takes effect now
    void catTicketPlus(int n);
    void catTicketMinus(int n);

    // Story missions
    void checkMMission();           // opens those that have become available
    int resultMission(int n) const; // 1 when mission n is started and its goals are met
    void checkMMEvent();            // unlocks the event story of each finished group

    // Ranking points. A reached tier is only marked, in m_intPopupRankUP.
    void rankPlus(int n);
    void rankMMision(int n);          // the points of completed mission n
    void rankPointStart();            // the entry into the ranking
    void rankSave(int i);             // stores ranking reward i; the caller has checked for room
    int getCheckAppsFlyerRankPoint(); // a milestone 1-4 reached for the first time, else 0

    /// Sets the hub's time of day; 0 instead ends the current phase two seconds after the hub runs again.
    void changeDay(int phase);
};
