/*
 * Builds the shop's popup once and refills it each time it opens. The dialog itself is the dimming
 * sprite, and a message popup inside it carries the buttons and a content group. `open` lays out
 * the buttons, shows the layer, empties the group and then fills it with one Korean picture or
 * with labels made from text keys.
 */
#include "shop/dialog.h"

#include "engine/label.h"
#include "services/lala.h"
#include "shop/colors.h"
#include "ui/localized.h"

namespace shop {
namespace {
constexpr Point PopupAt{690, 408};
constexpr Point TextAt{21, 56};
} // namespace

Dialog::Dialog(const DialogSpec& spec)
    : Sprite({.frame = "MMDark.png", .z = 100, .opacity = 125, .visible = false}), m_popupFrame(spec.frame),
      m_popup(addMessagePopup(*this, {.onOk = spec.onOk, .onCancel = spec.onCancel})),
      m_content(m_popup->addGroup({.at = TextAt})) {
    if (!isKorean())
        return;
    const auto [ok, okPressed, cancel, cancelPressed] = spec.koreanButtons;
    m_popup->okButton()->normalImage()->setFrame(ok);
    m_popup->okButton()->pressedImage()->setFrame(okPressed);
    m_popup->cancelButton()->normalImage()->setFrame(cancel);
    m_popup->cancelButton()->pressedImage()->setFrame(cancelPressed);
}

void Dialog::open(const DialogText& text) {
    m_popup->open(text.asks ? PopupLayout{m_popupFrame, PopupAt, {281, -32}, Point{39, -32}}
                            : PopupLayout{m_popupFrame, PopupAt, {160, -32}});
    show();
    m_content->removeAllChildren();
    if (isKorean()) {
        m_content->addSprite({.frame = text.koreanFrame});
        return;
    }
    const auto write = [this](const std::string& key, float size, Color color, int bottom, int height) {
        if (!key.empty())
            m_content->addLabel(
                {.text = lala::getString(key), .size = size, .box = {470, height}, .color = color, .at = {14, bottom}});
    };
    write(text.message, 34, White, 0, 206);
    // A title without a line takes the whole 206-high box in larger type, and a note given with it
    // is not drawn.
    if (text.line.empty())
        return write(text.title, 44, Yellow, 0, 206);
    write(text.title, 38, Yellow, 124, 72);
    if (text.note.empty())
        return write(text.line, 30, White, 20, 103);
    // With a note, the line's box shrinks from 103 to 54 high and rises to 68, clear of the note,
    // which ends at 12 + 54 = 66.
    write(text.line, 30, White, 68, 54);
    write(text.note, 24, DuskyGold, 12, 54);
}

DialogPtr addDialog(Node& scene, const DialogSpec& spec) {
    auto dialog = std::make_shared<Dialog>(spec);
    scene.addChild(dialog);
    return dialog;
}

} // namespace shop
