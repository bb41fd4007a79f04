// The mother's grade, condition, level and purse.
#include "core/info_mom.h"

#include "core/saturate.h"

#include <fmt/core.h>

#include <utility>

namespace {

// One row for each grade, with grade 1 in row 0. highestPop is inclusive and must rise from row to
// row, because returnRaiting() searches the table by halves.
struct Grade {
    int highestPop;
    int rankingBase;
    const char* key;
};

constexpr Grade Grades[] = {
    {9, 0, "F_RANK_E"},
    {19, 1, "F_RANK_D"},
    {34, 2, "F_RANK_C"},
    {59, 5, "F_RANK_B"},
    {84, 10, "F_RANK_A"},
    {100, 20, "F_RANK_S"},
    {114, 30, "F_RANK_HELL_D"},
    {134, 40, "F_RANK_HELL_C"},
    {159, 50, "F_RANK_HELL_B"},
    {184, 120, "F_RANK_HELL_A"},
    {200, 220, "F_RANK_HELL_S"},
    {214, 300, "F_RANK_CHAOS_D"},
    {234, 350, "F_RANK_CHAOS_C"},
    {259, 400, "F_RANK_CHAOS_B"},
    {284, 450, "F_RANK_CHAOS_A"},
    {300, 500, "F_RANK_CHAOS_S"},
    {std::numeric_limits<int>::max(), 600, "F_RANK_INFINITY_S"},
};

constexpr int HellGatePop = Grades[RATING_INT_S - 1].highestPop;
constexpr int PopChallenge = 4;      // in m_intCMission and m_intChallNew
constexpr int PopChallengePopup = 3; // in m_intMainChall
constexpr int SkillLevels[] = {15, 30, 50};
constexpr int StaminaSetBonus = 150;
constexpr int PhaseAlmostOverTick = 580;

// Takes n off the gauge, stopping at 0, and tells how it went. With 5 in the gauge, spending 3
// returns 1, spending 5 returns 0, and spending 7 empties it and returns -1.
int spend(int& gauge, int n) {
    const int left = saturatedDifference(gauge, n);
    gauge = std::max(left, 0);
    return std::clamp(left, -1, 1);
}

std::int64_t saturatedMoney(std::int64_t money, std::int64_t change) {
    using Limits = std::numeric_limits<std::int64_t>;
    // Room is made before adding, so the sum cannot overflow: with money 3 below the maximum and a
    // change of 10, money is first lowered to 10 below it and the sum ends exactly at the maximum.
    return change > 0 ? std::min(money, Limits::max() - change) + change : std::max(money, Limits::min() - change) + change;
}

/// The number, from 1, of the band that holds the value, the first time that band is reached; else 0.
template <std::size_t N>
int newMilestone(int value, const std::array<int, N>& bandStarts, std::array<int, N>& sent) {
    // upper_bound finds the first start above the value, so its index counts the starts reached:
    // 600 against 300, 500, 700 gives 2. Only that band is marked; one that was jumped over stays
    // unsent and is still reported if the value later falls into it.
    const auto band = static_cast<int>(std::ranges::upper_bound(bandStarts, value) - bandStarts.begin());
    return band > 0 && std::exchange(sent[band - 1], 1) == 0 ? band : 0;
}

} // namespace

const char* gradeKey(int grade) {
    // A grade outside the table gets the key of the top grade, so the index stays valid.
    return Grades[(grade >= RATING_INT_E && grade <= RATING_INFINITY_S ? grade : RATING_INFINITY_S) - 1].key;
}

int InfoMom::returnRaiting() const {
    // A negative value counts as the highest grade, not the lowest.
    if (m_intPop < 0)
        return RATING_INFINITY_S;
    // Finds the first row whose highestPop is not below the value: 100 gives grade 6, 101 gives
    // grade 7. The last row ends at the largest int, so a row is always found.
    return static_cast<int>(std::ranges::lower_bound(Grades, m_intPop, {}, &Grade::highestPop) - Grades) + 1;
}

int InfoMom::returnRaiting2() const {
    return Grades[returnRaiting() - 1].rankingBase;
}

void InfoMom::plusPop(int n) {
    // Looks at the value before the addition: whoever was already above the limit has passed the
    // gate. A gate just opened is left in that state by later calls here.
    if (m_intPop > HellGatePop && m_intHellGate != HELL_GATE_JUST_OPENED)
        m_intHellGate = HELL_GATE_PASSED;
    m_intPop = saturatedSum(m_intPop, n);
    if (m_intPop <= HellGatePop)
        return;
    // The mark makes this happen once, even if the value falls below the limit and climbs over it
    // again.
    if (m_intCMission[PopChallenge] == 0) {
        m_intCMission[PopChallenge] = 1;
        m_intChallNew[PopChallenge] = 1;
        m_intMainChall[PopChallengePopup] = NOTICE_PENDING;
    }
    if (m_intHellGate != HELL_GATE_PASSED)
        m_intHellGate = HELL_GATE_JUST_OPENED;
}

void InfoMom::minusPop(int n) {
    spend(m_intPop, n);
}

int InfoMom::getCheckAppsFlyerPop() {
    return newMilestone(m_intPop, {300, 500, 700, 1000, 2000}, m_intFlyerPop);
}

