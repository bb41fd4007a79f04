#pragma once

#include "business/feature.h"

namespace business {

enum BuffSound { SOUND_CARD = 0, SOUND_EFFECT = 1, SOUND_PAY_OUT = 10, SOUND_RING = 100 };

// The timed runs of sound that go with the cards and the rings.
struct CardSounds : Feature<CardSounds> {
    // `kind` is the customer's, or with SOUND_RING the ring's number.
    void startBuffSound(int kind, int phase, int star = 0);
};

} // namespace business
