/*
 * A text field that shows a label and a blinking caret over a stretched background. Typed text
 * passes through insert(), which cleans and limits it, while text still being composed is kept
 * apart in m_composition and shown behind m_text. Changes to either, or to the focus, end in
 * refresh(), which alone lays out the label and caret; typing and erasing also report to
 * onChanged.
 */
#include "engine/edit_box.h"

#include "engine/director.h"
#include "engine/draw_list.h"

#include <algorithm>
#include <array>

namespace {

constexpr float Padding = 14;
constexpr Color PlaceholderColor{150, 138, 128};
constexpr double CaretBlinkSeconds = 1;

// In UTF-8 the later bytes of a character have the form 10xxxxxx: of the two bytes C3 A9 only the
// first counts.
bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

int lengthOf(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, startsCharacter));
}

void dropLastCharacter(std::string& text) {
    while (!text.empty()) {
        const char last = text.back();
        text.pop_back();
        if (startsCharacter(last))
            return;
    }
}

} // namespace

EditBox::EditBox(const EditBoxSpec& spec)
    : m_spec(spec), m_background(sheets().frame(spec.background)), m_label(addLabel({.anchor = MiddleLeft})),
      m_caret(addLabel({.text = "|", .size = spec.size, .color = spec.color, .anchor = Centre, .visible = false})),
      m_text(spec.text) {
    placeAs(spec);
    setSize(spec.box);
    refresh();
}

void EditBox::setText(std::string text) {
    m_text = std::move(text);
    refresh();
}

void EditBox::setPlaceholder(std::string placeholder) {
    m_spec.placeholder = std::move(placeholder);
    refresh();
}

void EditBox::insert(std::string_view typed) {
    std::string added = validUtf8(typed);
    std::erase_if(added, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
    // Cuts the new text from its end, counted in characters, and leaves what is already there:
    // with a limit of 5 and 3 in the box, "abcd" becomes "ab".
    while (m_spec.maxLength > 0 && !added.empty() && lengthOf(m_text) + lengthOf(added) > m_spec.maxLength)
        dropLastCharacter(added);
    m_text += added;
    m_composition.clear();
    edited();
}

void EditBox::eraseLast() {
    dropLastCharacter(m_text);
    edited();
}

void EditBox::setComposition(std::string composition) {
    m_composition = std::move(composition);
    refresh();
}

void EditBox::setFocused(bool focused) {
    // Must be set before insert() below, whose refresh() hides the placeholder while focused.
    m_focused = focused;
    m_caret->stopActions();
    m_caret->setVisible(focused);
    if (focused)
        m_caret->run(forever(sequence(delay(CaretBlinkSeconds / 2), blink(CaretBlinkSeconds, 1))));
    // What the player sees in the box when leaving it is what was typed.
    insert(std::string(m_composition));
}

bool EditBox::onTouchBegan(Point point) {
    if (!m_enabled || !hit(point))
        return false;
    // shared_from_this() needs a box that a shared_ptr owns; on any other it throws.
    director().input().setFocus(std::static_pointer_cast<EditBox>(shared_from_this()));
    return true;
}

void EditBox::edited() {
    refresh();
    if (m_spec.onChanged)
        m_spec.onChanged();
}

void EditBox::refresh() {
    std::string shown = m_text + m_composition;
    if (m_spec.masked) {
        const int length = lengthOf(shown);
        shown.clear();
        for (int i = 0; i < length; ++i)
            shown += "•";
    }
    const bool hinting = shown.empty() && !m_focused;
    m_label->setText(hinting ? m_spec.placeholder : shown);
    m_label->setTextColor(hinting ? PlaceholderColor : m_spec.color);

    // A long text shrinks, so that all of it stays in sight.
    const float room = m_spec.box.width - 2 * Padding;
    // Goes back to full size before measuring, so that text grows again after erasing; at size 30,
    // 300 wide in 200 of room, it becomes 20.
    m_label->setFontSize(hinting && m_spec.placeholderSize > 0 ? m_spec.placeholderSize : m_spec.size);
    if (m_label->size().width > room)
        m_label->setFontSize(m_label->style().size * room / m_label->size().width);

    const float width = m_label->size().width;
    // With 200 of room and a width of 120, this is 0 at the left, 40 centred and 80 at the right.
    const float slack = m_spec.align == Align::Left ? 0 : (room - width) / (m_spec.align == Align::Centre ? 2.0F : 1.0F);
    m_label->setPosition({Padding + slack, m_spec.box.height / 2});
    m_caret->setPosition(m_label->position() + Point{width + 2, 0});
}

void EditBox::draw(DrawList& list, const Transform& toScreen) {
    // The picture's corners keep their size; its middle third stretches.
    const auto cuts = [](float from, float length, float corner) {
        return std::array{from, from + corner, from + length - corner, from + length};
    };
    const Rect& source = m_background->source;
    const Size corner{static_cast<int>(source.width / 3), static_cast<int>(source.height / 3)};
    const auto sourceX = cuts(source.x, source.width, corner.width);
    const auto sourceY = cuts(source.y, source.height, corner.height);
    // In a small box the corners stop at half its width, so the middle vanishes instead of turning
    // negative.
    const auto x = cuts(0, m_spec.box.width, std::min(corner.width, m_spec.box.width / 2));
    const auto y = cuts(0, m_spec.box.height, std::min(corner.height, m_spec.box.height / 2));
    // Picture rows count from the top but the box's y grows upwards, so row 0 fills y[2] to y[3].
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            list.add(m_background->picture.get(),
                     {sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column], sourceY[row + 1] - sourceY[row]},
                     {x[column], y[2 - row], x[column + 1] - x[column], y[3 - row] - y[2 - row]}, toScreen, color(), opacity());
}
