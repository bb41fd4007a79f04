#pragma once

#include "engine/menu.h"

#include <optional>

// A popup's picture, its place in its parent, and the places of its buttons on it.
struct PopupLayout {
    const char* frame = "";
    Point at{};
    Point okAt{};
    std::optional<Point> cancelAt{};
};

// The usual small notice and the usual question, in the middle of the screen.
inline constexpr PopupLayout NoticeLayout{"gPopup3.png", {690, 408}, {163, -32}};
inline constexpr PopupLayout QuestionLayout{"gPopup1.png", {690, 408}, {282, -30}, Point{37, -30}};

struct MessagePopupSpec {
    float captionSize = 40; // Of the buttons.
    int z = 0;
    std::function<void()> onOk{};
    std::function<void()> onCancel{};
};

// A frame with an OK and a cancel button. It starts hidden; its owner adds the labels and says what the buttons do.
class MessagePopup : public Sprite {
public:
    explicit MessagePopup(const MessagePopupSpec& spec);

    void open(const PopupLayout& layout);
    const MenuPtr& okButton() const { return m_ok; }
    const MenuPtr& cancelButton() const { return m_cancel; }

private:
    MenuPtr m_ok;
    MenuPtr m_cancel;
};

using MessagePopupPtr = std::shared_ptr<MessagePopup>;

MessagePopupPtr addMessagePopup(Node& parent, const MessagePopupSpec& spec);
