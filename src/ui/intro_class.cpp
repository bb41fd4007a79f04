/*
 * Plays the story as numbered steps over three picture layers and one text label. introStart loads
 * the sheets and, after a short wait, startNumber1 builds the stage and begins step 0. showIntro1
 * dresses the layers for a step, and one layer's action ends by calling the following step. The
 * last step and the skip press both lead to endIntro, which removes the stage, unloads the sheets
 * and reports back. Layers keep their look between steps, so a step can build on what an earlier
 * one left behind.
 */
#include "ui/intro_class.h"

#include "core/data_common.h"
#include "services/lala.h"
#include "ui/localized.h"

#include <fmt/format.h>

namespace {

constexpr std::array SheetNames{"1",   "1_1", "1_2", "1_3", "1_4", "2_1", "2_2", "2_3", "2_4", "2_5", "2_6", "3_1",
                                "3_2", "3_4", "4_1", "5_1", "6_1", "6_2", "6_3", "6_4", "7_1", "7_2", "8_1", "8_2"};
constexpr int FrontZ = 100;
constexpr double SkipHiddenSeconds = 5;
// The captions keep this far clear of the skip button on either side, so that they stay centred.
constexpr float CaptionGap = 20;

std::string sheetPath(const char* name) {
    return fmt::format("res/New/intro/intro{}.plist", name);
}

// A caption's life: it waits, comes, stays for as long as `stay` lasts, and goes.
Action caption(double wait, Action stay, double fadeOutSeconds = 0.2) {
    // With caption(2, delay(1.4), 0.1) the text starts to appear at 2 s, is full at 2.1 s, begins
    // to fade at 3.5 s and is gone at 3.6 s.
    return sequence(delay(wait), fadeIn(0.1), std::move(stay), fadeOut(fadeOutSeconds));
}

} // namespace

// What one layer shows during one step.
struct IntroClass::Shot {
    const char* frame;
    Point at = ScreenCentre;
    Point anchor = Centre;
    // Zero suits an action that opens with a fade-in; a shot that has to be visible from its first
    // moment passes Opaque.
    int opacity = 0;
    float scale = 1;
    Action action;
};

IntroClass* IntroClass::getInstance() {
    static IntroClass instance;
    return &instance;
}

void IntroClass::reset() {
    *getInstance() = {};
}

void IntroClass::introStart(Node& parent, std::function<void(int)> onEnd) {
    m_callbackIntroEnd = std::move(onEnd);
    for (const char* name : SheetNames)
        sheets().load(sheetPath(name));
    // The lambda holds `parent` by reference, so the node must outlive this wait.
    parent.run(after(0.02, [this, &parent] { startNumber1(parent); }));
}

void IntroClass::startNumber1(Node& parent) {
    m_sprIntroBg = parent.addSprite({.frame = "MMDark2.png", .z = FrontZ});
    for (SpritePtr* layer : {&m_sprIntroPic1, &m_sprIntroPic2, &m_sprIntroPic3})
        *layer = m_sprIntroBg->addSprite({.frame = "inBg1.png", .visible = false});
    m_sprSkip = m_sprIntroBg->addSprite(
        {.frame = "res/New/skipNor.png", .at = {1920, 0}, .anchor = BottomRight, .z = FrontZ, .visible = false});
    m_fltCaptionLeft = m_sprSkip->size().width + CaptionGap;
    // The margin is taken off both sides. A skip button 180 wide gives a left edge of 200 and a
    // box 400 narrower than the screen.
    m_lbIntroText = m_sprIntroBg->addLabel({.size = 60,
                                            .box = {ScreenSize.width - 2 * m_fltCaptionLeft, 80},
                                            .outline = {5},
                                            .at = {m_fltCaptionLeft, 30},
                                            .z = FrontZ,
                                            .opacity = 0});

    m_sprSkip->run(after(SkipHiddenSeconds, [this] { m_sprSkip->show(); }));
    // The press is only prepared here, for use on the skip button. It takes 0.2 + 0.1 + 0.2 = 0.5
    // s before it ends the intro.
    m_actSkipPress = sequence(scaleTo(0.2, 1.1f), delay(0.1), scaleTo(0.2, 1), call([this] { endIntro(); }));
    showIntro1(0);
}

