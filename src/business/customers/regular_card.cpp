/*
 * Decides what an arriving customer of kinds 1 to 7 sets off, and plays it as a chain of timed
 * callbacks. play either finishes at once, perhaps starting a ring, or keeps the caller's callback
 * and shows the card. When the caption has faded, takeEffect starts the effect; the landlady alone
 * goes on through a cut-in to payOut. Price, star level and callback sit in members because those
 * later steps run after play has returned, so one object handles one card at a time.
 */
#include "business/customers/regular_card.h"

#include "business/held_frames.h"
#include "business/one_shot.h"
#include "business/view_business_game.h"

#include <fmt/format.h>

namespace business {
namespace {

// By kind - 1: the pose of the first two card levels, and the grander one of the third.
constexpr Point PoseAt[REGULAR_KIND_COUNT][2] = {{{412, 543}, {412, 543}}, {{388, 547}, {375, 547}}, {{379, 521}, {377, 534}},
                                                 {{397, 516}, {397, 498}}, {{395, 652}, {385, 585}}, {{379, 537}, {379, 537}},
                                                 {{382, 536}, {382, 536}}};
constexpr Point PayOutTextAt{1610, 569};
constexpr int LandladyRingPercent = 30;

} // namespace

RegularCard::RegularCard(ViewBusinessGame& scene, int kind) : m_scene(scene), m_kind(kind) {}

void RegularCard::play(int price, std::function<void()> done) {
    // The range is tested first because PoseAt is indexed by kind - 1 and has no row for other
    // kinds.
    if (m_kind < CUSTOMER_LANDLADY || m_kind > CUSTOMER_STREAMER || m_scene.tutorialPending())
        return done();
    m_price = price;
    m_intCardStar = m_scene.m_infoVisitorN->returnSkill(m_kind);
    // With no star level, or with a buff of this kind already counted by the scene, no card is
    // shown and only the ring can act.
    if (m_intCardStar < 1 || m_scene.buffStar(m_kind) > 0) {
        checkItemSkill();
        return done();
    }
    m_done = std::move(done);
    showCard();
}

// The other rings answer to an event or a sale, not to an arrival.
void RegularCard::checkItemSkill() {
    if ((m_kind != CUSTOMER_LANDLADY && m_kind != CUSTOMER_NURSE) || m_scene.m_infoMom->returnItemSet(m_kind) == 0)
        return;
    m_scene.startItemSkill(m_kind, 0, percentOf(m_price, LandladyRingPercent));
}

void RegularCard::showCard() {
    m_scene.startBuffSound(m_kind, SOUND_CARD, m_intCardStar);
    // Also serves as the column of PoseAt. Kind 2 at level 3 loads busCardBuff22_1.png and stands
    // at {375, 547}; at level 2 it loads busCardBuff2_1.png and stands at {388, 547}.
    const bool grand = m_intCardStar == 3 && m_kind != CUSTOMER_LANDLADY;
    // The grander pictures carry the kind's digit twice.
    const FrameNames poses =
        numbered(fmt::format("busCardBuff{}_{{}}.png", grand ? m_kind * 11 : m_kind), 1, m_kind == CUSTOMER_CAPTAIN ? 9 : 8);
    const SpritePtr pose = m_scene.addSprite({.frame = poses.front(), .at = PoseAt[m_kind - 1][grand], .z = 15});
    // Eight frames of 0.1 s fill only 0.8 s; the delay stretches the pose to 1 s, the caption's
    // 0.4 + 0.4 + 0.2.
    runOnce(pose, together(animate(poses, 0.1), delay(1)));

    SpriteSpec caption{.frame = fmt::format("busCardBuffT{}.png", m_kind), .at = {419, 990}, .z = 15, .opacity = 0};
    if (m_kind == CUSTOMER_LANDLADY && !isKorean()) {
        caption.frame = "addition_icon.png";
        caption.at = {525, 899};
    }
    const SpritePtr text = m_scene.addSprite(caption);
    // The rest of the chain hangs on the caption, not on the pose: without this last call the
    // customer would wait for ever.
    runOnce(text, sequence(fadeIn(0.4), delay(0.4), fadeOut(0.2), call([this] { takeEffect(); })));
    m_scene.pauseWithBusiness({pose, text});
}

void RegularCard::takeEffect() {
    if (m_kind == CUSTOMER_LANDLADY) {
        m_scene.startBuffSound(m_kind, SOUND_PAY_OUT, m_intCardStar);
        return m_scene.playCutIn(m_kind, m_intCardStar, [this] { payOut(); });
    }
    if (m_kind == CUSTOMER_NURSE)
        m_scene.startBuff4(m_intCardStar);
    else
        m_scene.drawKeepBuff(m_scene.m_infoVisitorN->occurrenceProbabilityTime(m_kind, m_intCardStar), m_kind, m_intCardStar);
    // Reached by each kind but the landlady, whose callback waits until payOut has run.
    m_done();
}

void RegularCard::payOut() {
    m_scene.showMoney2(GAIN, landladyPayOut(m_price, m_intCardStar, m_scene.m_infoVisitorN->returnCardAll(m_kind) == 1));
    if (isKorean()) {
        const SpritePtr text = m_scene.addSprite({.frame = "busCardEff1_8.png", .at = PayOutTextAt, .z = 22, .opacity = 0});
        runOnce(text, sequence(delay(0.6), flash(sequence(animate(numbered("busCardEff1_{}.png", 8, 9), 0.1), delay(0.8)))));
        m_scene.pauseWithBusiness({text});
    } else {
        runOnce(m_scene.addLabel({.text = lala::getString("F_CARD_T1"),
                                  .size = 50,
                                  .box = {301, 121},
                                  .color = {255, 242, 0},
                                  .outline = {2},
                                  .lineSpacing = 2,
                                  .at = PayOutTextAt,
                                  .z = 22,
                                  .opacity = 0}),
                sequence(delay(0.6), flash(delay(0.4))));
    }
    // Does not wait for the text, which is still in its 0.6 s delay when the customer goes on.
    m_done();
}

} // namespace business
