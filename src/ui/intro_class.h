#pragma once

#include "engine/engine.h"

// The story intro, played over the hub or the story collection.
class IntroClass {
public:
    static IntroClass* getInstance();
    // Forgets everything, as a restart does.
    static void reset();

    // Plays the story over `parent`. At its end, or after a skip, it takes itself off and calls back with 1.
    void introStart(Node& parent, std::function<void(int)> onEnd);
    void endIntro();

    SpritePtr m_sprSkip;   // Null outside a play, and hidden for its first 5 s.
    Action m_actSkipPress; // The skip button's press, which ends the intro.

private:
    struct Shot;

    void startNumber1(Node& parent);
    void showIntro1(int step);
    void show(Sprite& layer, const Shot& shot);
    // Korean shows the pictures of `shot`; every other language the numbered text, under `textAction`.
    void showCaption(Sprite& layer, const Shot& shot, int text, const Action& textAction);
    void playLater(double seconds, int effect);

    SpritePtr m_sprIntroBg;
    SpritePtr m_sprIntroPic1; // The three picture layers, from back to front.
    SpritePtr m_sprIntroPic2;
    SpritePtr m_sprIntroPic3;
    LabelPtr m_lbIntroText;
    float m_fltCaptionLeft = 0; // The captions' box spans the screen between the skip button and its mirror image.
    std::function<void(int)> m_callbackIntroEnd;
};