int InfoMom::getCheckAppsFlyerRankPoint() {
    return newMilestone(m_intRankPoint, {500'000, 1'000'000, 2'000'000, 3'000'000}, m_intFlyerRank);
}

void InfoMom::checkStamina() {
    const std::int64_t level = m_int_level;
    // Level 49 gives 196 and level 50 gives 200, after which each level adds 5 instead of 2. The
    // 64-bit level keeps a huge loaded value from overflowing before saturate().
    const std::int64_t ofLevel = level < 50 ? 2 * level + 98 : 5 * level - 50;
    // A set stands in both entries of m_intCloth, so looking at the first is enough.
    const int maximum = saturate(ofLevel + (m_intCloth[0] == CLOTH_STAMINA_SET ? StaminaSetBonus : 0));
    m_int_stamina = m_int_staminaMax = m_int_mental = m_int_mentalMax = maximum;
}

void InfoMom::skillCheck() {
    for (std::size_t skill = 0; skill < m_intSkillOpen.size(); ++skill)
        m_intSkillOpen[skill] = m_int_level >= SkillLevels[skill];
}

void InfoMom::initRe() {
    checkStamina();
    skillCheck();
}

int InfoMom::staminaCheck(int cost) const {
    // The lowest grade pays half, rounded down, and grades beyond the S of the first tier pay one
    // and a half times: a cost of 15 becomes 7 or 22. staminaMinus() does not scale, so its caller
    // passes the amount really to be taken.
    std::int64_t scaled = cost;
    if (m_intGameRating == RATING_INT_E)
        scaled /= 2;
    else if (m_intGameRating < RATING_INT_E || m_intGameRating > RATING_INT_S)
        scaled = scaled * 3 / 2;
    return m_int_stamina >= scaled ? 1 : -1;
}

int InfoMom::staminaMinus(int n) {
    return spend(m_int_stamina, n);
}
void InfoMom::staminaPlus(int n) {
    m_int_stamina = std::min(saturatedSum(m_int_stamina, n), m_int_staminaMax);
}

int InfoMom::mentalCheck(int n) const {
    return m_int_mental >= n;
}
int InfoMom::mentalMinus(int n) {
    return spend(m_int_mental, n);
}
void InfoMom::mentalPlus(int n) {
    m_int_mental = std::min(saturatedSum(m_int_mental, n), m_int_mentalMax);
}

int InfoMom::mamaLevelUpCheck() {
    if (m_int_level >= MAX_LEVEL)
        return LEVEL_UP_AT_MAX;
    // At level 9 the next level is 10 and costs 9 / 5 + 1 = 2; at level 10 it is 11 and costs 3.
    m_intLevelNum = m_int_level / 5 + 1; // a fifth of the next level, rounded up
    return m_intBrave >= m_intLevelNum ? LEVEL_UP_OK : LEVEL_UP_SHORT;
}

void InfoMom::mamaLevelUp() {
    // Pays the cost left by the last mamaLevelUpCheck(), so that check must come first for this
    // very level.
    braveMinus(m_intLevelNum);
    ++m_int_level;
    // Levelling up also refills both gauges. Skills that the new level allows open only when
    // skillCheck() next runs.
    checkStamina();
}

void InfoMom::moneyAdd(int n) {
    m_long_Money = saturatedMoney(m_long_Money, n);
}
void InfoMom::moneyMinus(int n) {
    // n is widened before the sign changes, because the smallest int has no positive counterpart.
    m_long_Money = std::max<std::int64_t>(saturatedMoney(m_long_Money, -std::int64_t{n}), 0);
}

void InfoMom::mainMoney() {
    constexpr std::int64_t Million = 1'000'000, Billion = 1'000'000'000;
    const auto shortened = [this](std::int64_t unit, char letter) {
        // The tenth is cut off, not rounded, so the text does not show more than she has:
        // 1,290,000 leaves 290,000, which divided by 100,000 gives 2, hence "1.2 M".
        return fmt::format("{}.{} {}", m_long_Money / unit, m_long_Money % unit / (unit / 10), letter);
    };
    if (m_long_Money >= Billion)
        m_strMainMoney = shortened(Billion, 'B');
    else if (m_long_Money >= Million)
        m_strMainMoney = shortened(Million, 'M');
    else
        m_strMainMoney = std::to_string(m_long_Money);
}

int InfoMom::braveCheck(int n) const {
    return m_intBrave >= n;
}
void InfoMom::bravePlus(int n) {
    m_intBrave = saturatedSum(m_intBrave, n);
}
void InfoMom::braveMinus(int n) {
    m_intBrave = saturatedDifference(m_intBrave, n);
}

void InfoMom::plusHappy(int n) {
    m_intHappy = saturatedSum(m_intHappy, n);
}
void InfoMom::minusHappy(int n) {
    spend(m_intHappy, n);
}

void InfoMom::changeDay(int phase) {
    // Phase 0 leaves m_intDay alone and only moves the clock to 20 ticks before the phase's end.
    if (phase != 0)
        m_intDay = phase;
    else
        m_intDayTick = PhaseAlmostOverTick;
}
