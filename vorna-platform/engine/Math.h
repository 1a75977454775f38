#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

inline constexpr float Pi = 3.14159265358979f;
constexpr float radians(float degrees) { return degrees * (Pi / 180); }

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    bool operator==(const Vec2&) const = default;
    float length() const;
    /// Of length 1; zero stays zero.
    Vec2 normalized() const;
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
    bool operator==(const Vec3&) const = default;
    float length() const;
    Vec3 normalized() const;
};

/// Equal within 0.00001.
bool nearlyEqual(Vec2 a, Vec2 b);
bool nearlyEqual(Vec3 a, Vec3 b);

/// A rotation in space.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    /// Angles in radians, applied about z, then x, then y.
    static Quaternion euler(Vec3 angles);
    Vec3 operator*(Vec3 vector) const;
    Quaternion operator*(const Quaternion& other) const;
    Quaternion inverse() const { return {-x, -y, -z, w}; }
    bool operator==(const Quaternion&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float right() const { return x + width; }
    constexpr float bottom() const { return y + height; }
    constexpr Vec2 position() const { return {x, y}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }
    Rect intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// Channels from 0 to 1, with straight alpha. White by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color rgb(uint32_t value, float alpha = 1) {
        return {float(value >> 16 & 0xFF) / 255, float(value >> 8 & 0xFF) / 255, float(value & 0xFF) / 255, alpha};
    }
    static constexpr Color white() { return {}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    /// Reads "#rgb", "#rrggbb" or "#rrggbbaa"; the "#" may be left out.
    static std::optional<Color> parse(std::string_view text);

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

constexpr float mix(float from, float to, float t) { return from + (to - from) * t; }
constexpr Vec2 mix(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
constexpr Vec3 mix(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }
constexpr Color mix(Color from, Color to, float t) {
    return {mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t), mix(from.a, to.a, t)};
}

/// One critically damped step of `current` towards `target`, which it reaches in about `smoothTime` seconds.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// A transform of the plane: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Affine scaling(Vec2 by) { return {by.x, 0, 0, by.y, 0, 0}; }
    /// Turns the x axis towards the y axis: clockwise where y is down.
    static Affine rotation(float degrees);
    /// Scales, then rotates, then moves.
    static Affine place(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The smallest upright rectangle round the transformed one.
    Rect bounds(const Rect& rect) const;
    /// `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        const Vec2 origin = apply({inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
    /// Of a transform that flattens the plane, one that sends every point far away.
    Affine inverse() const;
    bool operator==(const Affine&) const = default;
};

}  // namespace platform
