#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// A save can hold any number, so arithmetic on loaded values stops at the limits instead of overflowing.

constexpr int saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int saturatedSum(int a, int b) {
    return saturate(std::int64_t{a} + b);
}
constexpr int saturatedDifference(int a, int b) {
    return saturate(std::int64_t{a} - b);
}
constexpr int saturatedProduct(int a, int b) {
    return saturate(std::int64_t{a} * b);
}
