/*
 * Builds the animated shows for an opened package or card pack from sprites with timed sequences.
 * Each sprite gets its whole sequence at once, and those that appear later begin with a delay
 * counted from the start of the show. Nothing else keeps them in step, so a changed duration in
 * one sequence usually means changing the delays of the others. The box opens first, then come the
 * rays and the gifts, or the card with its glow and text.
 */
#include "shop/storage/opening_shows.h"

#include "engine/engine.h"
#include "services/lala.h"
#include "ui/fonts.h"
#include "ui/localized.h"

#include <fmt/format.h>

namespace shop {
namespace {

constexpr double BoxOpenAt = 1.4; // Either box shakes for 1 s and opens in 0.4 s.

// [kind - 1][level - 2]: the two lines on a Korean card.
constexpr const char* KoreanCardText[CARD_KIND_COUNT][2][2] = {
    {{"계산 금액의 70%", "추가 지급한다."}, {"계산 금액의 100%", "추가 지급한다"}},
    {{"50% 확률로 25초간", "도둑 퇴치 버프"}, {"70% 확률로 30초간", "도둑 퇴치 버프"}},
    {{"50% 확률로 25초간", "먹튀 퇴치 버프"}, {"70% 확률로 30초간", "먹튀 퇴치 버프"}},
    {{"50% 확률로 즉시", "체력,정신력 +100"}, {"70% 확률로 즉시", "체력,정신력 +150"}},
    {{"50% 확률로 25초간", "단속 방어 버프"}, {"70% 확률로 30초간", "단속 방어 버프"}},
    {{"30% 확률로 20초간", "실패 -> 성공"}, {"50% 확률로 25초간", "실패 -> 성공"}},
    {{"30% 확률로 25초간", "전체 수익 50% 증가"}, {"50% 확률로 30초간", "전체 수익 80% 증가"}},
    {{"어묵 수익 +100", ""}, {"어묵 수익 +200", ""}},
    {{"튀김 수익 +100", ""}, {"튀김 수익 +200", ""}},
    {{"떡볶이 수익 +100", ""}, {"떡볶이 수익 +200", ""}},
};

// Opacity 0 keeps the sprite hidden through the delay that starts its sequence, until fadeIn.
SpritePtr addUnseen(Node& stage, const std::string& frame, Point at) {
    return stage.addSprite({.frame = frame, .at = at, .anchor = Centre, .opacity = 0});
}

// Five frames of 0.2 s and four of 0.1 s make 1.4 s, the value of BoxOpenAt; a change here has to
// be made there too.
Action shakeAndOpen(const std::string& box) {
    return sequence(animate(numbered(box + "{}.png", 1, 5), 0.2), animate(numbered(box + "Open{}.png", 1, 4), 0.1));
}

Action turnRays(int times) {
    return animate(numbered("kiRotation{}.png", 1, 3), 0.2, times);
}

// Gives one picture for each of the three places in playGiftShow, which has no position for a
// fourth. The list {1, 1, 2} shows the first picture twice.
FrameNames giftsOf(int packageKind) {
    switch (packageKind) {
    case IM_KIPACKAGE_1: return numbered("kiPGift1_{}.png", {1, 1, 2});
    case IM_KIPACKAGE_2: return numbered("kiPGift2_{}.png", {1, 1, 2});
    case IM_KIPACKAGE_3: return numbered("kiPGift3_{}.png", 1, 3);
    default: return numbered("kiPGift4_{}.png", 1, 3);
    }
}

std::array<LabelPtr, 2> addCardLabels(Node& stage, int kind, int level) {
    // kind must be 1 to CARD_KIND_COUNT and level 2 or 3, or the lookup leaves the table. Kind 3
    // at level 2 reads row [2][0].
    if (isKorean()) {
        const auto addLine = [&](int line, Point at) {
            return stage.addLabel({.text = KoreanCardText[kind - 1][level - 2][line],
                                   .koreanFont = FontDaum,
                                   .size = 30,
                                   .box = {410, 40},
                                   .align = Align::Left,
                                   .color = Black,
                                   .at = at,
                                   .opacity = 0});
        };
        return {addLine(0, {780, 283}), addLine(1, {780, 240})};
    }
    return {stage.addLabel({.text = lala::getString(fmt::format("F_NAME_L{}_CHAR{}", level, kind)),
                            .size = 30,
                            .box = {410, 96},
                            .outline = {2},
                            .lineSpacing = -6,
                            .at = {765, 324},
                            .opacity = 0}),
            stage.addLabel({.text = lala::getString(fmt::format("F_ABILITY_L{}_CHAR{}", level, kind)),
                            .size = 24,
                            .box = {390, 80},
                            .align = Align::Left,
                            .color = Black,
                            .lineSpacing = -8,
                            .at = {780, 235},
                            .opacity = 0})};
}

} // namespace

void playGiftShow(Node& stage, int packageKind, const std::function<void()>& onEnd) {
    // 1.4 + 1.3 = 2.7 s. By then the central rays have faded in for 0.1 s and turned for 2 x 3 x
    // 0.2 = 1.2 s, and they begin to fade out as the gifts' rays appear.
    constexpr double GiftsAt = BoxOpenAt + 1.3;
    constexpr Point Places[] = {{403, 540}, {960, 540}, {1526, 540}};

    stage.addSprite({.frame = "kiPBox1.png", .at = ScreenCentre, .anchor = Centre})
        ->run(sequence(shakeAndOpen("kiPBox"), fadeOut(0)));
    addUnseen(stage, "kiRotation1.png", ScreenCentre)->run(sequence(delay(BoxOpenAt), fadeIn(0.1), turnRays(2), fadeOut(0.4)));
    // The delay of 1.2 s matches the two turns above, so both sprites fade out together.
    addUnseen(stage, "kiRotation4.png", ScreenCentre)->run(sequence(delay(BoxOpenAt), fadeIn(0.1), delay(1.2), fadeOut(0.4)));

    const Action rays = sequence(delay(GiftsAt), fadeIn(0.1), scaleTo(0.4, 0.5), turnRays(4), fadeOut(0.4));
    for (const Point place : Places)
        addUnseen(stage, "kiRotation1.png", place)->run(rays);
    for (int i = 0; const std::string& gift : giftsOf(packageKind))
        addUnseen(stage, gift, Places[i++])->run(sequence(delay(GiftsAt + 0.5), fadeIn(0.1), delay(2.4), fadeOut(0.4)));
    // The end is timed by the length of the rays sequence, so a new step in it also moves the call
    // to onEnd.
    stage.run(after(rays.seconds(), onEnd));
}

void playCardShow(Node& stage, const Opening& opening, const std::function<void()>& onEnd) {
    // 1.4 + 1.8 = 3.2 s, the moment the card is revealed. Its own sequence gets there by a delay
    // of 1.9 s, a fade of 0.1, a wait of 0.4 and moves of 0.2 and 0.6.
    constexpr double RevealAt = BoxOpenAt + 1.8;
    constexpr float RevealScale = 0.8F;

    stage.addSprite({.frame = "kiCBox1.png", .at = {993, 540}, .anchor = Centre})
        ->run(sequence(shakeAndOpen("kiCBox"), delay(1), fadeOut(0.1)));

    const SpritePtr glow = addUnseen(stage, "kiRotation1.png", ScreenCentre);
    glow->setScale(RevealScale);
    // This sequence ends last, at about 6.96 s against 6.9 for the card and 6.5 for the labels, so
    // it is the one that calls onEnd.
    glow->run(sequence(delay(RevealAt + 0.2), fadeIn(0.1), scaleTo(0.4, 1),
                       animate(numbered("kiRotation{}.png", {1, 2, 3, 2, 1, 2, 3}), 0.19, 2), fadeOut(0.4), call(onEnd)));

    const SpritePtr card = addUnseen(stage, "kiCSecret1.png", {970, 779});
    // Runs seconds after this function has returned, so opening is copied, not referred to. The
    // plain pointer keeps the callback, which is part of the card's own sequence, from owning the
    // card.
    const auto reveal = [card = card.get(), opening] {
        card->setFrame(localFrame(fmt::format("kiCard{}_{}.png", opening.randCardKind, opening.randCardLevel)));
        card->setScale(RevealScale);
    };
    card->run(sequence(delay(BoxOpenAt + 0.5), fadeIn(0.1), delay(0.4), moveTo(0.2, {970, 832}),
                       together(moveTo(0.6, {970, 551}), animate(numbered("kiCSecret{}.png", 2, 3), 0.3)), call(reveal),
                       scaleTo(0.4, 1), delay(2.8), fadeOut(0.5)));

    for (const LabelPtr& label : addCardLabels(stage, opening.randCardKind, opening.randCardLevel))
        label->run(sequence(delay(RevealAt + 0.4), fadeIn(0.1), delay(2.6), fadeOut(0.2)));
}

} // namespace shop
