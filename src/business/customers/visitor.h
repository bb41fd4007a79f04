#pragma once

#include "business/customers/orders.h"
#include "business/customers/voices.h"
#include "engine/node.h"

namespace business {

class ViewBusinessGame;

inline constexpr int CustomerKindCount = 11;
inline constexpr int RoomCount = 3;   // room 0 is nearest the player
inline constexpr int CounterRoom = 3; // the fish-cake customer's place

enum visitorState {
    W_INIT = 0,
    W_SHOW = 1, // walking in
    W_BUFF = 2, // showing a card
    W_NOW = 4,  // first in line, waiting for a room
    W_OUT1 = 5, // called, and leaving the line
    W_OUT2 = 6,
    R_INIT = 7,
    R_ORDER = 8, // waiting to be served
    R_SERVED = 9,
    R_TIMEOVER = 10,
    R_CHOUT = 11, // gone
    R_COUNTER = 12,
    R_EAT1 = 13,    // eating fish cake
    R_EAT2 = 14,    // has asked the sum
    R_LEAVING = 15, // answered, or tired of waiting
};

// Over the head of a customer who is leaving; the first and the last are one of two each.
Action happyEmotion();
Action sadEmotion();
Action unhappyEmotion();

// One kind of customer. The object lasts the day and is reset for each visit; its nodes are children of the scene.
class Visitor {
public:
    Visitor(ViewBusinessGame& scene, int kind);
    Visitor(const Visitor&) = delete;
    Visitor& operator=(const Visitor&) = delete;
    virtual ~Visitor() = default;

    const int m_intKind;
    visitorState m_intState = W_INIT;
    int m_intRoomNum = 0;
    int m_intTimerNum = 0; // the spawn slot
    StuCharFood charfood;
    SpritePtr m_sprChar;

    virtual void goInitChar();
    // Once a tick, while first in line or in a room.
    virtual void runWaitTime() = 0;
    void setState(visitorState state);
    void walkIn();

protected:
    // Counts the tick, and walks in at the second.
    void countTick();
    virtual void arrive() = 0;
    void say(Voice voice) const;
    void countMiss();
    void showEmotion(const SpritePtr& sprite, Point at, const Action& emotion);
    void removeEmotions();

    static constexpr int Z = 15;

    ViewBusinessGame& m_viewGame;
    int m_intTimer = 0; // ticks in this state
    SpritePtr m_sprEmoA;
    SpritePtr m_sprEmoB;
};

} // namespace business
