#pragma once

#include "engine/action.h"

#include <initializer_list>

namespace business {

// A numbered frame and the beats for which it stays.
struct Hold {
    int frame;
    int beats = 1;
};

// held("face{}.png", {{0, 2}, {1}}) is face0.png, face0.png, face1.png.
inline FrameNames held(std::string_view pattern, std::initializer_list<Hold> holds) {
    std::vector<int> numbers;
    for (const Hold& hold : holds)
        numbers.insert(numbers.end(), hold.beats, hold.frame);
    return numbered(pattern, numbers);
}

// Every frame from first to last, each for the same beats.
inline FrameNames heldEach(std::string_view pattern, int first, int last, int beats) {
    std::vector<int> numbers;
    for (int frame = first; frame <= last; ++frame)
        numbers.insert(numbers.end(), beats, frame);
    return numbered(pattern, numbers);
}

// Fades a transparent sprite in, plays the action and fades it out again.
inline Action flash(Action shown) {
    return sequence(fadeIn(0.1), std::move(shown), fadeOut(0.1));
}

} // namespace business
