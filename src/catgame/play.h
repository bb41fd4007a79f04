#pragma once

#include "catgame/feature.h"
#include "catgame/rules.h"

namespace catgame {

// Runs a round: feeds it the ticks and the touches, shows what comes of them, and offers the revive.
struct Play : Feature<Play> {
    void startRound(int hearts);
    // Raises the wave that is set up.
    void startGame();
    void gameSystem();
    void touchPlayCat(Point point);

private:
    void initRePlay();
    void downGame();
    void successPrice(int room);
    void failPrice(int room);
    void showLostHeart();
    void offerRevive();
    void callbackRewardAsk(int result);

    std::optional<Round> m_round;
    bool m_reviveEarned = false;
};

} // namespace catgame
