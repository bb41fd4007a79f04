#pragma once

#include <string>

namespace business {

// The sum that the fish-cake customer asks. Its answer is whole and never negative.
struct Question {
    int left = 0;
    char sign = '+';
    int right = 0;
    int answer = 0;

    std::string text() const;
};

Question randomQuestion(int grade);

// The keys beside the digits 0 to 9.
inline constexpr int KEY_BACKSPACE = -1;
inline constexpr int KEY_ENTER = 10;

// The pad's number after a digit or a backspace; it holds eight digits.
int typeKey(int typed, int key);

} // namespace business
