// The list of the three regular slots, and the messages, which may open over it.
#include "regulars/view_reg.h"

#include <fmt/format.h>

#include <algorithm>

namespace regulars {
namespace {

constexpr int MessageZ = 100;
// Answers of returnItemCardRoom that touchList acts on; for other values it opens nothing.
constexpr int NotBought = -1, Empty = 0;

struct Look {
    Message message;
    const char *koreanFrame, *frame;
    const char* koreanPicture; // "{}" stands for the selected kind.
    const char* key;
    Point okAt;
};

constexpr const char *Plain = "gPopup4.png", *Teal = "newPopupBg2.png", *Titled = "newPopupBg4.png";
// PairedOk is more than a place: drawPopupRg shows the No button only for a look that uses it. A
// new question must use it as well.
constexpr Point LoneOk{180, -9}, PairedOk{301, -12}, NoAt{59, -12};

// Each Message needs an entry, because drawPopupRg uses the result of its search at once. The
// order is free.
constexpr Look Looks[] = {
    {Message::NeverRegular, Plain, Plain, "newTextRgT4.png", "F_POPUP_3", LoneOk},
    {Message::AskTreat, Teal, Teal, "newTextRgUP{}.png", "F_POPUP_6", PairedOk},
    {Message::EmptySlot, Teal, Plain, "newTextRgT3.png", "F_POPUP_1", {177, -9}},
    {Message::NotRegular, Plain, Plain, "newTextRgT3.png", "F_POPUP_4", LoneOk},
    {Message::NoCourage, Teal, Titled, "newTextRgT2.png", "F_POPUP_5", {177, -9}},
    {Message::ThreeRegulars, Plain, Plain, "newTextRgT6.png", "F_POPUP_8", LoneOk},
    {Message::NoFreeSlot, Plain, Plain, "newTextRgT8.png", "F_POPUP_10", LoneOk},
    {Message::NoCardChosen, Plain, Plain, "newTextRgT9.png", "F_POPUP_11", LoneOk},
    {Message::AlreadyRegular, Plain, Plain, "newTextRgT7.png", "F_POPUP_13", LoneOk},
    {Message::AskCancel, Plain, Plain, "newTextRgT5.png", "F_POPUP_14", PairedOk},
    {Message::FullySatisfied, Plain, Plain, "newTextRgT10.png", "F_SATIFACION_MAX", LoneOk},
};

// In Korean the words are part of a picture. Only the AskTreat picture has a "{}", which makes
// newTextRgUP3.png for kind 3; for the others the formatter ignores the spare argument.
void addWords(Node& frame, const Look& look, int kind) {
    if (isKorean()) {
        frame.addSprite({.frame = fmt::format(fmt::runtime(look.koreanPicture), kind), .at = {38, 76}});
        return;
    }
    std::string text = lala::getString(look.key);
    if (look.message == Message::AskTreat)
        text = lala::getString(fmt::format("F_BUSS_NAME_CHAR{}", kind)) + "\n" + text;
    frame.addLabel({.text = text, .size = 28, .box = {506, 130}, .lineSpacing = 5, .at = {40, 140}});
    if (look.message == Message::NoCourage)
        frame.addLabel(
            {.text = lala::getString("ERR_NET_TITLE"), .size = 32, .box = {211, 45}, .color = Black, .at = {186, 306}});
}

void addCost(Node& frame) {
    frame.addSprite({.frame = "regCostBg.png", .at = {200, 90}});
    frame.addLabel({.text = std::to_string(TreatCost),
                    .koreanFont = Font37T,
                    .size = 24,
                    .box = {134, 44},
                    .color = {220, 220, 220},
                    .at = {243, 96}});
}

} // namespace

void ViewReg::drawLeftRg() {
    // A message may have opened while the list button was still moving.
    if (!m_list && !m_intRgPopupKind)
        m_list = addRegularsList(*this, *m_infoVisitorN);
}

// Gets every touch while the list is open and no message is up. Touches beside the close button
// and the slots do nothing.
void ViewReg::touchList(Point point) {
    if (m_list->closeButtonAt(point)) {
        playEffect(sfx::Close);
        // The list stays until the button has finished moving. It is taken from its parent before
        // the reset, after which m_list no longer leads to it. The reset is also what gives the
        // touches back to the board.
        return m_list->pressClose([this] {
            m_list->removeFromParent();
            m_list.reset();
        });
    }
    const std::optional<int> slot = m_list->slotAt(point);
    if (!slot)
        return;
    if (*slot > 0)
        playEffect(sfx::Refuse);
    // The list counts its slots from 0 and the rooms count from 1, so the first slot asks for room
    // 1.
    const int kind = m_infoVisitorN->returnItemCardRoom(*slot + 1);
    if (kind == NotBought)
        m_list->pressSlot(*slot);
    else if (kind == Empty)
        drawPopupRg(Message::EmptySlot);
}

// Setting m_intRgPopupKind sends all further touches to touchMessage until closeMessage resets it.
// Frame, words and buttons all hang from m_sprDim, so removing that one node takes the whole
// message down.
void ViewReg::drawPopupRg(Message message) {
    const Look& look = *std::ranges::find(Looks, message, &Look::message);
    m_intRgPopupKind = message;
    m_answered = false;
    m_sprDim = addSprite({.frame = "MMDark.png", .z = MessageZ, .opacity = 125});
    Sprite& frame = *m_sprDim->addSprite({.frame = byLanguage(look.koreanFrame, look.frame), .at = {670, 388}});
    addWords(frame, look, m_intRgSelKind);
    if (message == Message::AskTreat)
        addCost(frame);

    const auto addAnswer = [&](const std::string& stem, const char* key, Point at) {
        Button button = addButton(frame, localFrame(stem + "0.png"), localFrame(stem + "1.png"), at);
        addCaption(*button.sprite, {.text = lala::getString(key), .size = 32, .box = {196, 64}, .outline = {2}, .at = {12, 16}});
        return button;
    };
    m_btnOk = addAnswer("gOk", "POPUP_OK", look.okAt);
    m_btnNo = addAnswer("gCancel", "POPUP_CANCEL", NoAt);
    m_btnNo.sprite->setVisible(look.okAt == PairedOk);
}

// The first answer counts. closeMessage runs only when the button has finished moving, and without
// m_answered a second touch in the meantime could give a treat or cancel a regular twice. Touches
// beside the buttons leave the message up.
void ViewReg::touchMessage(Point point) {
    const bool confirmed = m_btnOk.hit(point);
    if (m_answered || (!confirmed && !m_btnNo.hit(point)))
        return;
    m_answered = true;
    playEffect(confirmed ? sfx::Select : sfx::Refuse);
    (confirmed ? m_btnOk : m_btnNo).press([this, confirmed] { closeMessage(confirmed); });
}

// Carries out the question's action before the reset, since the kind of message tells which action
// was confirmed. A message that only informs, or a No, just closes.
void ViewReg::closeMessage(bool confirmed) {
    if (confirmed && m_intRgPopupKind == Message::AskCancel)
        cancelRegular();
    if (confirmed && m_intRgPopupKind == Message::AskTreat) {
        giveTreat(*m_infoMom, m_intRgSelKind);
        // No value means that the selected customer is on another page. There is then no row to
        // refresh, and turning to her page draws the new number.
        if (const auto row = rowOf(m_intRgSelKind, m_intRgPage))
            drawSatisfaction(*row);
    }
    m_intRgPopupKind.reset();
    m_sprDim->removeFromParent();
}

} // namespace regulars
