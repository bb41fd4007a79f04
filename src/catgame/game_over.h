#pragma once

#include "catgame/feature.h"

namespace catgame {

// The four bonuses won, the best food's badge, and the way out.
struct GameOver : Feature<GameOver> {
    void createOver();
    // The board stays for a moment before the results cover it.
    void endRound();

private:
    void showResults();
    void pressClose();
    bool interstitialIsDue();
    void callbackInterstitial();

    SpritePtr m_sprOverBg;
    ByCategory<SpritePtr> m_sprOverSunshine, m_sprOverScore;
    ByCategory<LabelPtr> m_lbOverPrice;
    bool m_intAdPaused = false; // The interstitial has answered.
};

} // namespace catgame
