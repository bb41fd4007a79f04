#pragma once

#include "core/info_mom.h"

namespace shop {

inline constexpr int DuplicateCardMoney = 50'000;

struct Opening {
    int kind = 0; // The package or card pack.
    int randCardKind = 0;
    int randCardLevel = 0;
    bool duplicate = false; // The card, or the package's decoration, was already hers.
};

// The pearl box holds a Lv.2 card pack, of which only three can be kept.
bool wouldLoseCardPack(const InfoMom& mom, int kind);
bool hasRoomToOpen(const InfoMom& mom, int kind);

// Grants the contents and takes the package or pack out of the box. A duplicate card is paid for later, with its notice.
Opening openItem(InfoMom& mom, int kind);

} // namespace shop
