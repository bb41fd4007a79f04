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

bool hasRoomToOpen(const InfoMom& mom, int kind);

// Grants the contents and takes the package or pack out of the box. A duplicate card is paid for later, with its notice.
Opening openItem(InfoMom& mom, int kind);

} // namespace shop
