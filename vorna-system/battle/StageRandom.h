#pragma once

#include <array>

namespace Vorna {

/// Knuth's subtractive generator. Seeded by the stage, it gives every player the same enemy there.
class StageRandom {
public:
    explicit StageRandom(int seed);

    /// From 0 up to, not including, the largest int.
    int next();
    /// From 0 up to, not including, `bound`.
    int below(int bound);

private:
    std::array<int, 56> _table{};  // entry 0 is unused
    int _first = 0;
    int _second = 21;
};

}  // namespace Vorna
