/*
 * Times one round of filling, reading and emptying an int-to-int map. One template,
 * insertFindErase, runs the same steps for IntIntMap and, through Adapted, for two maps with the
 * standard interface. Each run draws the same keys, as the generator's seed is fixed.
 */
#include <benchmark/benchmark.h>

#include <boost/unordered/unordered_flat_map.hpp>
#include <random>
#include <unordered_map>

#include "vorna-framework/engine/collections/PrimitiveMap.h"

namespace {

using VornaEngine::IntIntMap;

constexpr int keyCount = 1000;
constexpr int lookUpsPerKey = 4;

std::vector<int> randomKeys() {
    std::mt19937 random(1);
    std::vector<int> keys(keyCount);
    // The cast wraps the upper half of the unsigned range to negative ints, so keys of both signs
    // occur.
    for (int& key : keys) key = static_cast<int>(random());
    return keys;
}

/// A standard map behind the three operations of ours.
template <class Map>
struct Adapted {
    void put(int key, int value) { map.insert_or_assign(key, value); }
    int get(int key) const {
        const auto found = map.find(key);
        // A missing key reads as 0, just like a stored 0.
        return found == map.end() ? 0 : found->second;
    }
    void remove(int key) { map.erase(key); }

    Map map;
};

template <class Map>
void insertFindErase(benchmark::State& state, double limit) {
    const std::vector<int> keys = randomKeys();
    for ([[maybe_unused]] auto round : state) {
        // Built inside the loop, so each round also pays for growth from empty and for
        // destruction.
        Map map;
        int64_t sum = 0;
        for (const int key : keys) map.put(key, key);
        for (int pass = 0; pass < lookUpsPerKey; ++pass) {
            for (const int key : keys) sum += map.get(key);
        }
        for (const int key : keys) map.remove(key);
        // Without a use of the sum, the compiler could drop the look-ups.
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(map);
    }
    if (limit > 0) state.counters["limit"] = limit;
}

void ours(benchmark::State& state) { insertFindErase<IntIntMap>(state, 0); }
void standard(benchmark::State& state) { insertFindErase<Adapted<std::unordered_map<int, int>>>(state, 1 / 1.5); }
void flat(benchmark::State& state) { insertFindErase<Adapted<boost::unordered_flat_map<int, int>>>(state, 1.25); }

}  // namespace

BENCHMARK(ours)->Name("IntIntMap, 1000 keys: insert, 4 look-ups, erase");
BENCHMARK(standard)->Name("IntIntMap, 1000 keys: insert, 4 look-ups, erase vs std::unordered_map");
BENCHMARK(flat)->Name("IntIntMap, 1000 keys: insert, 4 look-ups, erase vs boost::unordered_flat_map");
