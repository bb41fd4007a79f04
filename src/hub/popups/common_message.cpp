/*
 * Shows one short message at a time on a dimmed layer over the scene. showComPopup clears the
 * previous message, picks the frame picture by kind and leaves the wording to fill. m_sprComPopup
 * doubles as the flag behind messageShown, which the challenges and the point shop test to ignore
 * touches until OK is pressed.
 */
#include "hub/popups/common_message.h"

#include "hub/view_menu_ready.h"

#include <fmt/format.h>

namespace hub {
namespace {

constexpr int DimOpacity = 125;

void addWideLine(Node& frame, const char* key) {
    frame.addLabel(
        {.text = lala::getString(key), .size = 30, .box = {504, 106}, .color = {233, 255, 255}, .outline = {2}, .at = {20, 110}});
}

void addTwoLines(Node& frame, const std::string& first, const std::string& second) {
    frame.addLabel({.text = first,
                    .koreanFont = Font1,
                    .size = 30,
                    .box = {504, 40},
                    .color = MessageYellow,
                    .outline = {2},
                    .at = {19, 174}});
    frame.addLabel(
        {.text = second, .koreanFont = Font1, .size = byLanguage(30.f, 26), .box = {504, 70}, .outline = {2}, .at = {19, 104}});
}

void fill(Node& frame, Message kind, int pieces) {
    using lala::getString;
    // There is no default branch: a new kind without a case here would open a frame with no text.
    switch (kind) {
    case Message::VideoNotReady:
        return isKorean() ? addTwoLines(frame, "영상 로딩중..", "잠시 후 이용해주세요") : addWideLine(frame, "F_POPUP_19");
    case Message::VideoFailed:
        return isKorean() ? addTwoLines(frame, "광고 시청 이용", "실패 했습니다.") : addWideLine(frame, "F_POPUP_22");
    case Message::VideoPaid:
        // The only kind that uses the piece count; 3 pieces end up as "x3" in the first line.
        return addTwoLines(frame,
                           isKorean() ? fmt::format("[용기조각 x{}]을 획득!", pieces)
                                      : fmt::format("{} x{} ", getString("F_POPUP_20"), pieces),
                           getString("F_POPUP_21"));
    case Message::ChallengeNotReached:
        // The Korean answer is a picture that takes the place of both text lines.
        if (isKorean())
            frame.addSprite({.frame = "newTextChall11.png", .at = {18, 56}});
        else
            addTwoLines(frame, getString("F_POPUP_25"), getString("F_POPUP_26"));
    }
}

} // namespace

void CommonMessage::showComPopup(Message kind, int piecesPaid) {
    // Must come before the assignment below, which would otherwise drop the last pointer here to a
    // sprite still attached to the scene.
    hideComPopup();
    m_sprComPopup = scene().addSprite({.frame = "MMDark.png", .z = layer::News, .opacity = DimOpacity});
    const MessagePopupPtr frame = addMessagePopup(*m_sprComPopup, {.captionSize = 28, .onOk = [this] {
                                                                       scene().playEffect(sfx::Select);
                                                                       hideComPopup();
                                                                   }});
    // Not ready and failed share the third picture.
    const char* picture = kind == Message::VideoPaid             ? "psPopupBg.png"
                          : kind == Message::ChallengeNotReached ? "gPopup2.png"
                                                                 : "gPopup3.png";
    frame->open({picture, {690, 408}, {160, -32}});
    fill(*frame, kind, piecesPaid);
}

// Can be called with no message open, as showComPopup does on first use; the pointer is null
// afterwards either way.
void CommonMessage::hideComPopup() {
    if (m_sprComPopup)
        m_sprComPopup->removeFromParent();
    m_sprComPopup = nullptr;
}

} // namespace hub
