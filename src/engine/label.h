#pragma once

#include "engine/node.h"
#include "engine/sheets.h"
#include "engine/text.h"

#include <optional>

class Label : public Node {
public:
    explicit Label(const LabelSpec& spec);

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    void setFontSize(float size);
    void setBox(Size box);
    void setAlignment(Align align, VAlign valign);
    void setTextColor(Color color);
    void setOutline(Outline outline);
    void setLineSpacing(float spacing);
    const TextStyle& style() const { return m_style; }
    // The text box, or the text's own size when there is none.
    Size size() const override;

protected:
    void draw(DrawList& list, const Transform& toScreen) override;

private:
    template <typename T>
    void change(T& field, T value);

    std::string m_text;
    TextStyle m_style;
    // Both are made when first needed, so that text nobody sees costs nothing.
    mutable std::optional<Size> m_measured;
    std::optional<TextImage> m_image;
};

// A number drawn from a strip of glyph pictures.
class Digits : public Node {
public:
    explicit Digits(const DigitsSpec& spec);

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    void setNumber(long long number) { setText(std::to_string(number)); }

protected:
    void draw(DrawList& list, const Transform& toScreen) override;

private:
    std::string m_text;
    DigitStrip m_strip;
    FramePtr m_frame;
};
