#pragma once

#include <cstdint>

namespace platform {

/// A small, fast generator whose sequence is the same on every machine.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed) : _state(seed) {}

    uint64_t next();
    /// From `min` up to but without `max`; `min` when the range is empty.
    int range(int min, int max);
    float range(float min, float max);
    /// From 0 up to but without 1.
    double value();

private:
    uint64_t _state;
};

/// The shared source of chance. Each thread has a sequence of its own, so workers never disturb the main thread's.
struct Random {
    static uint64_t next();
    /// From `min` up to but without `max`; `min` when the range is empty.
    static int range(int min, int max);
    static float range(float min, float max);
    /// From 0 up to but without 1.
    static double value();
    /// Fixes the calling thread's sequence, which otherwise differs from run to run.
    static void seed(uint64_t seed);
};

}  // namespace platform
