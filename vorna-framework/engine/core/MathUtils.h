#pragma once

#include <bit>
#include <cstdint>

namespace platform {
struct Rect;
struct Vec2;
struct Vec3;
}  // namespace platform

namespace VornaEngine {

/// Random draws, bit tricks, clamps and angles. Directions are radians in [-pi, pi]; angles are degrees in
/// [-180, 180].
struct MathUtils {
    static constexpr float fPI = 3.1415927F;
    static constexpr float fPI2 = 6.2831855F;
    static constexpr float fPI_half = 1.5707964F;
    static constexpr float RadToDeg = 57.29578F;
    static constexpr float DegToRad = 0.017453292F;

    /// In [0, 2147483647).
    static int randomInt();
    /// In [0, len); 0 for 0. Throws for a negative length.
    static int randomInt(int len);
    /// In [0, 1).
    static double random();
    static float randomFloat();
    static int64_t randomLong() { return randomInt(); }
    /// In [start, end); -1 when that is empty.
    static int randomRange(int start, int end);
    /// In [start, end].
    static int randomRange2(int start, int end);
    /// In [start, end); 0 when that is empty.
    static float randomRangeF(float start, float end);
    static float randomDirection();
    /// In [value - offset, value + offset).
    static int randomOffSet(int value, int offset);
    static float randomOffSetF(float value, float offset);
    /// `value` moved by up to `offset` per mille.
    static int randomOffSetPercent(int value, int offset);
    static bool randomBoolean() { return random() >= 0.5; }
    /// True with the chance `prob` in `max`.
    static bool randomProb(int prob, int max = 1000);

    /// The smallest power of two that is not below `n`; 0 for 0.
    static constexpr int getPowerOf2(int n) {
        return n <= 0 ? 0 : static_cast<int>(std::bit_ceil(static_cast<uint32_t>(n)));
    }
    /// Also true for 0.
    static constexpr bool isPowerOf2(int n) { return std::popcount(static_cast<uint32_t>(n)) <= 1; }
    static constexpr int numberOfLeadingZeros(int i) { return std::countl_zero(static_cast<uint32_t>(i)); }
    static constexpr int getIntBitNum(int n) { return 32 - numberOfLeadingZeros(n); }
    static constexpr int log2(int i) { return i == 0 ? 0 : getIntBitNum(i) - 1; }

    /// The remainder with the sign of `b`.
    static int absMod(int a, int b);
    static float absMode(float a, float b);
    static bool floatEquals(float a, float b);
    /// Unlike `std::clamp` this accepts `min` above `max`.
    template <class T>
    static constexpr T clamp(T value, T min, T max) {
        if (value < min) {
            return min;
        }
        return value > max ? max : value;
    }

    /// Into [0, 2 pi].
    static float cutRadian(float value);
    static float directionCut(float direction);
    static float angleCut(float angle);
    static float directionInverse(float direction) { return directionCut(direction + fPI); }
    static float directionToAngle(float direction) { return angleCut(direction * RadToDeg); }
    static float angleToDirection(float angle) { return directionCut(angle * DegToRad); }
    /// The shortest turn between two headings, in degrees.
    static float getDirectionD(float direction0, float direction1) { return angleCut(direction1 - direction0); }
    static float getDirectionDAbs(float direction0, float direction1);

    static constexpr int intCompare(int x, int y) { return compare(x, y); }
    static constexpr int longCompare(int64_t x, int64_t y) { return compare(x, y); }
    static constexpr int doubleCompare(double x, double y) { return compare(x, y); }
    static constexpr bool sameSymbol(double a, double b) { return (a < 0) == (b < 0); }
    static bool floatIsFinite(float d);
    static bool doubleIsFinite(double d);

    static void copyVec3(platform::Vec3& vec, const platform::Vec3& value);
    static float distanceBetweenPoint(const platform::Vec2& p0, const platform::Vec2& p1);
    static float distanceBetweenPoint(float x0, float y0, float x1, float y1);
    /// Moves `pos` into the rectangle.
    static void makePosInRect(platform::Vec2& pos, const platform::Rect& rect);

    /// An id that is unique within the process.
    static int64_t getLocalSerialID();

private:
    template <class T>
    static constexpr int compare(T x, T y) {
        if (x < y) {
            return -1;
        }
        return x == y ? 0 : 1;
    }
};

/// A small linear congruential generator. Draws lie in [min, max); an empty range gives `min`.
class LGCRandom {
public:
    static inline uint32_t defaultSend = 0x2F6E2B;

    explicit LGCRandom(uint32_t seed) : _send(seed) {}

    int rand(int min, int max) { return random(min, max, _send); }
    static int random(int min, int max) { return random(min, max, defaultSend); }
    static int random(int min, int max, uint32_t& send);

private:
    uint32_t _send;
};

/// Hands out the ids from `min` + 1 to `max` - 1.
class IndexMaker {
public:
    IndexMaker() = default;
    IndexMaker(int min, int max, bool canRound) : _min(min), _max(max), _canRound(canRound), _index(min) {}

    void reset() { _index = _min; }
    int get();

private:
    int _min = 0;
    int _max = INT32_MAX;
    bool _canRound = false;
    int _index = 0;
};

}  // namespace VornaEngine
