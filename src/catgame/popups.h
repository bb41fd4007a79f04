/*
 * Pairs text keys with a popup picture and a text position, and declares the popup that shows
 * them. Callers hand one of these constants to showComPopup, together with the code to run for
 * either button.
 */
#pragma once

#include "catgame/feature.h"
#include "ui/message_popup.h"

namespace catgame {

struct PopupKind {
    const char* textKey;
    PopupLayout layout;
    // Kept with the layout because one label serves all messages and is moved at each showing.
    Point textAt;
};

namespace popup {
inline constexpr PopupLayout SmallQuestion{"gPopup3.png", {690, 408}, {283, -32}, Point{43, -32}};
inline constexpr PopupLayout LargeNotice{"gPopup4.png", {670, 384}, {183, -12}};
inline constexpr PopupLayout LargeQuestion{"gPopup4.png", {670, 384}, {303, -12}, Point{63, -12}};
inline constexpr Point SmallText{20, 114}, LargeText{40, 134};

inline constexpr PopupKind VideoNotReady{"F_POPUP_19", NoticeLayout, SmallText};
inline constexpr PopupKind VideoFailed{"F_POPUP_22", NoticeLayout, SmallText};
inline constexpr PopupKind TooFewTickets{"F_CAT_POPUP_2", LargeNotice, LargeText};
inline constexpr PopupKind OfferTicket{"F_CAT_POPUP_3", LargeQuestion, LargeText};
inline constexpr PopupKind ConfirmGame{"F_CAT_POPUP_4", LargeQuestion, LargeText};
inline constexpr PopupKind OfferRevive{"F_CAT_POPUP_5", SmallQuestion, SmallText};
inline constexpr PopupKind ReviveFailed{"F_CAT_POPUP_6", LargeNotice, LargeText};
inline constexpr PopupKind Revived{"F_CAT_POPUP_7", NoticeLayout, SmallText};
} // namespace popup

// The scene's one message popup.
struct Popups : Feature<Popups> {
    void createPopup();
    void showComPopup(const PopupKind& kind, std::function<void()> onOk = {}, std::function<void()> onCancel = {});
    // Reads the popup itself, so createPopup must have run.
    bool popupShown() const { return m_sprComPopup->visible(); }

private:
    void answer(std::function<void()> then);

    MessagePopupPtr m_sprComPopup;
    LabelPtr m_lbComText;
    // Replaced at each showing. An answer left out is empty, and its button then only closes the
    // popup with a sound.
    std::function<void()> m_onOk, m_onCancel;
};

} // namespace catgame
