/*
 * Holds what all customers share: the reset for a new visit, the walk in, the voice, the faces and
 * the count of misses. goInitChar puts him hidden at the door, countTick brings him in on his
 * second tick, and the end of the walk calls arrive, where the derived class takes over. Timing
 * rests on m_intTimer, which setState clears.
 */
#include "business/customers/visitor.h"

#include "business/held_frames.h"
#include "business/view_business_game.h"

#include <fmt/format.h>

namespace business {
namespace {

// By kind: the body's bottom-right corner.
constexpr Point DoorAt[CustomerKindCount] = {{569, 573}, {581, 533}, {580, 549}, {577, 521}, {579, 552}, {570, 557},
                                             {583, 540}, {579, 550}, {559, 558}, {574, 523}, {584, 539}};

} // namespace

Action happyEmotion() {
    if (randomInt(0, 1) == 0)
        return animate(held("emoChA0_{}.png", {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {2, 3}, {3, 3}, {2, 3}, {3, 3}}), 0.1);
    return animate(held("emoChA1_{}.png", {{0, 2}, {1, 3}, {2, 4}, {1, 3}, {2, 4}, {1, 3}, {2, 4}}), 0.1);
}

Action sadEmotion() {
    return animate(held("emoChA2_{}.png", {{0, 2}, {1, 4}, {2, 8}}), 0.1);
}

Action unhappyEmotion() {
    if (randomInt(0, 1) == 0)
        return sadEmotion();
    return animate(held("emoCh3_{}.png", {{0, 2}, {1, 3}, {2, 3}, {3, 2}, {2, 2}, {3, 2}, {2, 2}, {3, 2}}), 0.1);
}

// The nodes are only made here. The body joins the scene in goInitChar and the faces in
// showEmotion, so between visits the object can stay without being drawn.
Visitor::Visitor(ViewBusinessGame& scene, int kind)
    : m_intKind(kind), m_sprChar(makeSprite({.frame = fmt::format("in_ch{}_0.png", kind), .anchor = BottomRight, .z = Z})),
      m_viewGame(scene), m_sprEmoA(makeSprite({.frame = "emoChA0_0.png", .anchor = TopLeft, .z = Z})),
      m_sprEmoB(makeSprite({.frame = "faceCh3_0.png", .anchor = TopLeft, .z = Z})) {
    scene.pauseWithBusiness({m_sprChar});
}

// Change the state through here, not by assignment, or the new state inherits the old one's ticks.
// Setting the same state again restarts its count.
void Visitor::setState(visitorState state) {
    m_intState = state;
    m_intTimer = 0;
}

void Visitor::goInitChar() {
    setState(W_INIT);
    // Decoded while he is still out of sight, so that his coming, eating and leaving need not wait for his pictures.
    for (const char* pattern : {"in_ch{}_", "eat_ch{}_", "out_ch{}_", "charEff{}_", "charTextEn{}_", "charTextKo{}_"})
        sheets().hurryFrames(fmt::format(fmt::runtime(pattern), m_intKind));
    // A regular with a card shows its ring as he comes in; the grander ring carries his digit twice.
    for (const int ring : {m_intKind, m_intKind * 11})
        sheets().hurryFrames(fmt::format("busCardBuff{}_", ring));
    // The body is taken off before it is added again, as the same sprite serves every visit. It
    // stays hidden until walkIn.
    m_sprChar->removeFromParent();
    m_sprChar->setPosition(DoorAt[m_intKind]);
    m_sprChar->hide();
    m_viewGame.addChild(m_sprChar);
}

void Visitor::countTick() {
    // The count goes up in every state, and only the walk is tied to W_INIT. Ticks reach him only
    // at the head of the line, so those behind stay out of sight.
    if (++m_intTimer != 2 || m_intState != W_INIT)
        return;
    walkIn();
    say(Voice::Entering);
    m_viewGame.playEffect(randomInt(sfx::Arrive1, sfx::Arrive2));
}

void Visitor::walkIn() {
    setState(W_SHOW);
    // The doubled braces survive the first formatting: kind 3 gives in_ch3_{}.png, in which held
    // puts the frame numbers.
    const FrameNames steps = held(fmt::format("in_ch{}_{{}}.png", m_intKind), {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5}});
    m_sprChar->setFrame(steps.front());
    m_sprChar->show();
    m_sprChar->restart(sequence(animate(steps, 0.1), call([this] { arrive(); })));
}

void Visitor::say(Voice voice) const {
    m_viewGame.playEffect(randomCharSound(voice, m_intKind));
}

// A miss costs between 10 and 20 of the mother's mental bar, besides the count that the day's
// result is judged by.
void Visitor::countMiss() {
    ++m_viewGame.m_intCheckMiss;
    m_viewGame.mentalBarMinus(randomInt(10, 20));
}

void Visitor::showEmotion(const SpritePtr& sprite, Point at, const Action& emotion) {
    sprite->setPosition(at);
    m_viewGame.addChild(sprite);
    sprite->restart(emotion);
}

// Takes off both faces even if only one was shown, as after a right answer.
void Visitor::removeEmotions() {
    m_sprEmoA->removeFromParent();
    m_sprEmoB->removeFromParent();
}

} // namespace business
