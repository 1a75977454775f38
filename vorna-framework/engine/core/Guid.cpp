/*
 * Draws 128 random bits, stamps the version and variant into them, and prints them as hexadecimal.
 */
#include "vorna-framework/engine/core/Guid.h"

#include <fmt/format.h>

#include "vorna-platform/engine/Random.h"

namespace VornaEngine {

std::string Guid::newHex() {
    const uint64_t versioned = (platform::Random::next() & ~uint64_t{0xF000}) | 0x4000;
    const uint64_t withVariant = (platform::Random::next() >> 2) | (uint64_t{1} << 63);
    return fmt::format("{:016x}{:016x}", versioned, withVariant);
}

std::string Guid::newText() {
    std::string text = newHex();
    // The places ascend, so each one already counts the hyphens inserted before it.
    for (const size_t place : {8, 13, 18, 23}) text.insert(place, "-");
    return text;
}

}  // namespace VornaEngine
