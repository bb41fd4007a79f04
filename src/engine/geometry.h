/*
 * Defines the plain value types for layout and drawing: points, sizes, rectangles, colours, and
 * the scale-and-shift transform that carries points from one node's space into another's. The
 * coordinate types hold floats and compare exactly, with no tolerance. The screen and anchor
 * constants are built from the same types.
 */
#pragma once

#include <cstdint>
#include <type_traits>

// Everything is measured in design points: x to the right, y upwards, origin at the lower left.

template <typename T>
concept Number = std::is_arithmetic_v<T>;

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    // Taking each number in its own type lets braces hold int or double variables, which would be
    // a narrowing error if the parameters were floats.
    constexpr Point(Number auto x, Number auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Point&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto width, Number auto height)
        : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr bool operator==(const Size&) const = default;
};

// Edges belong to the rectangle, so rectangles that touch overlap.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Number auto x, Number auto y, Number auto width, Number auto height)
        : x(static_cast<float>(x)), y(static_cast<float>(y)), width(static_cast<float>(width)),
          height(static_cast<float>(height)) {}
    constexpr Rect(Point origin, Size size) : Rect(origin.x, origin.y, size.width, size.height) {}

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    // Rect{0, 0, 10, 10} and Rect{10, 0, 5, 5} overlap, because 10 <= 10 holds.
    constexpr bool overlaps(const Rect& o) const { return x <= o.right() && o.x <= right() && y <= o.top() && o.y <= top(); }
    constexpr bool operator==(const Rect&) const = default;
};

// A scale followed by a shift: all that can lie between two nodes.
struct Transform {
    Point scale{1, 1};
    Point shift{};

    constexpr Point apply(Point p) const { return {p.x * scale.x + shift.x, p.y * scale.y + shift.y}; }
    // The inverse of apply, so both scale factors must be non-zero. With scale 2 and shift 10, 5
    // becomes 20 and returns as (20 - 10) / 2 = 5.
    constexpr Point undo(Point p) const { return {(p.x - shift.x) / scale.x, (p.y - shift.y) / scale.y}; }
    // Joins two steps into one, the inner first. With scale 2 and shift 10 around an inner scale 3
    // and shift 4, the result has scale 6 and shift 2 * 4 + 10 = 18: 1 becomes 24, just as it does
    // by way of 7.
    constexpr Transform after(const Transform& inner) const {
        return {{scale.x * inner.scale.x, scale.y * inner.scale.y}, apply(inner.shift)};
    }
    // Maps two opposite corners and sorts them again, since a negative scale swaps them. With an x
    // scale of -1, the span from 2 to 5 lands on -2 and -5, which gives x = -5 and width 3.
    constexpr Rect apply(const Rect& r) const {
        const Point a = apply(Point{r.x, r.y});
        const Point b = apply(Point{r.right(), r.top()});
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.x < b.x ? b.x - a.x : a.x - b.x,
                a.y < b.y ? b.y - a.y : a.y - b.y};
    }
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color White{255, 255, 255};
inline constexpr Color Black{0, 0, 0};
inline constexpr int Opaque = 255;

inline constexpr Size ScreenSize{1920, 1080};
// Half of ScreenSize, written out by hand, so the two have to change together.
inline constexpr Point ScreenCentre{960, 540};

// Anchors: the point of a node, in fractions of its size, that sits on its position.
inline constexpr Point BottomLeft{0, 0};
inline constexpr Point BottomCentre{0.5, 0};
inline constexpr Point BottomRight{1, 0};
inline constexpr Point MiddleLeft{0, 0.5};
inline constexpr Point Centre{0.5, 0.5};
inline constexpr Point MiddleRight{1, 0.5};
inline constexpr Point TopLeft{0, 1};
inline constexpr Point TopCentre{0.5, 1};
inline constexpr Point TopRight{1, 1};
