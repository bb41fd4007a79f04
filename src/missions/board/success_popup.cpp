/*
 * Settles the selected mission, shows what it has won in a popup, and then leads on to the
 * mission's end story. The state changes and the rewards are granted before anything is drawn, so
 * they do not wait for the OK button. The helpers turn one MissionReward into Prize values and
 * place them on the popup's frame, as pictures in Korean and as labels otherwise. The OK button
 * runs playEndStory, which takes the popup down.
 */
#include "missions/view_mama_mission.h"

#include <fmt/format.h>

namespace missions {
namespace {

constexpr int HappinessPerPlateNumber = 3; // The plate "MMSuccHappy5.png" reads 15.

// A reward on the popup: a blinking icon over a plate that names it.
struct Prize {
    const char* icon;
    std::string koreanPlate;
    std::string key;
};

// Steps count from 0 and the text keys from 1. Step 3 is 60 happiness, which gives the plate
// MMSuccHappy20.png and the key F_MM_ASK15_4.
Prize happinessPrize(int step) {
    return {"MMSuccIconHappy{}.png", fmt::format("MMSuccHappy{}.png", m_intMMHappy.at(step) / HappinessPerPlateNumber),
            fmt::format("F_MM_ASK15_{}", step + 1)};
}

Prize cardPrize(int kind) {
    constexpr const char* Icon = "MMSuccIconCard{}.png";
    if (kind == CUSTOMER_SCHOOLGIRL)
        return {Icon, "MMSuccTextCard6.png", "F_CHALL_LEVEL10"};
    // Both remaining card kinds share one Korean plate, but each has its own text key.
    return {Icon, "MMSuccTextCard10.png", kind == CUSTOMER_SINGER ? "F_CHALL_LEVEL8" : "F_CHALL_LEVEL9"};
}

void addPrize(Node& frame, const Prize& prize, float iconX, float plateX) {
    const FrameNames looks = numbered(prize.icon, 2, 1);
    frame.addSprite({.frame = looks.back(), .at = {iconX, 142}})->run(forever(animate(looks, 0.4)));
    const SpritePtr plate = frame.addSprite({.frame = "MMSuccTextBg.png", .at = {plateX, 97}});
    if (isKorean())
        plate->addSprite({.frame = prize.koreanPlate});
    else // No outline: black on black would only clog the letters.
        plate->addLabel({.text = lala::getString(prize.key), .size = 20, .box = {281, 63}, .color = Black});
}

void addHeadline(Node& frame) {
    if (isKorean()) {
        frame.addSprite({.frame = "newTextMMSucc1.png", .at = {322, 153}});
        return;
    }
    frame.addLabel({.text = lala::getString("F_MM_ASK12"),
                    .size = 56,
                    .box = {748, 85},
                    .outline = {2},
                    .lineSpacing = 2,
                    .at = {200, 431}});
    frame.addLabel(
        {.text = lala::getString("F_MM_ASK13"), .size = 30, .box = {504, 32}, .color = {255, 244, 46}, .at = {322, 354}});
    frame.addLabel({.text = lala::getString("F_MM_ASK14"), .size = 23, .box = {504, 32}, .at = {322, 300}});
}

} // namespace

void Resolution::drawPopupMMSucc() {
    ViewMamaMission& view = scene();
    view.m_intMMState = BoardSuccess;
    view.playEffect(sfx::Reward);
    // The mission is read from m_intMMSel here and again for the prizes below, so nothing in
    // between may change the selection.
    completeMission(*view.m_DataCommon, view.m_intMMSel);

    m_sprMMSucc = view.m_sprMMBoard->addSprite({.frame = "MMDark2.png"});
    const SpritePtr frame = m_sprMMSucc->addSprite({.frame = localFrame("MMSuccBg.png"), .at = {386, 326}});
    frame->run(moveTo(0.3, {386, 291}));
    addHeadline(*frame);
    addOkButton(*frame, {.captionSize = 28, .at = {467, -6}, .onPress = [this] { playEndStory(); }});

    const MissionReward& reward = MissionRewards.at(view.m_intMMSel);
    // Mission 7 wins a card and 60 happiness, so two prizes stand side by side. Mission 0 wins 15
    // happiness alone, placed between those two positions.
    if (reward.cardKind != 0) {
        addPrize(*frame, cardPrize(reward.cardKind), 367, 282);
        addPrize(*frame, happinessPrize(reward.happyStep), 656, 585);
    } else {
        addPrize(*frame, happinessPrize(reward.happyStep), 505, 434);
    }
}

void Resolution::playEndStory() {
    scene().playEffect(sfx::Select);
    m_sprMMSucc->removeFromParent();
    // startMMStory takes no arguments, so the kind has to be set before the call.
    scene().m_intMMStoryKind = EndStory;
    scene().startMMStory();
}

} // namespace missions
