#pragma once

#include "core/info_mom.h"

#include <optional>

namespace regulars {

inline constexpr int RowCount = 3, PageCount = 4, CardLevels = 3;
inline constexpr int TreatCost = 1, TreatSatisfaction = 10;

constexpr bool canBeRegular(int kind) {
    return kind <= REGULAR_KIND_COUNT;
}

// The last page is filled up from the one before it, so kinds 8 and 9 are on both.
constexpr int kindAt(int page, int row) {
    return (page == PageCount - 1 ? CARD_KIND_COUNT - RowCount : page * RowCount) + row + 1;
}

constexpr std::optional<int> rowOf(int kind, int page) {
    const int row = kind - kindAt(page, 0);
    return row >= 0 && row < RowCount ? std::optional(row) : std::nullopt;
}

enum class Message {
    NeverRegular = 2,
    AskTreat = 10,
    EmptySlot = 11,
    NotRegular = 12,
    NoCourage = 13,
    ThreeRegulars = 20,
    NoFreeSlot = 21,
    NoCardChosen = 22,
    AlreadyRegular = 23,
    AskCancel = 24,
    FullySatisfied = 25,
};

// A treat is satisfaction bought with courage: the question whether to give one, or the reason why there can be none.
Message offerTreat(const InfoMom& mom, int kind);
void giveTreat(InfoMom& mom, int kind);

// Makes the kind a regular with that card (0 when none is chosen), or tells why not.
std::optional<Message> registerRegular(InfoVisitorN& regulars, int kind, int card);

} // namespace regulars
