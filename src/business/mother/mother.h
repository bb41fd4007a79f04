#pragma once

#include "business/feature.h"
#include "business/mother/actions.h"
#include "business/mother/animations.h"

namespace business {

// The mother's one current action, what it costs her, and the faces that a cost can bring on.
struct Mother : Feature<Mother> {
    int m_intMamaAction = ACTION_NOR;
    SpritePtr m_sprMama;

    void buildMother();
    // Cancels what she is doing and starts an action up to ACTION_BOX1_F5. The caller has asked canAfford.
    void mamaAction(int action);
    // Drops the tray, the cooking and the rest.
    void stopAction();

    // Says so when she cannot.
    bool canAfford(int stamina);
    // Books an action at its end; she is exhausted when nothing is left.
    void payStamina(int cost);
    // A blow to her mental, with the face ACTION_MP0 or ACTION_DAD.
    void payMental(int cost, mama face);

private:
    Pace pace() const;
    void pose(Point anchor, Point at);
    void startCooking(int station);
    void startPutting(Box box, int food);
    void showFace(mama face, const char* frame, Point at);
    void shoutAfterRunner();
    void endFace(mama face);

    SpritePtr m_sprMamaEx;
    SpritePtr m_sprMamaEx2;
    SpritePtr m_sprMamaDadEx;
    NodePtr m_sprMamaDadT;
};

} // namespace business
