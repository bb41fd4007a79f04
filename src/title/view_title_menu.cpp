/*
 * Builds the title menu and guards its first touch. Entering the scene loads the sheets, places
 * the animated pictures, then prepares the login parts and the message popup. The touch text loops
 * until it is hit; its press animation then leads into callbackLoginAll, with m_intTitleState
 * deciding whether a touch counts.
 */
#include "title/view_title_menu.h"

#include "ui/gsprite_view.h"

#include <fmt/format.h>

namespace title {
namespace {

constexpr int BannerSheets = 10;
constexpr int BannerIdleRounds = 30;

Action twinkle() {
    // Repeated numbers hold a frame longer. The 40 entries at 0.1 s make a loop of 4 s: one pulse
    // up to frame 5, then a smaller one up to frame 4.
    return forever(animate(numbered("titleMStar{}.png", {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1,
                                                         1, 1, 1, 2, 2, 3, 3, 4, 4, 4, 4, 3, 3, 2, 2, 1, 1, 1, 1, 1}),
                           0.1));
}

Action bannerFrames(std::initializer_list<const char*> names, double secondsPerFrame) {
    FrameNames frames;
    for (const char* name : names)
        frames.push_back(fmt::format("titleMBan{}.png", name));
    return animate(frames, secondsPerFrame);
}

// The cart rolls in, the stall opens, and Mom waves for a good while before it all starts over.
Action bannerShow() {
    const Action entrance = bannerFrames(
        {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "10_1", "11", "12", "12_1", "13", "13_1", "14", "15", "16"}, 0.2);
    const Action rest = bannerFrames({"17"}, 0.5);
    const Action idle = sequence(bannerFrames({"17_1", "17_2", "17_1", "17", "17", "16", "15", "14", "15", "16"}, 0.2), rest);
    // The idle part plays 1 + 30 = 31 times. Each pass is ten frames of 0.2 s plus the 0.5 s rest,
    // 2.5 s in all, so the entrance returns after about 77.5 s of idling.
    return forever(sequence(entrance, rest, repeat(idle, 1 + BannerIdleRounds)));
}

} // namespace

void ViewTitleMenu::onEnter() {
    m_DataCommon->m_gspriteView->commonFile2();
    createFile();
    initDraw();
    playMusic(bgm::TitleMenu);
}

void ViewTitleMenu::createFile() {
    loadSheets({"res/New/titlemenu/tmBg.plist", "res/New/titlemenu/tmStar.plist", "res/New/titlemenu/tmLoginMenu.plist"});
    loadSheets(numbered("res/New/titlemenu/tmBan{}.plist", 1, BannerSheets));
    loadSheets({"res/firstRes/title/local1.plist"});
}

void ViewTitleMenu::initDraw() {
    addSprite({.frame = "titleMBg.png"});
    addSprite({.frame = "titleMStar1.png", .at = {131, 1080}, .anchor = TopLeft})->run(twinkle());
    addSprite({.frame = "titleMBan1.png"})->run(bannerShow());
    addSprite({.frame = byLanguage("titleMText.png", "f_titleMText0.png"), .at = {1109, 917}, .anchor = TopLeft});
    m_sprTouchText = addSprite({.frame = "f_titleMTouchT1.png", .at = {572, 244}, .anchor = TopLeft});
    showTouchText();

    drawBackLoginMenu();
    drawSignForm();
    buildMessagePopup();
}

void ViewTitleMenu::showTouchText() {
    m_intTitleState = State::TouchToStart;
    m_sprTouchText->show();
    m_sprTouchText->restart(forever(animate({"f_titleMTouchT1.png", "f_titleMTouchT3.png"}, 0.5)));
}

void ViewTitleMenu::onTouchEnded(Point point) {
    if (m_intTitleState != State::TouchToStart || !m_sprTouchText->hit(point))
        return;
    // Leaving TouchToStart before the animation runs makes the check above turn away a second tap,
    // which would otherwise start the login twice.
    m_intTitleState = State::Starting;
    playEffect(sfx::TouchToStart);
    m_sprTouchText->restart(
        sequence(animate({"f_titleMTouchT1.png", "f_titleMTouchT2.png"}, 0.05), call([this] { callbackLoginAll(); })));
}

} // namespace title
