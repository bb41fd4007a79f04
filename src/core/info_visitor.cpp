/*
 * Keeps the player's customer cards and the few customers registered as regulars, and decides when
 * a regular's card takes effect. Queries and changes for a regular go through one slot lookup,
 * which sees only bought slots, so a kind outside them reads as absent. Registering stores a card
 * level and starts satisfaction at 0; satisfaction must then reach the kind's threshold before a
 * card can fire. Held cards are recorded apart from the slots, and a full set lengthens a timed
 * buff.
 */
#include "core/info_visitor.h"

#include "core/saturate.h"
#include "engine/random.h"

namespace {

/// What a regular's card does, by card level.
struct Buff {
    std::array<int, 3> percent;
    std::array<int, 3> seconds;
    int fullSetSeconds;
};

// The landlady's card needs no luck and has no duration, so the table starts with the next kind.
constexpr int FirstBuffKind = CUSTOMER_TAEKWONDO;
// Indexed by kind minus FirstBuffKind, so the rows must follow the order of the customer kinds.
constexpr Buff Buffs[] = {
    {{20, 50, 70}, {15, 25, 30}, 10}, // taekwondo master
    {{20, 50, 70}, {15, 25, 30}, 10}, // courier
    {{20, 50, 70}, {0, 0, 0}, 0},     // nurse
    {{20, 50, 70}, {15, 25, 30}, 10}, // block captain
    {{10, 30, 50}, {15, 20, 25}, 5},  // schoolgirl
    {{10, 30, 50}, {15, 25, 30}, 5},  // food streamer
};

// Member pointers let a card level pick its field in the record: level 2 is index 1, m_intRating2.
constexpr int CardRecord::*CardLevels[] = {&CardRecord::m_intRating1, &CardRecord::m_intRating2, &CardRecord::m_intRating3};

bool isCardLevel(int level) {
    return level >= 1 && level <= 3;
}
bool isCard(int kind, int level) {
    return kind >= 1 && kind <= CARD_KIND_COUNT && isCardLevel(level);
}

} // namespace

int InfoVisitorN::checkRegular(int kind) const {
    // Kind 0 marks an empty slot, so it must be refused here or the search would find an empty
    // slot as a regular.
    if (kind < 1 || kind > REGULAR_KIND_COUNT)
        return -1;
    // The bought count is capped at the array size, so a larger loaded value cannot lead past the
    // end.
    for (int slot = 0; slot < std::min(m_intItemCardCount, REGULAR_SLOT_COUNT); ++slot)
        if (m_stuRegular[slot].m_intChKind == kind)
            return slot;
    return -1;
}

const RegularSlot* InfoVisitorN::regular(int kind) const {
    const int slot = checkRegular(kind);
    return slot < 0 ? nullptr : &m_stuRegular[slot];
}

// The refusals are tested in order: with one bought slot already taken, even the kind standing in
// it gets LIKE_NO_SLOT and not LIKE_ALREADY_REGULAR.
int InfoVisitorN::addLike(int kind, int card) {
    const auto empty = std::ranges::count(m_stuRegular, 0, &RegularSlot::m_intChKind);
    if (empty == 0)
        return LIKE_ALL_TAKEN;
    if (REGULAR_SLOT_COUNT - empty >= m_intItemCardCount)
        return LIKE_NO_SLOT;
    if (regular(kind))
        return LIKE_ALREADY_REGULAR;
    const auto slot = std::ranges::find(m_stuRegular, 0, &RegularSlot::m_intChKind);
    *slot = {.m_intChKind = kind, .m_intRatingKind = card};
    return static_cast<int>(slot - m_stuRegular.begin());
}

int InfoVisitorN::deleteLike(int kind) {
    const int slot = checkRegular(kind);
    if (slot < 0)
        return -1;
    // The other regulars keep their slots. The gap stays until addLike fills the first empty slot.
    m_stuRegular[slot] = {};
    return 0;
}

int InfoVisitorN::checkRegularNumber(int kind) const {
    const auto* slot = regular(kind);
    return slot ? slot->m_intRatingKind : -1;
}

int InfoVisitorN::reutrnRegular(int kind) const {
    const auto* slot = regular(kind);
    return slot ? slot->m_intRatingKind : 0;
}

int InfoVisitorN::returnItemCardRoom(int slot) const {
    if (slot < 1 || slot > std::min(m_intItemCardCount, REGULAR_SLOT_COUNT))
        return -1;
    return m_stuRegular[slot - 1].m_intChKind;
}

void InfoVisitorN::plusSatisfactionNum(int kind) {
    plusSatisfaction(kind, 1);
}

void InfoVisitorN::plusSatisfaction(int kind, int n) {
    // The sum saturates before the cap is applied, so a huge n still ends at the maximum and
    // cannot wrap to a negative number.
    if (const int slot = checkRegular(kind); slot >= 0)
        m_stuRegular[slot].m_intSatisfactionCount = std::min(saturatedSum(returnSatisfaction(kind), n), MAX_SATISFACTION);
}

void InfoVisitorN::minusSatisfaction(int kind, int n) {
    if (const int slot = checkRegular(kind); slot >= 0)
        m_stuRegular[slot].m_intSatisfactionCount = std::max(saturatedDifference(returnSatisfaction(kind), n), 0);
}

int InfoVisitorN::checkSatisfaction(int kind) const {
    return returnSatisfaction(kind) >= MAX_SATISFACTION;
}

int InfoVisitorN::returnSatisfaction(int kind) const {
    const auto* slot = regular(kind);
    return slot ? slot->m_intSatisfactionCount : 0;
}

void InfoVisitorN::plusItemCardHold(int kind, int level) {
    if (!isCard(kind, level))
        return;
    m_stuItemCardHold[kind - 1].*CardLevels[level - 1] = 1;
    // The card is recorded first, so the third one already counts as completing the set. A notice
    // that was shown stays shown, and a repeated card does not announce the set again.
    if (int& notice = m_intCardSetNew[kind - 1]; notice != NOTICE_SHOWN)
        notice = returnCardAll(kind) ? NOTICE_PENDING : NOTICE_NONE;
}

int InfoVisitorN::returnCard(int kind, int level) const {
    return isCard(kind, level) && m_stuItemCardHold[kind - 1].*CardLevels[level - 1] == 1;
}

int InfoVisitorN::returnCardAll(int kind) const {
    return returnCard(kind, 1) && returnCard(kind, 2) && returnCard(kind, 3);
}

// Each call draws anew, so asking twice can give two answers; callers should keep the result. At
// 50 percent, remainders 0 to 49 fire. The landlady's card returns before the draw, because the
// table has no row for her.
int InfoVisitorN::returnSkill(int kind) const {
    const auto* slot = regular(kind);
    if (!slot || slot->m_intSatisfactionCount < m_intSatisLevel[kind] || !isCardLevel(slot->m_intRatingKind))
        return 0;
    const int card = slot->m_intRatingKind;
    if (kind == CUSTOMER_LANDLADY)
        return card;
    return systemRandom() % 100 < Buffs[kind - FirstBuffKind].percent[card - 1] ? card : 0;
}

int InfoVisitorN::occurrenceProbabilityTime(int kind, int card) const {
    if (kind < FirstBuffKind || kind > REGULAR_KIND_COUNT)
        return 0;
    const Buff& buff = Buffs[kind - FirstBuffKind];
    // A card level outside 1 to 3 takes the level 3 time. A level 2 courier card lasts 25 seconds,
    // or 35 when all three courier cards are held.
    return buff.seconds[isCardLevel(card) ? card - 1 : 2] + (returnCardAll(kind) ? buff.fullSetSeconds : 0);
}
