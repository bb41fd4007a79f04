#pragma once

#include "business/feature.h"

namespace business {

// The thief breaks the money box open and hooks the takings; the player saws his line through with a knife.
struct Thief : Feature<Thief> {
    int m_intThiefSucc = 0; // stopped today
    int m_intThiefFail = 0; // got away
    bool m_intThiefFight = false;
    int m_intThiefTime = 0; // ticks to the next check
    SpritePtr m_sprThiefKnife;

    void buildThief();
    void thiefgame();
    void reThief();
    // From his first blow until he is gone and the theft is booked.
    bool thiefPresent() const;
    // Starts the fight's clock; the tutorial's thief waits for this until the line is cut.
    void beginStruggle();
    bool lineCut() const;

    // Whether the touch has taken hold of the knife.
    bool grabKnife(Point point);
    void dragKnife(Point delta);
    void releaseKnife() { m_intThiefDrag = false; }

private:
    void startFight();
    void judgeFight();
    void rob();
    void removeThief();

    bool m_intThiefRun = false;
    bool m_intThiefDrag = false;
    int m_intThiefCheckSound = 0; // moves since the grab
    int m_intThiefTouch = 0;      // crossings of the line
    SpritePtr m_sprThiefBreak;
    SpritePtr m_sprThief;
    SpritePtr m_sprThiefKnifeAct;
};

} // namespace business
