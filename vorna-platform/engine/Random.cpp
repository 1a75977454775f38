/*
 * Gives each thread its own generator, seeded from the system's entropy on first use, and sends
 * the static calls to it.
 */
#include "vorna-platform/engine/Random.h"

#include <unistd.h>

#include <chrono>

namespace platform {

namespace {

uint64_t freshSeed() {
    uint64_t seed = 0;
    if (getentropy(&seed, sizeof seed) == 0) return seed;
    // The clock stands in when the system gives no entropy.
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

RandomSource& source() {
    thread_local RandomSource instance(freshSeed());
    return instance;
}

}  // namespace

/// SplitMix64.
uint64_t RandomSource::next() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomSource::range(int min, int max) {
    if (max <= min) return min;
    // The span is taken in 64 bits, as max - min may overflow an int. From -2 to 3 it is 5, so a
    // draw of 13 gives -2 + 13 % 5 = 1.
    return static_cast<int>(min + static_cast<int64_t>(next() % static_cast<uint64_t>(int64_t{max} - min)));
}

float RandomSource::range(float min, float max) { return min + (max - min) * static_cast<float>(value()); }
// Keeps the top 53 bits, as many as a double holds exactly, so the largest result is 1 - 2^-53.
double RandomSource::value() { return static_cast<double>(next() >> 11) * 0x1p-53; }

uint64_t Random::next() { return source().next(); }
int Random::range(int min, int max) { return source().range(min, max); }
float Random::range(float min, float max) { return source().range(min, max); }
double Random::value() { return source().value(); }
void Random::seed(uint64_t seed) { source() = RandomSource(seed); }

}  // namespace platform
