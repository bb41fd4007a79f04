#pragma once

#include "business/feature.h"

namespace business {

enum class Desa { NoStamina, NoMental, FoodFull, NoTteokbokki, NoTrayFood, NoFishCake, Runner, Thief };

// What the mother says when something is refused or has gone wrong.
struct SpeechBubble : Feature<SpeechBubble> {
    void showDesa(Desa line);
};

} // namespace business
