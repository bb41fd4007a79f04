#pragma once

#include "engine/engine.h"

// The story intro, played over the hub or the story collection.
class IntroClass {
public:
    static IntroClass* getInstance();

    // Plays the story over `parent`. At its end, or after a skip, it takes itself off and calls back with 1.
    void introStart(Node& parent, std::function<void(int)> onEnd);
    void endIntro();

    SpritePtr m_sprSkip; // Null outside a play, and hidden for its first 5 s.
    Action m_actSkip;    // The skip button's press, which ends the intro.
};
