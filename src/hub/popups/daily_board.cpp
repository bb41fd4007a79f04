/*
 * Puts up the greeting poster and plays two spoken greetings. checkDailyBoard decides whether it
 * appears, addDailyBoard builds it, and toggleDoNotShow flips the tick that the next check reads.
 * The tick lives in the shared m_DataCommon, not in this feature, so it outlasts the board.
 */
#include "hub/popups/daily_board.h"

#include "hub/view_menu_ready.h"

namespace hub {
namespace {

struct BoardText {
    const char* key;
    float size; // in languages other than Korean
    Size box;
    Point at;
};
constexpr BoardText BoardTexts[] = {
    {"DAILY_BOARD_1", 24, {202, 80}, {661, 635}},  {"DAILY_BOARD_2", 24, {292, 122}, {706, 529}},
    {"DAILY_BOARD_3", 24, {202, 80}, {1099, 487}}, {"DAILY_BOARD_4", 24, {292, 122}, {947, 385}},
    {"DAILY_BOARD_5", 30, {260, 86}, {1443, 30}},
};

// Each name stands on its plate over its customer, flush with the board's outer edge.
void addCustomerName(Node& board, const char* key, Point at, Align align) {
    board.addLabel({.text = lala::getString(key),
                    .koreanFont = Font1,
                    .size = byLanguage(30.f, 22),
                    .box = byLanguage(Size{180, 50}, {180, 70}), // room for a name of two lines
                    .align = align,
                    .color = {255, 212, 245},
                    .outline = {2},
                    .at = at});
}

// The three voices must have consecutive numbers. Draws 1 to 4 give the first, 5 and 6 the second,
// 7 to 10 the third, so the middle one is the rarest.
int drawGreeting(int firstVoice) {
    const int draw = randomInt(1, 10);
    return firstVoice + (draw <= 4 ? 0 : draw <= 6 ? 1 : 2);
}

} // namespace

void DailyBoard::checkDailyBoard() {
    ViewMenuReady& hub = scene();
    // Either condition is enough to keep the board away: the last milestone claimed, or the tick
    // set.
    if (hub.m_DataCommon->m_intDailyCheck.back() == DAILY_CLAIMED || hub.m_DataCommon->m_intDailyBoardCheck != 0)
        return;
    hub.slideBarsOut();
    addDailyBoard();
    // Both greetings are run by the hub, not by the board, and start at different times so that
    // one customer speaks after the other.
    hub.run(after(0.05, [&hub] { hub.playEffect(drawGreeting(sfx::ColumnistBoard)); }));
    hub.run(after(1.5, [&hub] { hub.playEffect(drawGreeting(sfx::SingerBoard)); }));
}

void DailyBoard::addDailyBoard() {
    m_sprDailyBoard = scene().addSprite({.frame = "MMDark.png", .z = layer::News});
    Node& board = *m_sprDailyBoard;
    board.addSprite({.frame = "dailyBoardBg.png", .at = ScreenCentre, .anchor = Centre});
    board.addSprite({.frame = dailyFrame("dailyBoardTitle"), .at = {354, 804}});
    board.addSprite({.frame = dailyFrame("dailyBoardSubTitle"), .at = {623, 721}});
    board.addSprite({.frame = dailyFrame("dailyBoardBottom"), .at = {620, 146}});
    for (const auto& [key, size, box, at] : BoardTexts)
        board.addLabel({.text = lala::getString(key),
                        .koreanFont = Font1,
                        .size = byLanguage(29.f, size),
                        .box = box,
                        .outline = {2},
                        .at = at});
    addCustomerName(board, "DAILY_CHAR_10", {270, 803}, Align::Left);
    addCustomerName(board, "DAILY_CHAR_9", {1467, 803}, Align::Right);

    // The board is hidden, not removed, so m_sprDailyBoard stays set; dailyBoardShown therefore
    // has to test visibility as well as the pointer.
    board.addMenu({.normal = "dailyExitNor.png", .pressed = "dailyExitTou.png", .at = {1601, 875}, .onPress = [this] {
                       m_sprDailyBoard->hide();
                   }});
    board.addMenu({.normal = "dailyBoradClick1.png", .pressed = "dailyBoradClick2.png", .at = {1383, 46}, .onPress = [this] {
                       toggleDoNotShow();
                   }});
    // Added after the button at the same position, so that it lies on top. It may start visible
    // because the board opens only while the tick is 0.
    m_sprDailyBoardCheck = board.addSprite({.frame = "dailyBoradClick2.png", .at = {1383, 46}});
}

void DailyBoard::toggleDoNotShow() {
    int& ticked = scene().m_DataCommon->m_intDailyBoardCheck;
    // Works on the shared value through a reference and relies on its being 0 or 1: 0 becomes 1
    // and 1 becomes 0.
    ticked = 1 - ticked;
    m_sprDailyBoardCheck->setVisible(ticked == 0);
}

} // namespace hub
