/*
 * Plays the sorting game of the raid in rounds, each with one coloured box and a set of products
 * to drag. cdPlayRandom deals a round; a drop or the expiry of the box leads to closeBox, then
 * scoreBox, which moves the progress and either deals again or asks crackCheck for the verdict.
 * Meanwhile tickCrackdown runs the overall clock and the time the box stays open. Everything is a
 * child of m_sprCDBg, which outlives the game so that the closing scene can be played on it.
 */
#include "business/view_business_game.h"

#include <fmt/format.h>

namespace business {
namespace {

// A colour is an index into these letters, which pick the pictures of both box and product, so
// BoxColorCount must not exceed their number.
constexpr std::string_view ColorLetters = "GYPB";
constexpr DigitStrip TimerDigits{"res/New/crackDGTime1.png", {51, 78}};
constexpr int HurrySignalTicks = 100;
constexpr int HurryMusicTicks = 60;

// The number of the board's and of the marker's picture.
enum Mood { Safe, Uneasy, Desperate };

// Progress up to 2 is Desperate, 3 and 4 are Uneasy, 5 and more Safe. Progress 4 thus shows
// crackDGBg1.png, so reordering the enumerators would swap the pictures.
Mood moodAt(int progress) {
    return progress < 3 ? Desperate : progress < 5 ? Uneasy : Safe;
}

std::string boardFrame(int progress) {
    return fmt::format("crackDGBg{}.png", static_cast<int>(moodAt(progress)));
}

Point markerAt(int progress) {
    // Each step of progress lifts the marker by 28: at 5 it stands at 392 + 140 = 532.
    return {1779, 392 + 28 * progress};
}

FrameNames boxFrames(int color, const std::vector<int>& numbers) {
    // The doubled braces survive the first formatting as a single pair, which numbered then fills:
    // colour 0 gives "crackDGOpenG{}.png".
    return numbered(fmt::format("crackDGOpen{}{{}}.png", ColorLetters[color]), numbers);
}

const auto& planOf(const ViewBusinessGame& scene) {
    return eventPlan(scene.m_intStartRating).crackdown;
}

} // namespace

void CrackdownGame::crackOpen2() {
    playEffect(sfx::CrackdownStart);
    // It ends won or lost.
    for (const char* end : {"cdSucc", "cdFail"})
        sheets().hurryFrames(end);
    m_intCDStartNum2 = planOf(scene()).startProgress;
    m_intCDTimer = planOf(scene()).playTicks;
    // The frame goes by the starting progress, so the board opens in the mood that the plan sets.
    m_sprCDBg = scene().addSprite({.frame = boardFrame(m_intCDStartNum2), .z = 27});
    buildTimer();

    Sprite* const ready = m_sprCDBg->addSprite({.frame = "crackDReadyText0.png", .at = {457, 814}, .anchor = TopLeft}).get();
    ready->run(sequence(animate(numbered("crackDReadyText{}.png", 0, 1), 0.6), call([this, ready] {
                            ready->removeFromParent();
                            crackPlayInit();
                        })));
}

void CrackdownGame::buildTimer() {
    const auto addDigit = [this](int x, Point anchor) {
        return m_sprCDBg->addDigits({.text = "0", .strip = TimerDigits, .at = {x, 1069}, .anchor = anchor});
    };
    // The tens of minutes stay at 0, so this digit isn't kept for updating.
    addDigit(845, TopLeft);
    m_lbCDMin = addDigit(900, TopLeft);
    m_sprCDBg->addSprite({.frame = "crackDGTime0.png", .at = {933, 1069}, .anchor = TopLeft});
    m_lbCDSecZero = addDigit(974, TopLeft);
    // Anchored on the right, so a second digit grows to the left over the place of the separate
    // zero, which drawCDTimer then hides.
    m_lbCDSec = addDigit(1070, TopRight);
    drawCDTimer();
}

// Ticks are shown as if they were seconds, which makes the clock race.
void CrackdownGame::drawCDTimer() {
    // 125 ticks read as 02:05, with the extra zero visible because 5 is below 10.
    m_lbCDMin->setNumber(m_intCDTimer / 60);
    m_lbCDSecZero->setVisible(m_intCDTimer % 60 < 10);
    m_lbCDSec->setNumber(m_intCDTimer % 60);
    // The clock falls by one per tick, so each equality is met once and its sound starts once.
    if (m_intCDTimer == HurrySignalTicks)
        playEffect(sfx::CrackdownHurry);
    if (m_intCDTimer == HurryMusicTicks)
        scene().playMusic(bgm::CrackdownHurry);
}

void CrackdownGame::crackPlayInit() {
    m_intCrackState = CrackState::Playing;
    m_sprCDBg->addSprite({.frame = "crackDGBar.png", .at = {1769, 364}});
    m_sprCDLamp = m_sprCDBg->addSprite({.frame = "crackDGLightR0.png", .at = {1716, 632}});
    m_sprCDMama = m_sprCDBg->addSprite({.frame = "crackDGMama1.png", .at = markerAt(m_intCDStartNum2)});
    m_sprCDPolice = m_sprCDBg->addSprite({.frame = "crackDGPol0.png", .at = {1743, 255}});
    cdPlayRandom();
}

// Resets what the last round left behind before anything is dealt. The box is created first
// because positionCdPlay needs its size to place it, and the products come after it so that they
// are drawn above.
void CrackdownGame::cdPlayRandom() {
    playEffect(sfx::CrackdownOpen);
    m_intCDColor = randomInt(0, BoxColorCount - 1);
    m_intCDDealt = true;
    m_intCDBoxState = BoxState::Open;
    m_intCDOpenTick = 0;
    m_intCDResult = BoxResult::None;
    m_intCDPick.reset();

    const FrameNames opening = boxFrames(m_intCDColor, {0, 1, 2, 2});
    m_sprCDBox = m_sprCDBg->addSprite({.frame = opening.front()});
    m_sprCDBox->run(animate(opening, 0.1));
    const CrackdownDeal deal = scene().tutorialPending() ? dealInRows() : positionCdPlay(m_sprCDBox->size(), randomInt);
    m_sprCDBox->setPosition(deal.box);
    for (int product = 0; product < ProductCount; ++product)
        m_sprCDProduct[product] =
            m_sprCDBg->addSprite({.frame = fmt::format("cdProduct{}{}.png", ColorLetters[productColor(product)], randomInt(0, 3)),
                                  .at = deal.products[product]});
}

void CrackdownGame::tickCrackdown() {
    if (!crackdownPlaying())
        return;
    // The tick that lowers the clock to 0 still draws it; the verdict falls on the following one.
    if (m_intCDTimer == 0)
        return crackCheck();
    --m_intCDTimer;
    drawCDTimer();
    // The count is compared before it is raised: with niceTicks at 20, twenty ticks pass and the
    // twenty-first closes the box as a miss.
    if (m_intCDBoxState == BoxState::Open && m_intCDOpenTick++ >= planOf(scene()).niceTicks) {
        m_intCDResult = BoxResult::Miss;
        closeBox();
    }
}

// Progress alone decides, so a clock that runs out below the goal is a loss however close it came.
void CrackdownGame::crackCheck() {
    if (m_intCDStartNum2 >= planOf(scene()).goal)
        scene().crackSucc();
    else
        scene().crackFail();
}

void CrackdownGame::pickProduct(Point point) {
    if (!takesTouches() || !m_intCDDealt)
        return;
    // Goes from the last product to the first, since later ones are drawn on top and should be
    // picked first where they overlap.
    for (int product = ProductCount - 1; product >= 0; --product) {
        Sprite& sprite = *m_sprCDProduct[product];
        if (!sprite.inScene() || !sprite.hit(point))
            continue;
        m_intCDPick = product;
        sprite.setScale(1.2);
        sprite.setZ(1);
        return playEffect(sfx::CrackdownPick);
    }
}

void CrackdownGame::dragProduct(Point delta) {
    if (takesTouches() && m_intCDPick)
        m_sprCDProduct[*m_intCDPick]->setPosition(m_sprCDProduct[*m_intCDPick]->position() + delta);
}

void CrackdownGame::dropProduct() {
    // The pick is cleared before the checks, so a release that comes when touches are no longer
    // taken doesn't leave a product held.
    const auto pick = std::exchange(m_intCDPick, std::nullopt);
    if (!takesTouches() || !pick)
        return;
    Sprite& product = *m_sprCDProduct[*pick];
    // Measured before the scale goes back to 1, so the product counts at its enlarged size of 1.2,
    // which makes the box easier to hit.
    const bool inBox = product.boundingBox().overlaps(m_sprCDBox->boundingBox());
    product.setScale(1);

    // Letting go outside the box is a miss too and uses up the round, as closeBox runs in every
    // case below.
    if (!inBox) {
        m_intCDResult = BoxResult::Miss;
    } else if (productColor(*pick) != m_intCDColor) {
        m_intCDResult = BoxResult::Miss;
        playEffect(sfx::CrackdownFail);
    } else if (const BoxResult timing = judgeDrop(m_intCDOpenTick, planOf(scene()).perfectTicks, planOf(scene()).niceTicks);
               timing != BoxResult::None) {
        m_intCDResult = timing;
        playEffect(sfx::CrackdownDrop);
    }
    if (inBox)
        product.removeFromParent();
    closeBox();
}

void CrackdownGame::closeBox() {
    // Leaving Open keeps tickCrackdown from timing out the same box a second time while it closes.
    m_intCDBoxState = BoxState::Closing;
    m_intCDOpenTick = 0;
    m_sprCDBox->restart(sequence(animate(boxFrames(m_intCDColor, {3, 4, 5, 6}), 0.1), call([this] { scoreBox(); })));
}

void CrackdownGame::scoreBox() {
    // With this off pickProduct ignores touches until cdPlayRandom has dealt new products.
    m_intCDDealt = false;
    m_intCDPick.reset();
    m_sprCDBox->removeFromParent();
    for (const SpritePtr& product : m_sprCDProduct)
        product->removeFromParent();
    m_intCDStartNum2 += progressFor(m_intCDResult);
    cdMamaPositon();

    const char* frame = m_intCDResult == BoxResult::Perfect ? "crackDGPerfect.png"
                        : m_intCDResult == BoxResult::Nice  ? "crackDGNice.png"
                                                            : "crackDGMiss.png";
    // The box has left the scene but is still held, so its position can place the sign 190 above
    // it.
    Sprite* const sign = m_sprCDBg->addSprite({.frame = frame, .at = m_sprCDBox->position() + Point{0, 190}}).get();
    sign->run(sequence(together(moveBy(0.3, {0, 20}), fadeOut(0.4)), call([this, sign] {
                           sign->removeFromParent();
                           // Progress that falls below 1 ends the game at once, without waiting
                           // for the clock.
                           if (m_intCDStartNum2 >= planOf(scene()).goal || m_intCDStartNum2 < 1)
                               crackCheck();
                           else
                               cdPlayRandom();
                       })));
}

void CrackdownGame::cdMamaPositon() {
    const Mood mood = moodAt(m_intCDStartNum2);
    m_sprCDBg->setFrame(boardFrame(m_intCDStartNum2));
    m_sprCDMama->setFrame(fmt::format("crackDGMama{}.png", static_cast<int>(mood)));
    m_sprCDMama->setPosition(markerAt(m_intCDStartNum2));
    // The lamp is green only when Safe; Uneasy and Desperate share the red frames.
    m_sprCDLamp->restart(
        animate(numbered(mood == Safe ? "crackDGLightG{}.png" : "crackDGLightR{}.png", {0, 1, 2, 1, 2, 1, 2, 2, 0}), 0.1));
    m_sprCDPolice->restart(animate(numbered("crackDGPol{}.png", {0, 0, 0, 1, 2, 3, 0}), 0.1));
}

// Called before either closing scene and again by removeBoard. The state goes to Idle first, then
// the children go, while the board itself stays in the scene.
Sprite& CrackdownGame::clearBoard() {
    m_intCrackState = CrackState::Idle;
    m_sprCDBg->removeAllChildren();
    return *m_sprCDBg;
}

void CrackdownGame::removeBoard() {
    clearBoard().removeFromParent();
}

} // namespace business
