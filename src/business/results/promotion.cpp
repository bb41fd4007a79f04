/*
 * Plays the scenes between the closed results and the hub. showGradeUp runs for a fixed time and
 * then calls goHome, which closeDay calls directly if there is no reward. goHome either leaves at
 * once or, if the hell gate has just opened, goes through startGOverView and showHellGate, where
 * the OK button leaves. The rewards are already booked and saved by then, so these methods only
 * present them.
 */
#include "business/view_business_game.h"

#include <fmt/format.h>

namespace business {
namespace {

constexpr int Z = 27;
constexpr DigitStrip RewardDigits{"res/New/up3GOverNum2.png", {41, 58}, '+'};

// Ordinary, hell and chaos grades each run from D to S.
char gradeLetter(int grade) {
    // Counts from D in rounds of five: Hell B is seven above the ordinary D, and 7 % 5 = 2 picks
    // B. E lies below the start and must not be passed; a rise cannot end there.
    return "DCBAS"[(grade - RATING_INT_D) % 5];
}

LabelSpec hellText(const char* key, Size box, Point at) {
    return {.text = lala::getString(key), .koreanFont = Font1, .size = byLanguage(40.f, 38), .box = box, .at = at};
}

} // namespace

void Promotion::showGradeUp(const GradeReward& reward) {
    const int grade = mom().returnRaiting();
    playEffect(sfx::GradeView);
    scene().loadSheets({"res/New/up3/up3Gover2.plist"});

    Sprite* const popup = scene().addSprite({.frame = "gFadeBg.png", .z = Z}).get();
    popup->addSprite({.frame = "up3GOverUPBg.png", .at = {525, 243}});
    popup->addSprite({.frame = fmt::format("up3GOverGrade{}.png", gradeLetter(grade)), .at = {960, 592}, .anchor = Centre})
        ->run(revealFigure(1));
    // Chaos is tested first, because its grades also lie above Hell D.
    if (grade >= RATING_CHAOS_D) {
        popup->addSprite({.frame = localFrame("up3GOverUPChaosText.png"), .at = {797, 687}});
    } else if (grade >= RATING_HELL_D) {
        popup->addSprite({.frame = localFrame("up3GOverUPHellText.png"), .at = {797, 687}});
        popup->addSprite({.frame = "f_up3GOverUPTitle.png", .at = {775, 386}});
    }

    popup->addSprite({.frame = "up3GOverGradeGold.png", .at = {613, 232}});
    if (reward.courage > 0)
        popup->addSprite({.frame = "up3GOverGradeBrave.png", .at = {1078, grade == RATING_HELL_D ? 233 : 227}});
    else
        popup->addSprite({.frame = "up3GOverGradeHappy.png", .at = {1079, 240}});
    // One of courage and happiness is zero in a reward, so their sum is the one that was given. A
    // rise to B shows +1500 and +1.
    for (const auto& [x, amount] : {std::pair{892, reward.money}, {1248, reward.courage + reward.happiness}})
        popup
            ->addDigits(
                {.text = fmt::format("+{}", amount), .strip = RewardDigits, .at = {x, 292}, .anchor = Centre, .opacity = 0})
            ->run(revealFigure(0.5));

    // Moves on by itself after 4.1 seconds. The popup is taken away before goHome, which may put
    // the hell gate in its place.
    popup->run(after(4.1, [this, popup] {
        popup->removeFromParent();
        goHome();
    }));
}

void Promotion::goHome() {
    // The state is set elsewhere and lasts for one showing, since startGOverView resets it.
    if (mom().m_intHellGate == HELL_GATE_JUST_OPENED)
        startGOverView();
    else
        scene().exitBusinness();
}

void Promotion::startGOverView() {
    playEffect(sfx::HellGateView);
    // Reset at the start of the scene, so that a further goHome would leave directly.
    mom().m_intHellGate = HELL_GATE_CLOSED;
    scene().loadSheets({"res/New/up3/up3Gover3.plist"});

    Sprite* const dark = scene().addSprite({.frame = "MMDark2.png", .z = Z}).get();
    dark->addSprite({.frame = "up3GOverHellGet1.png", .at = {960, 568}, .anchor = Centre, .opacity = 0, .scale = 0.5})
        ->run(sequence(fadeIn(0.3), scaleTo(0.4, 1)));
    Label* const message = dark->addLabel(hellText("UP3_BUSS_GOVER_MSG1", {852, 114}, {534, 108})).get();
    message->setOpacity(0);
    // The text is changed while the label is transparent, 2.7 seconds in, so the player sees one
    // message fade into the next. The second takes 1 second to appear and stays for 1.5, which
    // brings the gate after 5.2 seconds in all.
    message->run(sequence(delay(0.4), fadeIn(1), delay(1), fadeOut(0.3),
                          call([message] { message->setText(lala::getString("UP3_BUSS_GOVER_MSG2")); }), fadeIn(1),
                          after(1.5, [this, dark] {
                              dark->removeFromParent();
                              showHellGate();
                          })));
}

void Promotion::showHellGate() {
    // Picks a sound by an offset from Rank1, so the sounds meant here must follow it directly in
    // the enumeration.
    playEffect(sfx::Rank1 + randomInt(0, 2));
    const SpritePtr gate = scene().addSprite({.frame = "up3GOverHellBg1.png", .z = Z});
    gate->addSprite({.frame = "up3GOverHellNor1.png", .at = {763, 422}})
        ->run(animate(numbered("up3GOverHellNor{}.png", {1, 2, 1}), 0.2));
    gate->addLabel(hellText("UP3_BUSS_GOVER_TITLE", {290, 86}, {818, 972}));

    const auto leave = [this] {
        playEffect(sfx::Select);
        scene().exitBusinness();
    };
    // Hidden until the text's animation below has finished, so the scene cannot be left before the
    // text has been shown.
    Menu* const ok = gate->addMenu({.normal = "up3GOverHellOk2.png",
                                    .pressed = "up3GOverHellOk1.png",
                                    .at = {869, 23},
                                    .visible = false,
                                    .onPress = leave})
                         .get();
    // The button changes its image when pressed, so both images need the caption.
    for (const SpritePtr& image : {ok->normalImage(), ok->pressedImage()})
        image->addLabel({.text = lala::getString("POPUP_OK"), .koreanFont = Font1, .size = 38, .box = {182, 77}, .outline = {2}});
    gate->addSprite({.frame = "up3GOverHellText1.png", .at = {524, 207}})
        ->run(sequence(animate(numbered("up3GOverHellText{}.png", 1, 2), 2), call([ok] { ok->show(); })));
}

} // namespace business
