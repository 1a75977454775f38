/*
 * Turns a seed into a repeatable stream of numbers. The constructor fills and mixes a table of 55
 * entries; each draw then subtracts two of them and writes the result back, so what a call gives
 * depends on how many came before it.
 */
#include "vorna-system/battle/StageRandom.h"

#include "vorna-platform/base/Numbers.h"

#include <cstdlib>
#include <limits>

namespace Vorna {

namespace {

constexpr int modulus = std::numeric_limits<int>::max();
constexpr int goldenSeed = 161803398;
constexpr int entries = 55;

/// Seeds above `goldenSeed` make the difference overflow, and the sequence depends on its wrapping.
int difference(int a, int b) {
    const int value = platform::wrapSub(a, b);
    return value < 0 ? value + modulus : value;
}

}  // namespace

StageRandom::StageRandom(int seed) {
    // The smallest int has no positive counterpart, so `modulus` replaces its absolute value.
    int previous = goldenSeed - (seed == std::numeric_limits<int>::min() ? modulus : std::abs(seed));
    int current = 1;
    _table.at(entries) = previous;
    for (int i = 1; i < entries; ++i) {
        // 21 and 55 share no factor, so entries 1 to 54 are each filled once, in the order 21, 42,
        // 8 and so on.
        int& entry = _table.at(21 * i % entries);
        entry = current;
        current = difference(previous, current);
        previous = entry;
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 1; i <= entries; ++i) _table.at(i) = difference(_table.at(i), _table.at(1 + (i + 30) % entries));
    }
}

int StageRandom::next() {
    _first = _first % entries + 1;
    _second = _second % entries + 1;
    int value = platform::wrapSub(_table.at(_first), _table.at(_second));
    if (value == modulus) --value;
    if (value < 0) value += modulus;
    return _table.at(_first) = value;
}

int StageRandom::below(int bound) { return platform::toInt(next() * (1.0 / modulus) * bound); }

}  // namespace Vorna
