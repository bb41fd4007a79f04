/*
 * Builds the screen of the regular customers and sends each touch to the part that is on top: a
 * message, then the list of slots, then the board. The board's state is the page, the selected
 * kind and the chosen card, with 0 for no card. Handlers change that state and then call the draw
 * methods, which set the existing nodes from it. Changes that need a confirmation go through a
 * message and are made only in closeMessage.
 */
#include "regulars/view_reg.h"

#include <algorithm>
#include <utility>

namespace regulars {
namespace {
constexpr int RootZ = 30;
}

// Braces evaluate their parts from left to right, so the sprite is made from the name before the
// name is moved into the button. Round brackets would not promise that order.
ViewReg::Button ViewReg::addButton(Node& parent, std::string normal, std::string pressed, Point at) {
    return {parent.addSprite({.frame = normal, .at = at}), std::move(normal), std::move(pressed)};
}

// The sheets come first, because the nodes made by initRegular name frames by their file names.
void ViewReg::onEnter() {
    createFile();
    initRegular();
}

// The sheets of the slot list are loaded here too, although the list itself is made only when its
// button is pressed.
void ViewReg::createFile() {
    loadSheets(numbered("res/New/mamaInfo/regular{}.plist", {1, 5}));
    loadSheets({byLanguage("res/New/mamaInfo/regular6.plist", "res/local/local_regular4.plist")});
    loadSheets(RegularsList::sheetPaths());
}

// All nodes must exist before the two draw calls at the end. Selecting the first row draws the
// cards, and that hides the cancel button, which initButtons makes last.
void ViewReg::initRegular() {
    m_sprRoot = addSprite({.frame = "regStreet.png", .z = RootZ});
    initHeadings();
    // Fully transparent until it is touched; pressClose then makes it flash.
    m_sprClose = m_sprRoot->addSprite({.frame = "regCloseTou.png", .at = {1740, 920}, .opacity = 0});
    initCustomerList();
    initCardPanel();
    initButtons();
    drawRegularLeft1();
    selectRgLeftChar(0);
}

void ViewReg::initHeadings() {
    Sprite& board = *m_sprRoot->addSprite({.frame = localFrame("regBg.png"), .at = {85, 0}});
    addCaption(board, {.text = lala::getString("F_REG_TITLE"),
                       .size = 42,
                       .box = {350, 87},
                       .outline = {6},
                       .lineSpacing = -4,
                       .at = {692, 930}});
    addCaption(board, {.text = lala::getString("F_REG_INFO"),
                       .size = 35,
                       .box = {320, 90},
                       .align = Align::Left,
                       .outline = {2},
                       .lineSpacing = -6,
                       .at = {167, 840}});
    addCaption(board, {.text = lala::getString("F_REG_SETI"),
                       .size = 30,
                       .box = {210, 90},
                       .align = Align::Left,
                       .outline = {2},
                       .lineSpacing = -4,
                       .at = {630, 840}});
    addCaption(board, {.text = lala::getString("F_REG_CARD"),
                       .size = 25,
                       .box = {420, 58},
                       .align = Align::Right,
                       .valign = VAlign::Bottom,
                       .outline = {2},
                       .at = {1646, 877},
                       .anchor = BottomRight});
}

void ViewReg::initButtons() {
    // The area holds the caption's place within the button and the size of its box, not the area
    // that can be touched.
    const auto addCaptioned = [this](const char* normal, const char* pressed, Point at, const char* key, float size, Rect area) {
        Button button = addButton(*m_sprRoot, localFrame(normal), localFrame(pressed), at);
        addCaption(*button.sprite, {.text = lala::getString(key),
                                    .size = size,
                                    .box = {area.width, area.height},
                                    .outline = {2},
                                    .at = {area.x, area.y}});
        return button;
    };
    m_btnPrevious = addButton(*m_sprRoot, "regArrowNor1.png", "regArrowTou1.png", {451, 136});
    m_btnNext = addButton(*m_sprRoot, "regArrowNor2.png", "regArrowTou2.png", {602, 136});
    m_btnTreat = addCaptioned("regBtnNor1.png", "regBtnTou1.png", {717, 77}, "F_REG_SETI_UP", 24, {94, 18, 100, 100});
    m_btnList = addCaptioned("regBtnNor2.png", "regBtnTou2.png", {167, 71}, "F_REG_LIST", 25, {84, 18, 102, 100});
    m_sprBtnRB = addCaptioned("regBtnNor3.png", "regBtnTou3.png", {1529, 78}, "F_REG_ADD", 28, {12, 18, 194, 96});
    // Has no place of its own, as chooseCard moves it to the card that is chosen.
    m_btnCancel = addCaptioned("regCancelNor1.png", "regCancelTou1.png", {}, "F_REG_CANCEL", 24, {7, 12, 88, 58});
    m_btnCancel.sprite->hide();
    m_btnTreat.sprite->addLabel({.text = std::to_string(TreatCost),
                                 .koreanFont = Font37T,
                                 .size = 22,
                                 .box = {50, 26},
                                 .color = {251, 218, 102},
                                 .at = {36, 23}});
}

// A message is asked first because it may be open over the list, which must then get no touches.
bool ViewReg::onTouchBegan(Point point) {
    if (m_intRgPopupKind)
        touchMessage(point);
    else if (m_list)
        touchList(point);
    else
        touchRegular(point);
    return true;
}

// The first part hit takes the touch, so the order matters. The cards come last because the cancel
// button lies on a card: asked earlier, the card would take the touch meant for the button.
void ViewReg::touchRegular(Point point) {
    if (m_sprClose->hit(point))
        return pressClose();
    if (m_btnPrevious.hit(point))
        return turnPage(-1);
    if (m_btnNext.hit(point))
        return turnPage(1);
    if (touchRows(point))
        return;
    if (m_btnTreat.hit(point))
        return pressTreat();
    if (m_btnList.hit(point)) {
        playEffect(sfx::Confirm);
        // The list opens only once the button has finished moving. Until then the board still
        // takes touches, which is why drawLeftRg checks the state again.
        return m_btnList.press([this] { drawLeftRg(); });
    }
    if (m_sprBtnRB.hit(point))
        return pressRegister();
    if (m_btnCancel.hit(point)) {
        playEffect(sfx::CancelRegular);
        m_btnCancel.press();
        return drawPopupRg(Message::AskCancel);
    }
    touchCards(point);
}

void ViewReg::pressClose() {
    // Gives back the old value while setting the flag, so only the first touch starts the flash
    // and the return to the hub.
    if (std::exchange(m_intRgLeave, true))
        return;
    playEffect(sfx::Close);
    m_sprClose->restart(pressFlash(0.05, 0, 0.05, [this] { returnToHub(); }));
}

void ViewReg::turnPage(int step) {
    playEffect(sfx::PageTurn);
    (step < 0 ? m_btnPrevious : m_btnNext).press();
    // Pages run from 0 to 3. A step back from page 0 stays there, yet the page is drawn again and
    // an open info panel closes.
    m_intRgPage = std::clamp(m_intRgPage + step, 0, PageCount - 1);
    drawRegularLeft1();
}

// Only asks or explains; the treat is given in closeMessage after a yes. When she is fully
// satisfied the message opens without the sound and without moving the button.
void ViewReg::pressTreat() {
    const Message message = offerTreat(*m_infoMom, m_intRgSelKind);
    if (message != Message::FullySatisfied) {
        playEffect(sfx::Confirm);
        m_btnTreat.press();
    }
    drawPopupRg(message);
}

void ViewReg::pressRegister() {
    playEffect(sfx::Confirm);
    m_sprBtnRB.press();
    // No value means success. As a card of 0 is refused, m_intRgSelCard is at least 1 below and
    // can be used as an index after subtracting 1.
    if (const auto refusal = registerRegular(*m_infoVisitorN, m_intRgSelKind, m_intRgSelCard))
        return drawPopupRg(*refusal);
    // Redraws only the left half. Drawing the cards again would drop the choice, so the new badge
    // is shown directly.
    drawRegularLeft1();
    m_cards[m_intRgSelCard - 1].badge->show();
}

// Called once the question is confirmed. Drawing the cards again takes away the badge, the frame
// and the cancel button, and leaves no card chosen.
void ViewReg::cancelRegular() {
    m_infoVisitorN->deleteLike(m_intRgSelKind);
    drawRegularLeft1();
    drawRightTopRg();
}

} // namespace regulars
