/*
 * Draws text in two ways: Label has it laid out and painted as one picture, while Digits copies
 * fixed-size cells from a ready-made strip. Label keeps its measured size and its picture until a
 * setter really changes something, then makes each again when next needed. Digits sets its size
 * with the text and walks the characters at every draw.
 */
#include "engine/label.h"

#include "engine/draw_list.h"
#include "engine/picture.h"

namespace {

// The language is read when the label is built, so a later change of language does not alter its
// font. A null font becomes an empty name, since a std::string cannot be made from null.
std::string fontFileOf(const LabelSpec& spec) {
    if (spec.koreanFont && displayLanguage() == "ko")
        return spec.koreanFont;
    return spec.font ? spec.font : "";
}

} // namespace

Label::Label(const LabelSpec& spec)
    : m_text(spec.text), m_style{fontFileOf(spec), spec.size,  spec.box,     spec.align,      spec.valign,
                                 spec.standsAlone, spec.color, spec.outline, spec.lineSpacing} {
    placeAs(spec);
}

template <typename T>
void Label::change(T& field, T value) {
    // An equal value keeps both caches, so setting the same text every frame costs no new layout.
    // Any real change drops both, even a colour, because the colour is painted into the picture.
    if (field == value)
        return;
    field = std::move(value);
    m_measured.reset();
    m_image.reset();
}

void Label::setText(std::string text) {
    change(m_text, std::move(text));
}

void Label::setFontSize(float size) {
    change(m_style.size, size);
}

void Label::setBox(Size box) {
    change(m_style.box, box);
}

void Label::setAlignment(Align align, VAlign valign) {
    change(m_style.align, align);
    change(m_style.valign, valign);
}

void Label::setTextColor(Color color) {
    change(m_style.color, color);
}

void Label::setOutline(Outline outline) {
    change(m_style.outline, outline);
}

void Label::setLineSpacing(float spacing) {
    change(m_style.lineSpacing, spacing);
}

Size Label::size() const {
    // A box with only one side set does not count, and the text is measured instead.
    if (m_style.box.width > 0 && m_style.box.height > 0)
        return m_style.box;
    if (!m_measured)
        m_measured = fitText(m_text, m_style).size;
    return *m_measured;
}

void Label::draw(DrawList& list, const Transform& toScreen) {
    if (!m_image)
        m_image = paintText(m_text, m_style);
    // m_image stays set even without a picture, so such text is not painted again each frame.
    if (m_image->picture)
        list.add(m_image->picture.get(), {{}, m_image->picture->size()}, m_image->drawn, toScreen, color(), opacity());
}

Digits::Digits(const DigitsSpec& spec) : m_strip(spec.strip), m_frame(sheets().frame(spec.strip.file)) {
    placeAs(spec);
    setColor(spec.color);
    setText(spec.text);
}

void Digits::setText(std::string text) {
    m_text = std::move(text);
    // One cell for each byte: "120" in cells 30 wide makes the node 90 wide.
    setSize({m_strip.cell.width * static_cast<float>(m_text.size()), m_strip.cell.height});
}

void Digits::draw(DrawList& list, const Transform& toScreen) {
    const Size cell = m_strip.cell;
    Point at;
    for (const char character : m_text) {
        // Cells lie side by side from the strip's first character on. With first '0' and cells 30
        // wide, '3' starts at 3 * 30 = 90.
        const Rect source{{static_cast<float>(character - m_strip.first) * cell.width, 0}, cell};
        // A character outside the strip draws nothing but still takes up its cell, so the others
        // keep their places.
        if (source.x >= 0 && source.right() <= m_frame->size.width)
            list.add(m_frame->picture.get(), source, {at, cell}, toScreen, color(), opacity());
        at.x += cell.width;
    }
}
