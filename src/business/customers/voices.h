#pragma once

namespace business {

enum class Voice { Entering, Pleased, Failed };

// The effect number of one of that customer's lines, and of the jingle of the nth sale in a row.
int randomCharSound(Voice voice, int kind);
int randomComboJingle(int combo);

// From this many sales in a row the mother is delighted, and the grander jingles join in.
inline constexpr int GrandCombo = 3;

} // namespace business
