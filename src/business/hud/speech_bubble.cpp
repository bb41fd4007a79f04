/*
 * Shows one of the mother's lines: a voice, a bubble that slides in from the left, and a picture
 * or a text inside it. The Lines table decides all three, with the Desa value as its index.
 */
#include "business/hud/speech_bubble.h"

#include "business/one_shot.h"
#include "business/view_business_game.h"

namespace business {
namespace {

struct Line {
    const char* key;
    const char* koreanPicture; // null where Korean uses the text too
    int voice;
};

// In the order of Desa.
constexpr Line Lines[] = {
    {"F_DESA_STAMINA", "dbMamaHp0.png", sfx::NoStamina2},
    {"F_DESA_MENTAL", "dbMamaMp0.png", sfx::NoStamina1},
    {"F_DESA_FULLFOOD", "dbMamaFood0.png", sfx::Exhausted},
    {"F_DESA_NOFOOD", "dbMamaNoFood0.png", sfx::NoFood2},
    {"F_DESA_NOFOOD", "dbMamaNoFood0.png", sfx::NoFood1},
    {"F_DESA_NOFOOD", "dbMamaNoFood0.png", sfx::NoFood3},
    {"F_DESA_DAD", nullptr, sfx::CrackdownFail},
    {"F_DESA_THIEF", nullptr, sfx::CrackdownFail},
};

constexpr Size BubbleSize{361, 100};
constexpr Point BubbleAt{0, 877};
constexpr Size TextBox{311, 60};

} // namespace

void SpeechBubble::showDesa(Desa desa) {
    // There is no range check, so a new Desa value needs its entry at the same place in the table.
    const Line& line = Lines[static_cast<int>(desa)];
    playEffect(line.voice);

    // Bubble and content both run this fade, so they start to go after 1.4 seconds and are gone
    // together after 2.4.
    const Action fade = sequence(delay(1.4), fadeOut(1));
    // Starts one bubble's width to the left, at x -361, and slides to 0 within the first 0.4
    // seconds.
    const SpritePtr bubble = scene().addSprite({.frame = "dialogBox.png", .at = BubbleAt - Point{BubbleSize.width, 0}, .z = 19});
    runOnce(bubble, together(moveTo(0.4, BubbleAt), fade));

    const Point middle{BubbleSize.width / 2, BubbleSize.height / 2};
    // Korean without a picture falls through to the text, as do all other languages.
    if (isKorean() && line.koreanPicture)
        return bubble->addSprite({.frame = line.koreanPicture, .at = middle, .anchor = Centre})->run(fade);
    bubble
        ->addLabel({.text = lala::getString(line.key),
                    .koreanFont = Font37T,
                    .size = line.koreanPicture ? 25.f : 26.f,
                    .box = TextBox,
                    .outline = {2},
                    .lineSpacing = -8,
                    .at = middle,
                    .anchor = Centre})
        ->run(fade);
}

} // namespace business
