#pragma once

#include "engine/node.h"

#include <optional>
#include <string>
#include <vector>

namespace playtest {

// A sprite by its frame, or a label by its text.
struct Shown {
    std::string name;
    Rect box; // On the screen.
    const Node* node = nullptr;
};

// What is neither hidden nor off the screen, back to front.
struct Screen {
    std::vector<Shown> sprites;
    std::vector<Shown> labels;
    std::vector<Shown> transparentSprites; // The touch areas of buttons that are painted into a background.
};

Screen lookAtScreen();

bool showsFrame(const std::string& frame);
// Whether a label holds the text as whole words or numbers: "5" is in "5 days" but not in "150".
bool showsText(const std::string& text);
// The topmost sprite that shows the frame; failing that, a transparent one.
std::optional<Rect> findSprite(const std::string& frame);

// Reports letters that no font has, and logs texts that had to shrink a lot. Returns the texts that wrap a figure
// onto a line of its own, away from the word before it, or in Chinese and Japanese one character and its punctuation.
std::vector<std::string> proofreadScreen();

// The Arabic texts given the left edge of their box that stand at the wrong side of it. One of a row or column of
// texts or pictures side by side keeps the left, as in every language; one that stands alone starts at the right.
std::vector<std::string> textsAtTheWrongSide();

} // namespace playtest
