/*
 * Shows a stall button in three frames, played forwards when it goes down and backwards when it
 * comes up, so each animation ends on the frame that matches the new state.
 */
#include "business/kitchen/action_button.h"

#include "ui/localized.h"

namespace business {
namespace {
constexpr double Beat = 0.01;
}

ActionButton::ActionButton(Node& parent, std::string stem, Point topLeft, LabelSpec caption) : m_stem(std::move(stem)) {
    caption.outline = {2};
    m_sprite = addCaptionedSprite(parent, {.frame = m_stem + "N.png", .at = topLeft, .anchor = TopLeft, .z = 6}, caption);
}

std::string ActionButton::frame(char look) const {
    return localFrame(m_stem + look + ".png");
}

void ActionButton::press() {
    m_sprite->restart(animate({frame('N'), frame('T'), frame('P')}, Beat));
}

void ActionButton::release() {
    m_sprite->restart(animate({frame('P'), frame('T'), frame('N')}, Beat));
}

// Stopping comes first, or a press still playing would go on changing the frame.
void ActionButton::reset() {
    m_sprite->stopActions();
    m_sprite->setFrame(frame('N'));
}

} // namespace business
