#include "vorna-framework/engine/core/MathUtils.h"

#include <fmt/format.h>

#include <cmath>

#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/DateControl.h"
#include "vorna-platform/engine/Math.h"
#include "vorna-platform/engine/Random.h"

namespace VornaEngine {

namespace {

/// Moves `value` by whole periods into [low, low + period]; a value that is there already stays.
float wrapInto(float value, float low, float period) {
    const float high = low + period;
    if (value < low) return low + std::fmod(period - std::fmod(low - value, period), period);
    if (value > high) return high - std::fmod(period - std::fmod(value - high, period), period);
    return value;
}

}  // namespace

int MathUtils::randomInt() { return randomInt(INT32_MAX); }

int MathUtils::randomInt(int len) {
    if (len < 0) throw std::out_of_range("a random draw needs a length of 0 or more");
    return platform::Random::range(0, len);
}

double MathUtils::random() { return platform::Random::value(); }

float MathUtils::randomFloat() { return std::min(static_cast<float>(random()), std::nextafter(1.0F, 0.0F)); }

int MathUtils::randomRange(int start, int end) { return start < end ? platform::Random::range(start, end) : -1; }

int MathUtils::randomRange2(int start, int end) { return randomRange(start, wrapAdd(end, 1)); }

float MathUtils::randomRangeF(float start, float end) {
    return start < end ? start + (end - start) * randomFloat() : 0;
}

float MathUtils::randomDirection() { return randomFloat() * fPI2 - fPI; }

int MathUtils::randomOffSet(int value, int offset) { return wrapAdd(value, randomInt(wrapMul(offset, 2)) - offset); }

float MathUtils::randomOffSetF(float value, float offset) { return value - offset + randomFloat() * offset * 2; }

int MathUtils::randomOffSetPercent(int value, int offset) {
    return toInt((1 + static_cast<float>(randomOffSet(0, offset)) / 1000) * static_cast<float>(value));
}

bool MathUtils::randomProb(int prob, int max) {
    if (prob >= max) return true;
    return prob > 0 && randomFloat() < static_cast<float>(prob) / static_cast<float>(max);
}

int MathUtils::absMod(int a, int b) {
    return wrapSub(a, wrapMul(b, toInt(std::floor(static_cast<float>(a) / static_cast<float>(b)))));
}

float MathUtils::absMode(float a, float b) { return a - static_cast<float>(toInt(std::floor(a / b))) * b; }

bool MathUtils::floatEquals(float a, float b) { return a == b || std::abs(a - b) < 0.000001F; }

float MathUtils::cutRadian(float value) { return wrapInto(value, 0, fPI2); }

float MathUtils::directionCut(float direction) { return wrapInto(direction, -fPI, fPI2); }

float MathUtils::angleCut(float angle) { return wrapInto(angle, -180, 360); }

float MathUtils::getDirectionDAbs(float direction0, float direction1) {
    return std::abs(getDirectionD(direction0, direction1));
}

bool MathUtils::floatIsFinite(float d) { return std::isfinite(d); }

bool MathUtils::doubleIsFinite(double d) { return std::isfinite(d); }

void MathUtils::copyVec3(platform::Vec3& vec, const platform::Vec3& value) { vec = value; }

float MathUtils::distanceBetweenPoint(const platform::Vec2& p0, const platform::Vec2& p1) {
    return distanceBetweenPoint(p0.x, p0.y, p1.x, p1.y);
}

float MathUtils::distanceBetweenPoint(float x0, float y0, float x1, float y1) { return std::hypot(x1 - x0, y1 - y0); }

void MathUtils::makePosInRect(platform::Vec2& pos, const platform::Rect& rect) {
    pos = {clamp(pos.x, rect.x, rect.right()), clamp(pos.y, rect.y, rect.bottom())};
}

int64_t MathUtils::getLocalSerialID() {
    constexpr int idsPerMillisecond = 10'000;
    static int64_t lastTime = 0;
    static int count = 0;

    const int64_t now = DateControl::getCurrentTimeMillis();
    count = std::exchange(lastTime, now) == now ? count + 1 : 0;
    if (count > idsPerMillisecond) Ctrl::errorLog("本地唯一ID 超过 long 上限...");
    return now * idsPerMillisecond + count;
}

int LGCRandom::random(int min, int max, uint32_t& send) {
    if (max < min) {
        Ctrl::throwError(fmt::format("错误参数 min:{}  max:{}", min, max));
        return 0;
    }
    send = (send * 0x5DEECE65U + 11) & 0xFFFFFFU;
    const auto span = static_cast<uint32_t>(wrapSub(max, min));
    return span == 0 ? min : min + static_cast<int>(send % span);
}

int IndexMaker::get() {
    if (_index < _max) ++_index;
    if (_index < _max) return _index;
    if (_canRound) return _index = _min + 1;
    Ctrl::throwError("序号构造溢出");
    return _index;
}

}  // namespace VornaEngine
