/*
 * Passes touches and keys on for the day's scene, holding keys back while m_intAdShow is set, and
 * can play a sound after a delay.
 */
#include "business/view_business_game.h"

namespace business {

void ViewBusinessGame::playEffectAfter(double seconds, int number) {
    run(after(seconds, [this, number] { playEffect(number); }));
}

bool ViewBusinessGame::onTouchBegan(Point point) {
    touchBegan(point);
    return true;
}

void ViewBusinessGame::onKeyReleased(Key key) {
    if (!m_intAdShow)
        GameScene::onKeyReleased(key);
}

void ViewBusinessGame::onQuitConfirmed() {
    endShortly(); // The day is not kept.
}

} // namespace business
