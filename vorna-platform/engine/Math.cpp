/*
 * Does the arithmetic behind the engine's vectors, rotations, rectangles, colours and 2D
 * transforms. Quaternion work is handed to glm and converted on the way in and out; the rest is
 * computed here. Degenerate input gets a defined result instead of a division by zero: a tiny
 * vector normalizes to zero, and a transform that cannot be inverted sends points far away.
 */
#include "vorna-platform/engine/Math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace platform {

namespace {

constexpr float Tolerance = 1e-5f;

// glm's constructor takes w first, while `Quaternion` lists it last.
glm::quat toGlm(const Quaternion& q) { return {q.w, q.x, q.y, q.z}; }
Quaternion fromGlm(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }

template <class Vector>
Vector normalize(Vector vector) {
    const float length = vector.length();
    return length > Tolerance ? vector / length : Vector{};
}

}  // namespace

float Vec2::length() const { return std::sqrt(x * x + y * y); }
Vec2 Vec2::normalized() const { return normalize(*this); }
float Vec3::length() const { return std::sqrt(x * x + y * y + z * z); }
Vec3 Vec3::normalized() const { return normalize(*this); }

bool nearlyEqual(Vec2 a, Vec2 b) { return (a - b).length() < Tolerance; }
bool nearlyEqual(Vec3 a, Vec3 b) { return (a - b).length() < Tolerance; }

Quaternion Quaternion::euler(Vec3 angles) {
    // The rightmost factor acts first: a vector turns about z, then x, then y. The angles go to
    // glm as they are, so they are in radians.
    return fromGlm(glm::angleAxis(angles.y, glm::vec3(0, 1, 0)) * glm::angleAxis(angles.x, glm::vec3(1, 0, 0)) *
                   glm::angleAxis(angles.z, glm::vec3(0, 0, 1)));
}

Vec3 Quaternion::operator*(Vec3 vector) const {
    const glm::vec3 turned = toGlm(*this) * glm::vec3(vector.x, vector.y, vector.z);
    return {turned.x, turned.y, turned.z};
}

Quaternion Quaternion::operator*(const Quaternion& other) const { return fromGlm(toGlm(*this) * toGlm(other)); }

// Rectangles that do not meet give a size of zero, never a negative one: 0 to 10 against 20 to 30
// gives left 20 and width 0.
Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    return {left, top, std::max(0.f, std::min(right(), other.right()) - left),
            std::max(0.f, std::min(bottom(), other.bottom()) - top)};
}

std::optional<Color> Color::parse(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // Every character after the optional # must be a hex digit; empty text fails here as well.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    switch (text.size()) {
        // Spreads the three digits out and doubles each: F80 becomes 0F0800, and times 0x11 that
        // is FF8800.
        case 3: return rgb(((value & 0xF00) << 8 | (value & 0xF0) << 4 | (value & 0xF)) * 0x11);
        case 6: return rgb(value);
        // The last two digits are alpha: 80 gives 128 / 255, about 0.5.
        case 8: return rgb(value >> 8, static_cast<float>(value & 0xFF) / 255);
        default: return std::nullopt;
    }
}

// Solves a critically damped spring exactly for the step, so short and long steps follow the same
// curve. From 0 towards 10, at rest, with a smooth time of 1 and a step of 0.5: omega is 2, decay
// 0.368 and drift -10, so the next offset is -7.36 and the result 2.64, with a velocity of 7.36.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-omega * deltaTime);
    const float offset = current - target;
    const float drift = (velocity + omega * offset) * deltaTime;
    const float nextOffset = (offset + drift) * decay;
    // A change of sign means that the target was passed, so the motion stops on it.
    if (offset * nextOffset < 0) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - omega * drift) * decay;
    return target + nextOffset;
}

Affine Affine::rotation(float degrees) { return place({}, degrees, {1, 1}); }

Affine Affine::place(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    const float cosine = std::cos(radians(degrees));
    const float sine = std::sin(radians(degrees));
    // Scale acts first, then the turn, then the move: at 90 degrees with scale (2, 1), the x axis
    // goes to (0, 2).
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

Rect Affine::bounds(const Rect& rect) const {
    const Vec2 center = apply(rect.center());
    // The absolute values give the upright box around the turned rectangle: 10 by 4 at 90 degrees
    // becomes 4 by 10.
    const float width = std::abs(a * rect.width) + std::abs(c * rect.height);
    const float height = std::abs(b * rect.width) + std::abs(d * rect.height);
    return {center.x - width / 2, center.y - height / 2, width, height};
}

Affine Affine::inverse() const {
    constexpr float FarAway = 1e9f;
    const float determinant = a * d - b * c;
    // A scale of zero has no inverse; every point then lands at (1e9, 1e9), outside any rectangle
    // of ordinary size.
    if (determinant == 0) return {0, 0, 0, 0, FarAway, FarAway};
    const Affine linear{d / determinant, -b / determinant, -c / determinant, a / determinant, 0, 0};
    // The move was applied last, so it is undone first.
    return linear * translation({-tx, -ty});
}

}  // namespace platform
