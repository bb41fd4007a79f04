#pragma once

#include "hub/feature.h"
#include "hub/rules/video_offers.h"

namespace hub {

// The street cat's booth, where watching a video earns courage pieces.
struct PointShop : Feature<PointShop> {
    void initPs();
    void touchPs(Point point);

private:
    enum class Step { Greeting, AwaitingTap, Explaining, Offering };

    void greet();
    void sayPs(int speech);
    void explain();
    void showOffer();
    void startVideo();
    void callbackReward(int result);
    void endPs();

    SpritePtr m_sprPsBg, m_sprPsClose;
    SpritePtr m_sprPsChar, m_sprPsCharEye;
    SpritePtr m_sprPsTalk, m_sprPsTalkClick, m_sprPsClick, m_sprPsMulti;
    NodePtr m_psSpeech; // a picture in Korean, else a label
    LabelPtr m_lbPsTalk;
    Step m_intPsState = Step::Greeting;
    VideoOffer m_offer;
    int m_intPsRewardCount = 0;
};

} // namespace hub
