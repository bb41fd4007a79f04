/*
 * Makes up the fish-cake customer's sums, harder with the grade, and keeps the number typed in
 * reply. Answers are whole and not negative, since the pad has no key for a minus or a point.
 */
#include "business/customers/question.h"

#include "core/codes.h"
#include "engine/random.h"

#include <fmt/format.h>

namespace business {
namespace {

char randomSign(int grade) {
    if (grade <= RATING_INT_C)
        return randomInt(0, 1) == 0 ? '+' : '-';
    if (grade == RATING_INT_B)
        return randomInt(0, 4) < 2 ? '+' : '-';
    // Of 20 rolls, 7 give plus, 7 minus, 4 times and 2 divided by.
    const int roll = randomInt(0, 19);
    return roll < 7 ? '+' : roll < 14 ? '-' : roll < 18 ? 'x' : '/';
}

} // namespace

std::string Question::text() const {
    return fmt::format("{} {} {} = ?", left, sign, right);
}

Question randomQuestion(int grade) {
    const char sign = randomSign(grade);
    if (sign == '/') {
        // The divisor comes first, so that any quotient divides out whole.
        const int divisor = randomInt(1, 9);
        const int quotient = randomInt(1, 99);
        return {quotient * divisor, sign, divisor, quotient};
    }
    const bool singleDigits = sign == 'x' || (sign == '+' && grade <= RATING_INT_D);
    const int a = randomInt(1, singleDigits ? 9 : 99);
    const int b = randomInt(1, 9);
    switch (sign) {
    case '+': return {a, sign, b, a + b};
    case 'x': return {a, sign, b, a * b};
    // A negative result is mirrored: 3 - 8 becomes 13 - 8 = 5.
    default: return a >= b ? Question{a, sign, b, a - b} : Question{2 * b - a, sign, b, b - a};
    }
}

int typeKey(int typed, int key) {
    if (key == KEY_BACKSPACE)
        return typed / 10;
    // Stops at eight digits, well inside int; further digits are ignored. Enter must not come
    // here, as it would be added like a digit.
    return typed < 10'000'000 ? typed * 10 + key : typed;
}

} // namespace business
