/*
 * Draws the cat's dialog, the hand and the highlights over the stall, and leaves the order of the
 * lesson to the caller. The text has two forms: if there is a caption, changeTutoF writes a string
 * into it, and otherwise it shows a picture of the page. The caption is part of the dialog, while
 * the picture and the arrow are sprites of their own in the scene, so moving the dialog has to
 * move them as well.
 */
#include "business/tutorial/tutorial_guide.h"

#include "engine/engine.h"
#include "services/lala.h"
#include "ui/buttons.h"
#include "ui/localized.h"

#include <fmt/format.h>

namespace business {
namespace {

constexpr int Z = 30;
constexpr float FoldedScale = 0.2;

struct Layout {
    Point anchor, at, textAt, nextAt;
    const char* koreanPage;
    const char* pageKey;
};

// The rows stand in the order of Side, whose value is the index. The braces take the page number:
// page 9 at the left gives tutoBLeftText9.png or F_TUTOBLEFT9.
constexpr Layout Layouts[] = {
    {BottomLeft, {0, 116}, {655, 298}, {954, 184}, "tutoBLeftText{}.png", "F_TUTOBLEFT{}"},
    {Centre, {960, 217}, {1106, 211}, {1400, 86}, "tutoBCenterText{}.png", "F_TUTOBCENTER{}"},
    {BottomRight, {1937, -14}, {1560, 168}, {1863, 52}, "tutoBRightText{}.png", "F_TUTOBRIGHT{}"},
};

const Layout& layoutOf(Side side) {
    return Layouts[static_cast<int>(side)];
}

} // namespace

TutorialGuide::TutorialGuide(Node& scene, std::function<void()> onSkip) {
    m_sprTutoSel = scene.addSprite({.anchor = Centre, .z = 14, .visible = false});
    m_sprTutoSel2 =
        scene.addSprite({.frame = "tutoSelCookAll.png", .at = {1392, 53}, .anchor = Centre, .z = 14, .visible = false});
    m_sprTutoSpecial = scene.addSprite({.frame = "tutoSelSpecial.png", .z = Z, .visible = false});
    m_sprTutoDialog = scene.addSprite({.frame = localFrame("tutoDialogLeft.png"), .z = Z, .scale = FoldedScale});
    m_lbTuto = addCaption(*m_sprTutoDialog, {.size = 35, .box = {590, 236}, .color = Black, .lineSpacing = 7, .at = {370, 70}});
    m_sprTutoText = scene.addSprite({.anchor = Centre, .z = Z, .opacity = 0, .visible = false});
    m_sprTutoNext =
        scene.addSprite({.frame = byLanguage("tutoNexts1.png", "f_tutoNextb1.png"), .anchor = Centre, .z = Z, .opacity = 0});
    m_menuTutoSkip = scene.addMenu({.normal = "res/New/skipNor.png",
                                    .pressed = "res/New/skipTou.png",
                                    .at = {550, 36},
                                    .z = Z,
                                    .visible = false,
                                    .onPress = std::move(onSkip)});
    m_sprTutoTouch = scene.addSprite({.anchor = Centre, .z = Z, .visible = false});

    moveTo(Side::Left);
    // moveTo does not pop the dialog up at the left, so the first pop, from 0.2 to full size in
    // 0.1 seconds, is run here. The skip button appears only when it is done.
    m_sprTutoDialog->run(sequence(scaleTo(0.1, 1), call([skip = m_menuTutoSkip] { skip->show(); })));
    m_sprTutoText->run(fadeIn(0.2));
}

void TutorialGuide::moveTo(Side side) {
    const Layout& layout = layoutOf(side);
    m_sprTutoDialog->setAnchor(layout.anchor);
    m_sprTutoDialog->setPosition(layout.at);
    m_sprTutoText->setPosition(layout.textAt);
    m_sprTutoNext->setPosition(layout.nextAt);
    if (side != Side::Left) {
        // Folded first, since the dialog may still have its full size and would then have nothing
        // to grow.
        m_sprTutoDialog->setScale(FoldedScale);
        m_sprTutoDialog->restart(scaleTo(0.1, 1));
    }
}

void TutorialGuide::changeTutoF(Side pages, int page) {
    m_sprTutoDialog->show();
    if (m_lbTuto) {
        m_lbTuto->setText(lala::getString(fmt::format(fmt::runtime(layoutOf(pages).pageKey), page)));
    } else {
        m_sprTutoText->setFrame(fmt::format(fmt::runtime(layoutOf(pages).koreanPage), page));
        m_sprTutoText->show();
    }
}

void TutorialGuide::hideDialog() {
    m_sprTutoDialog->hide();
    m_sprTutoText->hide();
}

bool TutorialGuide::pressNext(Point point) {
    if (!m_sprTutoNext->hit(point))
        return false;
    m_sprTutoNext->restart(pressFlash(0.1, 0, 0.1));
    return true;
}

void TutorialGuide::pointAt(Point at, Pointing pointing) {
    // The name is filled in twice. Down makes it tutoTouch4_{}.png, as the doubled braces come out
    // single, and numbered then puts in the picture numbers from 1 to 3.
    const FrameNames frames = numbered(fmt::format("tutoTouch{}_{{}}.png", static_cast<int>(pointing)), 1, 3);
    m_sprTutoTouch->setPosition(at);
    m_sprTutoTouch->show();
    m_sprTutoTouch->restart(forever(animate(frames, 0.1)));
}

void TutorialGuide::highlight(const std::string& frame, Point at) {
    m_sprTutoSel->setFrame(frame);
    m_sprTutoSel->setPosition(at);
    m_sprTutoSel->show();
}

} // namespace business
