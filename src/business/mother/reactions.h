#pragma once

#include "business/feature.h"
#include "business/mother/actions.h"

namespace business {

// The mother's joy at a sale and her dismay at a failed one. Afterwards she is back at the box she was filling.
struct Reactions : Feature<Reactions> {
    void buildReactions();
    // Follows her to the pose in which she puts that food, or with 0 holds an empty box.
    void placeReactions(int food);
    void reactToSale(bool delighted);
    void reactToFailure(bool desperate);
    void removeReactions();

private:
    void beginReaction(mama reaction);
    Action thenEnd(Action emotion);
    double beat() const;
    void callbackMomEmoticon();

    int m_intPrevAction = ACTION_NOR;
    int m_intPrevBoxWish = BOX_EAT_IN;
    SpritePtr m_sprCalculate;
    SpritePtr m_sprEmoMom;
    SpritePtr m_sprEmoFace;
};

} // namespace business
