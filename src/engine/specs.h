#pragma once

#include "engine/geometry.h"

#include <functional>
#include <string>

// What Node's add and make functions take, so that a node is one statement with named fields.
// C++ wants the fields in their order, which is always: what it shows, then at, anchor, z, then its starting state.

struct GroupSpec {
    Size size{};
    Point at{};
    Point anchor = BottomLeft;
    int z = 0;
    bool visible = true;
};

struct SpriteSpec {
    std::string frame{}; // A frame of a loaded sheet, or a picture file ("res/...").
    Point at{};
    Point anchor = BottomLeft;
    int z = 0;
    int opacity = Opaque;
    bool visible = true;
    float scale = 1;
    bool flipped = false;
};

enum class Align { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

struct Outline {
    float width = 0;
    Color color = Black;

    constexpr bool operator==(const Outline&) const = default;
};

struct LabelSpec {
    std::string text{};
    const char* koreanFont = nullptr; // The font file in Korean; every other language has its own font.
    const char* font = nullptr;       // A font file for every language.
    float size = 30;
    Size box{}; // The text wraps and shrinks to fit. Without a box the label is as large as its text.
    Align align = Align::Centre;
    VAlign valign = VAlign::Middle;
    // A text given the left edge keeps it in every language when it is one of a row or column of texts or pictures
    // side by side: a caption and its value, a portrait or a name and its description, an entry of a list. One that
    // stands alone in its box (a paragraph, a notice, a story line, a title) starts at the right edge in Arabic, where
    // its reader looks first.
    bool standsAlone = false;
    Color color = White;
    Outline outline{};
    float lineSpacing = 0;
    Point at{};
    Point anchor = BottomLeft;
    int z = 0;
    int opacity = Opaque;
    bool visible = true;
    float scale = 1;
};

// One picture file of equal cells for consecutive characters.
struct DigitStrip {
    const char* file = "";
    Size cell{};
    char first = '0';
};

struct DigitsSpec {
    std::string text{};
    DigitStrip strip{};
    Color color = White;
    Point at{};
    Point anchor = BottomLeft;
    int z = 0;
    int opacity = Opaque;
    bool visible = true;
    float scale = 1;
};

// Where the shown part of a progress picture grows from; the sweeps start at twelve o'clock.
enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

struct ProgressSpec {
    std::string frame{};
    Fill fill = Fill::FromLeft;
    float percent = 0;
    Point at{};
    Point anchor = BottomLeft;
    int z = 0;
    int opacity = Opaque;
    bool visible = true;
    float scale = 1;
};

struct MenuSpec {
    std::string normal{};
    std::string pressed{};
    Point at{};
    Point anchor = BottomLeft;
    int z = 0;
    int opacity = Opaque;
    bool visible = true;
    float scale = 1;
    bool enabled = true;
    std::function<void()> onPress{};
};

struct EditBoxSpec {
    std::string background{}; // Stretched as a nine-slice.
    Size box{};
    std::string text{};
    float size = 30;
    Color color = Black;
    Align align = Align::Left;
    std::string placeholder{};
    float placeholderSize = 0; // 0: as the text.
    int maxLength = 0;         // In characters; 0: no limit.
    bool masked = false;
    Point at{};
    Point anchor = BottomLeft;
    int z = 0;
    std::function<void()> onChanged{};
};

struct ScrollListSpec {
    std::string background{}; // Stretched over the box.
    Size box{};
    Point at{};
    int z = 0;
    bool visible = true;
};
