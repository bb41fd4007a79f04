#pragma once

#include "ui/message_popup.h"

#include <string>

namespace shop {

// Korean shows the picture; every other language those of the text keys that are given.
struct DialogText {
    std::string koreanFrame{};
    std::string message{};
    std::string title{};
    std::string line{};
    std::string note{};
    bool asks = false; // Cancel stands beside OK.
};

struct DialogSpec {
    const char* frame = "";
    std::array<const char*, 4> koreanButtons{}; // OK, OK pressed, cancel, cancel pressed.
    std::function<void()> onOk{};
    std::function<void()> onCancel{};
};

// The small popup of the item shop and the storage box, on a layer that dims the scene. It starts hidden.
class Dialog : public Sprite {
public:
    explicit Dialog(const DialogSpec& spec);

    void open(const DialogText& text);
    // What is added here goes with the next `open`.
    Node& content() const { return *m_content; }

private:
    const char* m_popupFrame;
    MessagePopupPtr m_popup;
    NodePtr m_content;
};

using DialogPtr = std::shared_ptr<Dialog>;

DialogPtr addDialog(Node& scene, const DialogSpec& spec);

} // namespace shop
