#pragma once

#include "engine/specs.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Picture;

// The language whose fonts and picture variants are used. Set it before anything is loaded.
void setDisplayLanguage(std::string code);
const std::string& displayLanguage();

struct TextStyle {
    std::string fontFile; // Empty: the language's font.
    float size = 30;
    Size box;
    Align align = Align::Centre;
    VAlign valign = VAlign::Middle;
    bool standsAlone = false; // See LabelSpec.
    Color color;
    Outline outline;
    float lineSpacing = 0;
};

struct TextImage {
    std::shared_ptr<Picture> picture; // Null when there is nothing to see.
    Rect drawn;                       // Within the label's box; outlines and tall letters may reach outside.
};

struct TextFit {
    Size size;
    float fontSize = 0; // After shrinking to the box.
    int unknownGlyphs = 0;
};

TextFit fitText(const std::string& text, const TextStyle& style);
TextImage paintText(const std::string& text, const TextStyle& style);
// The lines the text is wrapped into, each with the space or newline that ends it.
std::vector<std::string> wrapText(const std::string& text, const TextStyle& style);

struct LineInk {
    float left = 0; // From the left edge of the box.
    float right = 0;
    bool rightToLeft = false;
};
// Where the ink of each line stands across the box; lines without ink are left out.
std::vector<LineInk> inkOfLines(const std::string& text, const TextStyle& style);

// Invalid bytes become the replacement character.
std::string validUtf8(std::string_view text);
