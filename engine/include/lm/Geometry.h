/*
 * Plain copyable values for positions, extents, boxes, colours and 2D transforms; none owns memory
 * or refers to another object. Rect is built from a Vec2 and a Size, and an AffineTransform maps
 * points or whole rectangles and can be chained or inverted. Default values are usable as they
 * stand: zero geometry, opaque white colours and the identity transform. Each != is the negation
 * of its ==, so a new field has to be added to == alone.
 */
#pragma once

// Small value types shared by the whole engine.
#include <cstdint>

namespace lm {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    // Each component reads only its own counterpart, so v += v doubles v correctly even though o
    // is the object being changed.
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Exact float comparison with no tolerance: results that differ by rounding are unequal, and a
    // NaN component makes a vector unequal to itself.
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }
    float length() const;
    float distance(const Vec2& o) const;
};

struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
};

// Stored as a corner plus extents, so changing origin moves the whole box. Rect(10, 20, 30, 40)
// spans x 10 to 40 and y 20 to 60, with its middle at (25, 40). Constructors keep a negative width
// or height as given, which puts getMaxX() below getMinX().
struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}
    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2; }
    float getMaxY() const { return origin.y + size.height; }
    // Edges count as inside.
    bool containsPoint(const Vec2& p) const;
    bool intersectsRect(const Rect& r) const;
    bool intersects(const Rect& r) const { return intersectsRect(r); }
    Rect unionWithRect(const Rect& r) const;
    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    constexpr bool operator!=(const Rect& o) const { return !(*this == o); }
};

struct Color3 {
    uint8_t r = 255, g = 255, b = 255;
    constexpr Color3() = default;
    constexpr Color3(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    constexpr bool operator==(const Color3& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3& o) const { return !(*this == o); }
};

struct Color4 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4() = default;
    constexpr Color4(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color4(const Color3& c, uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
    constexpr Color3 rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4& o) const { return !(*this == o); }
};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty
struct AffineTransform {
    // Field order matters for brace initialisation: b feeds y' and c feeds x'. With a=0, b=1,
    // c=-1, d=0, the point (1, 0) maps to (0, 1), a quarter turn.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y);
    Vec2 apply(const Vec2& p) const;
    // Axis-aligned bounds of the transformed rectangle.
    Rect apply(const Rect& r) const;
    // This transform followed by `next`.
    AffineTransform then(const AffineTransform& next) const;
    // Identity when the transform is not invertible.
    AffineTransform inverse() const;
};

}  // namespace lm
