#pragma once

#include "business/feature.h"
#include "business/mother/actions.h"

namespace business {

// The cloud over anyone, mother or customer, for whom it has all gone wrong.
Action gloomyFace();

// The mother's joy at a sale and her dismay at a failed one. Afterwards she is back at the box she was filling.
struct Reactions : Feature<Reactions> {
    void buildReactions();
    // Follows her to the station from whose food she fills the box; 0 stands for the box just opened.
    void placeReactions(int station, Point motherAt);
    void reactToSale(bool delighted);
    void reactToFailure(bool desperate);
    void removeReactions();

private:
    void beginReaction(mama reaction);
    Action thenEnd(Action emotion);
    double beat() const;
    void callbackMomEmoticon();

    int m_intPrevAction = ACTION_NOR;
    Point m_faceAt;
    SpritePtr m_sprCalculate;
    SpritePtr m_sprEmoMom;
    SpritePtr m_sprEmoFace;
};

} // namespace business
