/*
 * Points, sizes, rectangles and affine transforms as plain values that also work at compile time.
 * A transform maps points or whole rectangles, and the product of two applies the right one first,
 * so a chain of parents multiplies from the outermost inwards.
 */
#pragma once

#include <algorithm>
#include <numbers>

namespace engine {

// All geometry is in design points with y pointing up.

constexpr float radians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180.0f);
}

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    // Compares the floats exactly, so two sums that should meet at one point may still count as
    // different.
    constexpr bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0, height = 0;

    constexpr Vec2 center() const { return {width * 0.5f, height * 0.5f}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Size size() const { return {width, height}; }
    // Edges count as inside, for both tests.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    // Two ranges overlap when each starts no later than the other ends, and rectangles meet when
    // that holds on both axes. Touching at a single corner is enough.
    constexpr bool intersects(const Rect& o) const {
        return x <= o.right() && o.x <= right() && y <= o.top() && o.y <= top();
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr bool operator==(const Transform&) const = default;
    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The upright bounds of the mapped rectangle; its size is never negative.
    constexpr Rect apply(const Rect& r) const {
        // The mapped rectangle is spanned from the corner p by u, the image of its width, and v,
        // the image of its height. Their negative parts pull the low corner back, and their
        // absolute parts add up to the size. A quarter turn (a 0, b 1, c -1, d 0) of a 4 by 2
        // rectangle at the origin gives u = (0, 4) and v = (-2, 0), so the bounds start at (-2, 0)
        // and measure 2 by 4.
        const Vec2 p = apply(Vec2{r.x, r.y});
        const Vec2 u{a * r.width, b * r.width}, v{c * r.height, d * r.height};
        return {p.x + std::min(u.x, 0.0f) + std::min(v.x, 0.0f), p.y + std::min(u.y, 0.0f) + std::min(v.y, 0.0f),
                std::max(u.x, -u.x) + std::max(v.x, -v.x), std::max(u.y, -u.y) + std::max(v.y, -v.y)};
    }
    // First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        // The inner offset is mapped like any point, so the order matters: a scale by 2 times a
        // move by 10 moves by 20, while the move times the scale moves by 10.
        const Vec2 origin = apply(Vec2{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
    // The identity when this transform flattens everything.
    constexpr Transform inverted() const {
        const float det = a * d - b * c;
        if (det == 0)
            return {};
        // The offset is carried through the inverse matrix and negated. For a scale by 2 with tx =
        // 10, det is 4, a becomes 0.5 and tx becomes -20 / 4 = -5, so 2x + 10 leads back to x.
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
};

namespace anchor {
// Fractions of a width and a height, counted from the bottom left.
constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
} // namespace anchor

} // namespace engine