// The script. In each step one layer's action leads to the next.
void IntroClass::showIntro1(int step) {
    Sprite& back = *m_sprIntroPic1;
    Sprite& middle = *m_sprIntroPic2;
    Sprite& front = *m_sprIntroPic3;
    // In steps 0 to 9 exactly one action carries this call. Giving it to two layers would start
    // the following step twice.
    const Action next = call([this, step] { showIntro1(step + 1); });
    // Step 4 does not touch the back layer and step 5 adds to it with run, so whatever is still
    // running on it is stopped here.
    back.stopActions();

    // clang-format off
    switch (step) {
    case 0: // The town at night, and one lit window.
        // The picture starts at double size, moves in close and then shrinks to the full view. The
        // step lasts 2 + 5 + 4 + 1.6 = 12.6 s, so the skip button appears during it.
        show(back, {.frame = "inBg1.png", .at = {-1920, 0}, .anchor = BottomLeft, .scale = 2,
            .action = sequence(fadeIn(2), moveTo(5, {-838, -976}), together(scaleTo(4, 1), moveTo(4, {0, 0})), fadeOut(1.6), next)});
        break;
    case 1: // The bills pile up.
        playLater(2, sfx::Intro1);
        // The repeated 4 holds the last picture. The step takes 1 + 1 + 1.4 + 0.8 = 4.2 s, longer
        // than its caption, because the next step takes over the caption's layer.
        show(back, {.frame = "intro1_1.png", .at = {0, 0}, .anchor = BottomLeft,
            .action = sequence(fadeIn(1), delay(1), animate(numbered("intro1_{}.png", {2, 3, 4, 4, 4, 4, 4}), 0.2), fadeOut(0.8), next)});
        showCaption(middle, {.frame = "introT1_1.png", .at = {960, 66}, .action = caption(2, delay(1.4), 0.1)},
            1, caption(2, delay(1.4), 0.1));
        break;
    case 2: // The money box is empty; something falls off the cupboard.
        show(back, {.frame = "intro2_1.png", .at = {960, 600},
            .action = sequence(fadeIn(0.2), moveTo(0.8, {960, 564}), delay(2.2), fadeOut(0.2))});
        // The wait of 3.2 s equals the back layer's 0.2 + 0.8 + 2.2 s, so one picture fades in
        // while the other fades out. Change both timings together.
        show(front, {.frame = "intro2_2.png",
            .action = sequence(delay(3.2), fadeIn(0.2), animate(numbered("intro2_{}.png", {2, 3, 4, 5, 6, 6, 6, 7, 7, 7}), 0.2),
                               fadeOut(0.8), next)});
        showCaption(middle, {.frame = "introT2_1.png", .at = {960, 66}, .action = caption(0.7, animate(numbered("introT2_{}.png", 1, 2), 1))},
            2, caption(0.7, delay(2)));
        break;
    case 3: // The recipe book.
        // This backdrop gets no fade-out: it stays behind the middle layer through step 4 until
        // step 5 fades it.
        show(back, {.frame = "intro3_10.png", .opacity = Opaque, .action = fadeIn(0.05)});
        show(middle, {.frame = "intro3_1.png", .at = {960, 551},
            .action = sequence(fadeIn(0.4), animate(numbered("intro3_{}.png", {2, 3, 2, 3, 1}), 0.2), scaleTo(0.2, 1.2f),
                               scaleTo(0.2, 1.1f), scaleTo(0.2, 1), scaleTo(0.2, 1.1f), scaleTo(0.2, 1.2f), delay(0.8), next)});
        break;
    case 4: // Mom remembers.
        show(middle, {.frame = "intro3_4.png", .opacity = Opaque, .action = sequence(fadeIn(0.1), delay(4), fadeOut(0.6), next)});
        // The two forms of a caption last equally long: three frames of 1 s here, one delay of 3 s
        // for the text.
        showCaption(front, {.frame = "intro3_5.png", .at = {960, 63}, .action = caption(0.6, animate(numbered("intro3_{}.png", {5, 6, 6}), 1))},
            3, caption(0.6, delay(3)));
        break;
    case 5: // The rusty cart.
        DataCommon::getInstance()->playEff1(sfx::Intro2);
        // There is no show here, since the backdrop from step 3 is still in place with its frame
        // and position.
        back.run(sequence(fadeIn(0.1), fadeOut(4.1)));
        show(middle, {.frame = "intro4_1.png", .action = sequence(fadeIn(0.7), delay(4), fadeOut(0.1), next)});
        showCaption(front, {.frame = "intro4_2.png", .at = {960, 63}, .action = caption(0.7, animate(numbered("intro4_{}.png", {2, 2, 3}), 1))},
            4, caption(0.7, delay(3)));
        break;
    case 6: // The children sleep.
        show(back, {.frame = "intro5_1.png", .action = sequence(fadeIn(1.6), delay(2), fadeOut(0.6), next)});
        showCaption(middle, {.frame = "intro5_2.png", .at = {960, 63}, .action = caption(0.7, animate(numbered("intro5_{}.png", {2, 2, 3}), 1))},
            5, caption(0.7, delay(3)));
        break;
    case 7: // She cooks through the night.
        show(back, {.frame = "intro6_1.png",
            .action = sequence(fadeIn(1), delay(3), animate(numbered("intro6_{}.png", 2, 4), 0.2), fadeOut(0.6), next)});
        showCaption(middle, {.frame = "intro6_5.png", .at = {960, 63}, .action = caption(1, animate(numbered("intro6_{}.png", {5, 6, 6}), 1))},
            6, caption(1, delay(3)));
        break;
    case 8: // Two panels: the headband, and the cart made new.
        playLater(2, sfx::Intro3);
        // The panels are timed to each other. The second is fully visible at 3 + 1.5 = 4.5 s, just
        // when the first starts its frames, and both begin to drift apart at 7.3 s and are gone at
        // 8.8 s.
        show(back, {.frame = "intro7_2.png",
            .action = sequence(fadeIn(0.4), scaleTo(0.2, 1.1f), scaleTo(0.2, 1), moveTo(1.8, {646, 540}), delay(1.9),
                               animate(numbered("intro7_{}.png", 3, 6), 0.2), delay(2),
                               together(moveTo(1.5, {454, 41}), fadeOut(1.5)), next)});
        show(middle, {.frame = "intro7_1.png", .at = {1287, 540},
            .action = sequence(delay(3), fadeIn(1.5), delay(2.8), together(moveTo(1.5, {1493, 1054}), fadeOut(1.5)))});
        break;
    case 9: // Out into the street at dawn.
        show(back, {.frame = "intro8_1.png", .action = sequence(fadeIn(1.5), delay(2), fadeOut(1))});
        // The wait of 3.5 s matches the 1.5 + 2 s before the back layer starts to fade, which
        // makes the two streets overlap.
        show(middle, {.frame = "intro8_2.png", .action = sequence(delay(3.5), fadeIn(1.5), delay(1), fadeOut(1), next)});
        break;
    case 10: // From the open stall up to the morning sky.
        playLater(5, sfx::Intro4);
        show(back, {.frame = "intro8_3.png", .at = {0, 0}, .anchor = BottomLeft,
            .action = sequence(fadeIn(1), delay(1), moveTo(4, {0, -813}), delay(4), call([this] { endIntro(); }))});
        // The label moves up to the height of the picture caption. It need not move back, as the
        // stage is discarded after this step.
        m_lbIntroText->setPosition({m_fltCaptionLeft, 655});
        // The text's fade-in of 1.3 s covers the picture's 0.1 s fade and 1.2 s of frames. Both
        // forms are gone at 9.7 s, before the step ends at 10 s.
        showCaption(middle, {.frame = "intro8_4.png", .at = {960, 655},
            .action = caption(6.2, sequence(animate(numbered("intro8_{}.png", 4, 9), 0.2), delay(2)))},
            7, sequence(delay(6.2), fadeIn(1.3), delay(2), fadeOut(0.2)));
        break;
    }
    // clang-format on
}

