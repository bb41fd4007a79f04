#pragma once

#include "business/events/crackdown_rules.h"
#include "business/feature.h"

#include <optional>

namespace business {

// The mini-game: box after box opens, and the player drags goods of its colour into it before it shuts.
struct CrackdownGame : Feature<CrackdownGame> {
    SpritePtr m_sprCDBox;
    std::array<SpritePtr, ProductCount> m_sprCDProduct;

    void crackOpen2();
    bool crackdownPlaying() const { return m_intCrackState == CrackState::Playing; }
    void tickCrackdown();

    void pickProduct(Point point);
    void dragProduct(Point delta);
    void dropProduct();

    // Both end the play; the first leaves the bare board for an ending.
    Sprite& clearBoard();
    void removeBoard();

private:
    enum class CrackState { Idle, Playing };
    enum class BoxState { Open, Closing };

    void buildTimer();
    void drawCDTimer();
    void crackPlayInit();
    void cdPlayRandom();
    void crackCheck();
    void closeBox();
    void scoreBox();
    void cdMamaPositon();
    bool takesTouches() const { return crackdownPlaying() && m_intCDTimer > 0; }

    CrackState m_intCrackState = CrackState::Idle;
    int m_intCDStartNum2 = 0; // the mother's progress towards the goal
    int m_intCDTimer = 0;     // ticks left
    int m_intCDColor = 0;
    bool m_intCDDealt = false; // the products can be picked up
    BoxState m_intCDBoxState = BoxState::Closing;
    int m_intCDOpenTick = 0;
    std::optional<int> m_intCDPick;
    BoxResult m_intCDResult = BoxResult::None;

    SpritePtr m_sprCDBg;
    SpritePtr m_sprCDMama;
    SpritePtr m_sprCDLamp;
    SpritePtr m_sprCDPolice;
    DigitsPtr m_lbCDMin;
    DigitsPtr m_lbCDSecZero;
    DigitsPtr m_lbCDSec;
};

} // namespace business
