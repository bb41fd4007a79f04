#pragma once

#include "core/codes.h"

#include <array>

/// Which of a customer's three cards the player holds (1 held, 0 not).
struct CardRecord {
    int m_intCardKind = 0;
    int m_intRating1 = 0;
    int m_intRating2 = 0;
    int m_intRating3 = 0;
};

struct RegularSlot {
    int m_intChKind = 0;            // customer kind 1-7; 0 is an empty slot
    int m_intRatingKind = 0;        // the card level registered with the regular
    int m_intSatisfactionCount = 0; // 0-100
};

/// The card collection and the regular customers. A kind is a regular only while it stands in a bought slot;
/// operations on any other kind change nothing.
class InfoVisitorN {
public:
    /// By kind: the satisfaction a regular needs before its card can fire.
    static constexpr std::array<int, 8> m_intSatisLevel{0, 70, 80, 80, 75, 85, 90, 90};

    std::array<CardRecord, CARD_KIND_COUNT> m_stuItemCardHold{}; // [kind - 1]
    int m_intItemCardCount = 0;                                  // bought regular slots, 1-3
    std::array<RegularSlot, REGULAR_SLOT_COUNT> m_stuRegular{};
    std::array<int, CARD_KIND_COUNT> m_intCardSetNew{}; // [kind - 1]: NOTICE_* for a full set of three cards

    // Registering
    int addLike(int kind, int card);        // the slot 0-2, or a LIKE_* refusal
    int deleteLike(int kind);               // 0, or -1 when the kind is no regular
    int checkRegular(int kind) const;       // the regular's slot 0-2, or -1
    int checkRegularNumber(int kind) const; // the regular's card level, or -1
    int reutrnRegular(int kind) const;      // the regular's card level, or 0
    int returnItemCardRoom(int slot) const; // the kind in slot 1-3 (0 empty), or -1 when it is not bought

    // Satisfaction
    void plusSatisfactionNum(int kind); // a served visit: + 1
    void plusSatisfaction(int kind, int n);
    void minusSatisfaction(int kind, int n);
    int checkSatisfaction(int kind) const; // 1 at full satisfaction
    int returnSatisfaction(int kind) const;

    // Cards (kind 1-10, level 1-3)
    void plusItemCardHold(int kind, int level);
    int returnCard(int kind, int level) const; // 1 when held
    int returnCardAll(int kind) const;         // 1 when all three are held

    // Buffs
    int returnSkill(int kind) const;                         // draws: the card level when the card fires now, else 0
    int occurrenceProbabilityTime(int kind, int card) const; // the buff's seconds; 0 for kinds without a timed buff

private:
    const RegularSlot* regular(int kind) const;
};
