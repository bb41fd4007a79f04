/*
 * Shows the pictures and captions of the cards' effects over the running business.
 * buildCardEffects makes all sprites once, unseen, and must run before the rest; the other methods
 * only set a frame or place and restart an action on them. Most sprites are registered to pause
 * with the business. Effects at a customer have one sprite per room, so that those of different
 * rooms can overlap, while the others have a single set that a new start takes over.
 */
#include "business/held_frames.h"
#include "business/view_business_game.h"

#include <fmt/format.h>

namespace business {
namespace {

constexpr Point CaptionAt{1920, 608}; // Between the order sheet and the cook button.

// How one guard's catch looks. `order` lists the numbers put into `frames`, with repeats to hold a
// picture longer; number 5 of the same series is the Korean caption.
struct GuardLook {
    const char* frames;
    std::vector<int> order;
    Point catchAt;
    const char* captionKey;
};

// Indexed by SpecialEvent, so the rows must follow the order of that enum.
const GuardLook Guards[SpecialEventCount] = {
    {"busCardEff2_{}.png", {1, 2, 2, 3, 3, 4, 1}, {931, 965}, "F_CARD_T2"},
    {"busCardEff3_{}.png", {1, 1, 2, 2, 3, 3, 4}, {833, 966}, "F_CARD_T3"},
    {"busCardEff5_{}.png", {1, 1, 2, 2, 3, 3, 4}, {721, 966}, "F_CARD_T5"},
};

void playAt(Sprite& sprite, Point at, const Action& action) {
    sprite.setPosition(at);
    sprite.restart(action);
}

} // namespace

// The language decides the type behind the returned NodePtr, and playMoneyRain casts back on the
// same isKorean test. Both tests must therefore agree: the language may not change between
// building and playing. koreanZ counts for the picture alone; the label stays at 20.
NodePtr CardEffects::addCardText(const std::string& koreanFrame, const char* key, int koreanZ) {
    if (isKorean())
        return addEffectSprite({.frame = koreanFrame, .at = CaptionAt, .anchor = MiddleRight, .z = koreanZ, .opacity = 0});
    const LabelPtr label = scene().addLabel({.text = lala::getString(key),
                                             .size = 40,
                                             .box = {380, 66},
                                             .color = {244, 255, 0},
                                             .outline = {4},
                                             .lineSpacing = 2,
                                             .at = CaptionAt,
                                             .anchor = MiddleRight,
                                             .z = 20,
                                             .opacity = 0});
    scene().pauseWithBusiness({label});
    return label;
}

SpritePtr CardEffects::addEffectSprite(const SpriteSpec& spec) {
    const SpritePtr sprite = scene().addSprite(spec);
    scene().pauseWithBusiness({sprite});
    return sprite;
}

void CardEffects::buildCardEffects() {
    scene().loadSheets({"res/New/vip/busCardEff1.plist"});
    // The cards' effects, and the burst of the takings at every sale, show at any moment.
    sheets().keep("res/New/vip/busCardEff1.plist");
    sheets().keepFrames("busCardEff"); // Some are in the sheets of the customers.
    m_sprBuff4Text = addCardText("busCardEff4_6.png", "F_CARD_T4", 20);
    // Made without a frame: endBuff4 and playGift set one before each showing.
    m_sprBuff4Mama = addEffectSprite({.anchor = TopRight, .z = 20, .opacity = 0});
    m_sprBuff4Num = addEffectSprite({.z = 20, .opacity = 0});

    for (int event = 0; event < SpecialEventCount; ++event) {
        const GuardLook& look = Guards[event];
        // The effect sits a little right of and above the catch: for the first guard at 960, 970
        // against 931, 965.
        m_sprGuardEff[event] = addEffectSprite({.at = look.catchAt + Point{29, 5}, .z = 20, .visible = false});
        m_sprGuardCatch[event] = addEffectSprite({.at = look.catchAt, .z = 20, .visible = false});
        m_sprGuardText[event] = addCardText(fmt::format(fmt::runtime(look.frames), 5), look.captionKey, 20);
    }
    // Indexed by the customer's m_intRoomNum, not by the index into m_vecRoom.
    for (int room = 0; room < RoomCount; ++room) {
        m_sprBuff6Save[room] = addEffectSprite({.z = 16, .opacity = 0});
        m_sprBuff6Eff[room] = addEffectSprite({.z = 25, .opacity = 0});
        m_sprBuff7Sale[room] = addEffectSprite({.z = 25, .opacity = 0});
        m_sprBuff7Flash[room] = addEffectSprite({.z = 25, .opacity = 0});
    }
    // The banner's wait runs during the schoolgirl's cut-in, so no pause holds it.
    m_sprBuff6Banner =
        scene().addSprite({.frame = "busCardEff6_3.png", .at = CaptionAt, .anchor = MiddleRight, .z = 29, .opacity = 0});
    m_sprBuff7Coin = addEffectSprite({.at = {688, 306}, .z = 29, .opacity = 0});
    m_sprBuff7Text = addCardText("busCardEff7_5.png", "F_CARD_T6", 29);
}

void CardEffects::showCatch(SpecialEvent event) {
    m_sprGuardCatch[event]->show();
    m_sprGuardCatch[event]->restart(animate(numbered("busCardCatchT{}.png", {1, 2, 1, 1, 2}), 0.1));
    m_sprGuardEff[event]->show();
    m_sprGuardEff[event]->restart(animate(numbered(Guards[event].frames, Guards[event].order), 0.1));
}

void CardEffects::hideCatch(SpecialEvent event) {
    m_sprGuardCatch[event]->hide();
    m_sprGuardEff[event]->hide();
}

// The caption's action is the clock of the whole effect: when it ends, its last step hides the
// catch and shows the thanks. Restarting the caption without that step would leave the catch on
// the screen.
void CardEffects::playGuardEffect(SpecialEvent event) {
    showCatch(event);
    Node& text = *m_sprGuardText[event];
    // The last run left the caption scaled to 0.8, and a run that was cut short may have left it
    // half visible, so both are reset.
    text.setOpacity(0);
    text.setScale(1);
    text.restart(sequence(delay(0.9), flash(sequence(scaleTo(0.2, 0.8), delay(0.5))), call([this, event] {
                              hideCatch(event);
                              scene().showPop(GAIN, 1);
                          })));
}

// Asking the captions is enough, since a caption outlasts its catch. A catch that a ring borrows
// through showCatch touches no caption and does not count here.
bool CardEffects::guardEffectPlaying() const {
    return std::ranges::any_of(m_sprGuardText, &Node::busy);
}

void CardEffects::playGift(int gift, Point anchor, Point at) {
    // Filled in two steps: the doubled braces survive the first, so a gift of 70 gives
    // busCardEff4_70_{}.png, which then takes 1 to 5.
    const FrameNames frames = numbered(fmt::format("busCardEff4_{}_{{}}.png", gift), 1, 5);
    // The first picture is set now because the animation waits 0.2 seconds, and the sprite may
    // still hold the number of an earlier gift.
    m_sprBuff4Num->setFrame(frames.front());
    m_sprBuff4Num->setAnchor(anchor);
    playAt(*m_sprBuff4Num, at, sequence(delay(0.2), flash(animate(frames, 0.2))));

    // A label has no frames to change, so the other languages wait 0.3 seconds in place of the
    // twinkle.
    const Action twinkle = isKorean() ? animate(numbered("busCardEff4_{}.png", {6, 6, 7}), 0.1) : delay(0.3);
    m_sprBuff4Text->restart(sequence(delay(1.2), flash(sequence(twinkle, delay(1.2)))));
}

// Display only: startBuff4 has already added the gift to the bars. Adding it here as well would
// count it twice.
void CardEffects::endBuff4(int gift) {
    const Rect mother = scene().m_sprMama->boundingBox();
    playGift(gift, TopRight, {mother.right() + 80, mother.top()});
    m_sprBuff4Mama->setFrame("busBuffMama1_1.png");
    playAt(*m_sprBuff4Mama, {mother.right() + 15, mother.top()}, flash(animate(numbered("busBuffMama1_{}.png", 1, 8), 0.2)));
}

// Unlike endBuff4, this adds the gift to both bars itself, so a caller must not. The number stands
// at the mother's left part, without the picture of her that endBuff4 plays.
void CardEffects::showMamaHpMp() {
    constexpr int Gift = 50;
    const Rect mother = scene().m_sprMama->boundingBox();
    playGift(Gift, TopLeft, {mother.x + 40, mother.top()});
    scene().staminaBarAdd(Gift);
    scene().mentalBarAdd(Gift);
}

// The wait of 1.5 seconds counts from the start of the buff, not from the end of the cut-in.
void CardEffects::playSaveBanner() {
    m_sprBuff6Banner->restart(sequence(delay(1.5), flash(animate(held("busCardEff6_{}.png", {{3, 2}, {4, 4}}), 0.2))));
}

// `index` is the place in m_vecRoom, which sellSucc takes, while the sprites go by room number.
// The customer's box is read after the sale, so this relies on sellSucc leaving the visitor and
// its sprite in place.
void CardEffects::saveSale(int index) {
    const Visitor& customer = *scene().m_vecRoom[index];
    const int room = customer.m_intRoomNum;
    scene().sellSucc(index);

    const Rect body = customer.m_sprChar->boundingBox();
    // buffStar is 0 once the ring has run out, so a late call gets the plain pictures. Only star 3
    // takes the busCardBuff66 series.
    const bool gold = scene().buffStar(CUSTOMER_SCHOOLGIRL) == 3;
    const FrameNames frames = numbered(gold ? "busCardBuff66_{}.png" : "busCardBuff6_{}.png", 1, 7);
    m_sprBuff6Save[room]->setFrame(frames.front());
    playAt(*m_sprBuff6Save[room], {body.x - 50, body.y}, flash(animate(frames, 0.1)));
    m_sprBuff6Eff[room]->setFrame("busCardEff6_1.png");
    playAt(*m_sprBuff6Eff[room], {body.x - 50, body.top() - 110},
           flash(sequence(animate(numbered("busCardEff6_{}.png", {1, 1, 2}), 0.1), delay(0.4))));
    // Star 1 is passed whatever the buff's star is: a higher one would pick the run that opens
    // with the cut-in's fanfare, which does not belong to a single sale.
    scene().startBuffSound(CUSTOMER_SCHOOLGIRL, SOUND_EFFECT, 1);
}

// `star` must be 1 to 3, as it picks the caption by frame number or by key.
void CardEffects::playMoneyRain(int star) {
    m_sprBuff7Coin->setFrame("busCardEff7_1.png");
    m_sprBuff7Coin->restart(flash(animate(numbered("busCardEff7_{}.png", {1, 2, 3, 4, 4}), 0.1)));

    // A caption still showing from an earlier start would otherwise stay visible through the wait
    // before the new one.
    m_sprBuff7Text->setOpacity(0);
    if (isKorean()) {
        const int plain = 4 + star;
        // Star 1 gives the frames 5, 5, 55 and star 3 gives 7, 7, 77: the plain caption twice,
        // then its variant.
        const FrameNames frames = numbered("busCardEff7_{}.png", {plain, plain, plain * 11});
        // Holds only because addCardText made a sprite under the same language test; in the other
        // branch it made a label.
        static_cast<Sprite&>(*m_sprBuff7Text).setFrame(frames.front());
        m_sprBuff7Text->restart(sequence(delay(1), fadeIn(0.4), animate(frames, 0.1), delay(1.8), fadeOut(0.1)));
    } else {
        constexpr const char* Keys[] = {"F_CARD_T6", "F_CARD_T61", "F_CARD_T62"};
        static_cast<Label&>(*m_sprBuff7Text).setText(lala::getString(Keys[star - 1]));
        m_sprBuff7Text->restart(sequence(delay(0.7), flash(delay(1.8))));
    }
}

void CardEffects::playSaleBonus(const Visitor& customer) {
    const int room = customer.m_intRoomNum;
    const Rect body = customer.m_sprChar->boundingBox();
    m_sprBuff7Sale[room]->setFrame("busCardBuff7_1.png");
    playAt(*m_sprBuff7Sale[room], {body.x - 25, body.y}, flash(animate(numbered("busCardBuff7_{}.png", 1, 8), 0.1)));
    m_sprBuff7Flash[room]->setFrame("busCardEff7_8.png");
    playAt(*m_sprBuff7Flash[room], {body.x - 25, body.top() - 140},
           flash(sequence(animate(numbered("busCardEff7_{}.png", {8, 9, 8, 9}), 0.2), delay(0.6))));
    // The streamer's row for SOUND_EFFECT fits any star, so the 1 here changes nothing.
    scene().startBuffSound(CUSTOMER_STREAMER, SOUND_EFFECT, 1);
}

} // namespace business
