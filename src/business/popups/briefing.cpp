/*
 * Shows one of two explanatory pages over the game and moves the game on once it is closed.
 * initBrief sets the view and builds a dark sheet with the page and the close button as its
 * children; touchBrief accepts one press, and closeBrief removes the sheet and picks the next
 * view. m_intView decides between the two pages throughout, so it must not change while a page is
 * open.
 */
#include "business/view_business_game.h"

#include <fmt/format.h>

#include <span>

namespace business {
namespace {

// The x and y of the box place the text on the page sprite, and its width and height limit it.
// Rows that leave out the later fields get left-aligned, vertically centred text with an outline
// of 2.
struct Caption {
    const char* key;
    Rect box;
    float size;
    Align align = Align::Left;
    VAlign valign = VAlign::Middle;
    float lineSpacing = 0;
    float outline = 2;
    bool standsAlone = false;
};

constexpr Caption BusinessPage[] = {
    {"BRIEF_BUSS_T1", {783, 913, 318, 44}, 24, Align::Centre},
    {"BRIEF_BUSS_B1", {237, 905, 488, 56}, 37, Align::Left, VAlign::Middle, 0, 3},
    {"BRIEF_BUSS_B2", {352, 338, 546, 54}, 25, Align::Left, VAlign::Bottom, 0, 2},
    {"BRIEF_BUSS_B3", {352, 220, 840, 80}, 25, Align::Left, VAlign::Middle, 2, 2},
    {"BRIEF_BUSS_B4", {352, 142, 840, 54}, 25, Align::Left, VAlign::Middle, 0, 2},
    {"BRIEF_BUSS_B5", {1071, 750, 347, 191}, 25, Align::Centre},
    {"BRIEF_BUSS_B7", {1116, 495, 264, 190}, 25, Align::Centre, VAlign::Middle, -4},
    {"BRIEF_BUSS_B8", {1407, 266, 170, 50}, 24, Align::Left, VAlign::Bottom, -4, 2},
    {"BRIEF_BUSS_B9", {1407, 215, 170, 50}, 24, Align::Left, VAlign::Bottom, -4, 2},
    {"BRIEF_BUSS_B10", {1407, 165, 170, 50}, 24, Align::Left, VAlign::Bottom, -4, 2},
    {"BRIEF_BUSS_B11", {1407, 113, 200, 50}, 24, Align::Left, VAlign::Bottom, -4, 2},
};
constexpr Caption CrackdownPage[] = {
    {"BRIEF_BUSS_T2", {777, 886, 374, 56}, 31, Align::Centre},   {"BRIEF_CRACK_B1", {240, 466, 1100, 56}, 34, Align::Centre},
    {"BRIEF_CRACK_B2", {220, 118, 340, 50}, 28, Align::Centre},  {"BRIEF_CRACK_B3", {620, 118, 340, 50}, 28, Align::Centre},
    {"BRIEF_CRACK_B4", {1020, 118, 340, 50}, 28, Align::Centre}, {"BRIEF_CRACK_B5", {1424, 118, 280, 70}, 25, Align::Centre},
};

} // namespace

bool Briefing::briefingDue() const {
    const int daysPlayed = scene().m_DataCommon->m_intBriefWeek;
    return daysPlayed == 0 || daysPlayed == 5;
}

void Briefing::initBrief(View view) {
    scene().m_intView = view;
    // Cleared for each page, since the press that closed the previous one left it set.
    m_intBriefTouch = false;
    m_sprBrief = scene().addSprite({.frame = "MMDark2.png", .z = 30});
    changeBrief(view);
    // Added after the page so that it lies on top. It stays invisible until pressed, yet
    // touchBrief still uses it as the target for touches.
    m_sprBriefClose = m_sprBrief->addSprite({.frame = localFrame("bussSetCloseTou.png"), .at = {1689, 965}, .opacity = 0});
}

std::string Briefing::briefSheet(View view) {
    // The first page in a language other than Korean gives "buffBrief1_f.plist"; a view other than
    // VIEW_BRIEF1 counts as the second page.
    return fmt::format("res/New/mainSet/buffBrief{}{}.plist", view == VIEW_BRIEF1 ? 1 : 2, isKorean() ? "" : "_f");
}

// A head start only: changeBrief loads the same sheet itself, so initBrief also works without this
// call.
void Briefing::prepareBrief(View view) {
    scene().loadSheets({briefSheet(view)});
    sheets().hurry(briefSheet(view));
    sheets().hurryFrames("MMDark2");
}

void Briefing::changeBrief(View view) {
    const int number = view == VIEW_BRIEF1 ? 1 : 2;
    scene().loadSheets({briefSheet(view)});
    m_sprBriefPage = m_sprBrief->addSprite({.frame = localFrame(fmt::format("bussBrief{}.png", number))});
    // The two tables differ in length, 11 rows against 6, and so in type; the explicit span gives
    // both branches a common one.
    for (const Caption& caption : view == VIEW_BRIEF1 ? std::span<const Caption>(BusinessPage) : CrackdownPage)
        addCaption(*m_sprBriefPage, {.text = lala::getString(caption.key),
                                     .size = caption.size,
                                     .box = {caption.box.width, caption.box.height},
                                     .align = caption.align,
                                     .valign = caption.valign,
                                     .standsAlone = caption.standsAlone,
                                     .outline = {caption.outline},
                                     .lineSpacing = caption.lineSpacing,
                                     .at = {caption.box.x, caption.box.y}});
}

void Briefing::touchBrief(Point point) {
    if (m_intBriefTouch || !m_sprBriefClose->hit(point))
        return;
    m_intBriefTouch = true;
    // The timer goes on at the press itself, while the view changes only after the flash, in
    // closeBrief.
    if (scene().m_intView == VIEW_BRIEF1)
        scene().m_ptTimerBar->resume();
    m_sprBriefClose->run(pressFlash(0.05, 0, 0.05, [this] { closeBrief(); }));
}

void Briefing::closeBrief() {
    // Takes the page and the close button along. This runs from the button's own action, and the
    // members still hold the nodes, so they outlive the call.
    m_sprBrief->removeFromParent();
    if (scene().m_intView == VIEW_BRIEF1) {
        scene().m_intView = VIEW_START;
    } else {
        // The view is switched before crackOpen2, so that call already finds VIEW_CRACK.
        scene().m_intView = VIEW_CRACK;
        scene().crackOpen2();
    }
}

} // namespace business