void IntroClass::show(Sprite& layer, const Shot& shot) {
    // Every property is set anew because the step before may have left the layer moved, faded or
    // scaled; step 3, for one, leaves the middle layer at 1.2.
    layer.setFrame(shot.frame);
    layer.setPosition(shot.at);
    layer.setAnchor(shot.anchor);
    layer.setOpacity(shot.opacity);
    layer.setScale(shot.scale);
    layer.show();
    layer.restart(shot.action);
}

void IntroClass::showCaption(Sprite& layer, const Shot& shot, int text, const Action& textAction) {
    if (isKorean())
        return show(layer, shot);
    // An earlier picture on this layer would otherwise stay under the text. The layer's next show
    // makes it visible again.
    layer.hide();
    m_lbIntroText->setText(lala::getString(fmt::format("INTRO_DESA1_{}", text)));
    // The text has to start out transparent, since its action begins with a wait.
    m_lbIntroText->setOpacity(0);
    m_lbIntroText->restart(textAction);
}

void IntroClass::playLater(double seconds, int effect) {
    // The timer runs on the background because the steps stop and restart the actions of the
    // layers.
    m_sprIntroBg->run(after(seconds, [effect] { DataCommon::getInstance()->playEff1(effect); }));
}

void IntroClass::endIntro() {
    // No stage means that the play has not begun or has already ended. A skip press and the last
    // step can therefore not both report the end.
    if (!m_sprIntroBg)
        return;
    m_sprIntroBg->removeFromParent();
    m_sprIntroBg = m_sprIntroPic1 = m_sprIntroPic2 = m_sprIntroPic3 = m_sprSkip = nullptr;
    m_lbIntroText = nullptr;
    for (const char* name : SheetNames)
        sheets().unload(sheetPath(name));
    // The member is emptied before the call, so a callback that starts the intro again can store a
    // new one without losing it here.
    if (const auto callback = std::exchange(m_callbackIntroEnd, nullptr))
        callback(1);
}
