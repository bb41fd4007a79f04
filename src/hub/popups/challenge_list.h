#pragma once

#include "hub/feature.h"
#include "hub/rules/challenges.h"

namespace hub {

// The ten long-term challenges, each with a customer's first card as its prize.
struct ChallengeList : Feature<ChallengeList> {
    void initChall();
    void touchChall(Point point);

private:
    struct Card {
        NodePtr progress; // veils the prize until it is claimed
        SpritePtr button;
        LabelPtr caption;
    };

    void addChallenge(int number);
    void markClaimed(int number);
    void callbackChall(int number);
    void drawPopupChallSucc(int number);
    void endChall();

    SpritePtr m_sprChall, m_sprChallClose;
    std::array<Card, ChallengeCount> m_challengeCards;
    SpritePtr m_sprChallSucc; // null unless a result shows
};

} // namespace hub
