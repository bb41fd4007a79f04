#pragma once

#include "hub/feature.h"

#include <array>

namespace hub {

// The cat on the stall's roof and the two dogs in front of it. Each behaviour ends by drawing the next.
struct Pets : Feature<Pets> {
    void initPets();
    void checkPets();
    void forgetCatBehaviour() { m_intCatState = CatNone; }

private:
    enum CatBehaviour { CatNone, CatWalkAway, CatWalkBack, CatPlay, CatGroom };

    struct Dog {
        std::string suffix; // of its frames
        SpritePtr sprite, dust;
        Action sit, barkLeft, barkRight, look, walkLeft, walkRight, puff;
    };

    void randCatM();
    void startCat(CatBehaviour behaviour);
    void initDog(Dog& dog, const char* suffix);
    void changeDog(Dog& dog, bool justArrived);

    SpritePtr m_sprMainCat;
    std::array<Action, 4> m_actCat;
    CatBehaviour m_intCatState = CatNone;
    Dog m_brownDog, m_whiteDog;
};

} // namespace hub
