#pragma once

#include "missions/feature.h"

namespace missions {

enum AskKind { NotAsking = 0, GoalNotMet = 2, AskToPay = 3 };

// Solving a started mission: the question or the refusal, then the popup that shows the rewards.
struct Resolution : Feature<Resolution> {
    void drawPopupMM(AskKind kind);
    void touchAsk(Point point);

private:
    void closeAsk(bool agreed);
    void drawPopupMMSucc();
    void playEndStory();

    AskKind m_intMMAskKind = NotAsking;
    SpritePtr m_sprMMAsk, m_sprMMAskOk, m_sprMMAskCancel;
    SpritePtr m_sprMMSucc;
};

} // namespace missions
