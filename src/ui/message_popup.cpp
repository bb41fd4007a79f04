/*
 * Creates a hidden popup with its two buttons once, and lets each opening set frame, positions and
 * the cancel button afresh, so that nothing of the previous layout remains.
 */
#include "ui/message_popup.h"

#include "ui/buttons.h"

MessagePopup::MessagePopup(const MessagePopupSpec& spec)
    : Sprite({.z = spec.z, .visible = false}),
      m_ok(addOkButton(*this, {.captionSize = spec.captionSize, .z = 1, .onPress = spec.onOk})),
      m_cancel(addCancelButton(*this, {.captionSize = spec.captionSize, .z = 1, .onPress = spec.onCancel})) {}

void MessagePopup::open(const PopupLayout& layout) {
    setFrame(layout.frame);
    setPosition(layout.at);
    m_ok->setPosition(layout.okAt);
    m_cancel->setPosition(layout.cancelAt.value_or(Point{}));
    // A layout without a cancel position hides the button, so its fallback position is not seen.
    m_cancel->setVisible(layout.cancelAt.has_value());
    show();
}

MessagePopupPtr addMessagePopup(Node& parent, const MessagePopupSpec& spec) {
    auto popup = std::make_shared<MessagePopup>(spec);
    parent.addChild(popup);
    return popup;
}
