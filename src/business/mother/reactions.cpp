/*
 * Plays the mother's response to a sale or a failed one on three overlay sprites that are built
 * once and reused. A reaction starts in beginReaction, which remembers the box action she was on,
 * and ends in callbackMomEmoticon, which charges ServeCost and restores that action.
 * placeReactions must have set the positions before a reaction shows.
 */
#include "business/mother/reactions.h"

#include "business/held_frames.h"
#include "business/view_business_game.h"

#include <utility>

namespace business {
namespace {

// From the mother's top-left corner.
struct Offsets {
    Point cash, emotion, face;
};

constexpr Offsets OffsetsByStation[StationCount] = {{{87, -70}, {-38, 43}, {91, 8}},
                                                    {{234, -73}, {116, 16}, {230, -22}},
                                                    {{238, -71}, {110, 20}, {219, -24}},
                                                    {{217, -91}, {122, 24}, {217, -23}}};

} // namespace

Action gloomyFace() {
    // The counts add up to 18 beats of 0.1, so the cloud runs for 1.8 s.
    return animate(held("faceCh3_{}.png", {{0, 3}, {1, 2}, {2, 2}, {1, 2}, {2, 2}, {1, 2}, {2, 2}, {1, 3}}), 0.1);
}

void Reactions::buildReactions() {
    const auto overlay = [this](const char* frame) {
        return scene().addSprite({.frame = frame, .anchor = TopLeft, .z = 13, .visible = false});
    };
    m_sprCalculate = overlay("CommonCalculate.png");
    m_sprEmoMom = overlay("emoMom1_0.png");
    m_sprEmoFace = overlay("faceCh3_0.png");
}

void Reactions::placeReactions(int station, Point motherAt) {
    const Offsets& offsets = OffsetsByStation[station];
    m_sprCalculate->setPosition(motherAt + offsets.cash);
    m_sprEmoMom->setPosition(motherAt + offsets.emotion);
    // Kept apart from the sprite, since the failure animation drifts the sprite away and the next
    // one needs the starting point again.
    m_faceAt = motherAt + offsets.face;
    m_sprEmoFace->setPosition(m_faceAt);
}

double Reactions::beat() const {
    return scene().m_intAniRating >= RATING_CHAOS_D ? 0.04 : 0.07;
}

void Reactions::reactToSale(bool delighted) {
    beginReaction(SELL_SUCC);
    playEffect(delighted ? sfx::MomDelighted : sfx::MomPleased);
    const FrameNames frames = delighted ? held("emoMom8_{}.png", {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {2, 3}, {3, 3}})
                                        : held("emoMom1_{}.png", {{0, 2}, {1, 3}, {2, 4}, {1, 3}, {2, 4}});
    m_sprEmoMom->run(thenEnd(animate(frames, beat())));
}

void Reactions::reactToFailure(bool desperate) {
    beginReaction(SELL_FAIL);
    m_sprEmoFace->show();
    m_sprEmoFace->setPosition(m_faceAt);
    // The gloomy face has no fade of its own and must start opaque, while the other one starts at
    // 0 for its fadeIn. Both cases set it, as the sprite keeps the opacity of its last use.
    m_sprEmoFace->setOpacity(desperate ? Opaque : 0);
    if (!desperate) {
        playEffect(sfx::SaleFail);
        m_sprEmoMom->run(animate(held("emoMom2_{}.png", {{0, 2}, {1, 4}, {2, 8}}), 0.1));
        // The end is tied to the face, whose longest part is the 1.3 s drift. The emotion above
        // lasts 2 + 4 + 8 beats of 0.1, or 1.4 s, so it is stopped during its last picture.
        m_sprEmoFace->run(
            thenEnd(together(animate(heldEach("faceMom2_{}.png", 0, 1, 3), beat()), moveBy(1.3, {0, -20}), fadeIn(0.6))));
        return playEffect(sfx::SaleFailVoice);
    }
    const bool tearful = randomInt(0, 1) == 0;
    playEffect(tearful ? sfx::FailStreakB : sfx::FailStreakA);
    const FrameNames frames =
        tearful ? held("emoCh4_{}.png", {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {3, 2}, {4, 2}, {3, 2}, {4, 2}})
                : heldEach("emoCh7_{}.png", 0, 4, 2);
    m_sprEmoMom->run(thenEnd(animate(frames, beat())));
    m_sprEmoFace->run(gloomyFace());
    playEffect(tearful ? sfx::FailStreakBVoice : sfx::FailStreakAVoice);
}

void Reactions::beginReaction(mama reaction) {
    scene().clearTray();
    // A sale that a ring's cut-in has put off may find her exhausted, and that face is nothing to go back to.
    if (!holdsBox(scene().m_intMamaAction))
        scene().mamaAction(boxAction(BOX_EAT_IN));
    // Written directly instead of through mamaAction, so her pose and picture stay as they are
    // while the overlays play.
    m_intPrevAction = std::exchange(scene().m_intMamaAction, reaction);
    removeReactions();
    m_sprCalculate->show();
    m_sprEmoMom->show();
}

Action Reactions::thenEnd(Action emotion) {
    return sequence(std::move(emotion), call([this] { callbackMomEmoticon(); }));
}

void Reactions::callbackMomEmoticon() {
    removeReactions();
    // Paying comes before the test below because it can exhaust her and set ACTION_HP0, in which
    // case the old action must not be restored.
    scene().payStamina(ServeCost);
    // Unless the player, or exhaustion, has given her something else to do meanwhile.
    if (isReacting(scene().m_intMamaAction)) {
        scene().m_intMamaAction = m_intPrevAction;
        scene().m_stuBoxfood.boxWish = boxOf(m_intPrevAction);
    }
}

// Stopping the actions also drops the closing call from thenEnd, so a reaction cut short from
// outside neither charges ServeCost nor restores the earlier action.
void Reactions::removeReactions() {
    for (const SpritePtr& overlay : {m_sprCalculate, m_sprEmoMom, m_sprEmoFace}) {
        overlay->stopActions();
        overlay->hide();
    }
}

} // namespace business
