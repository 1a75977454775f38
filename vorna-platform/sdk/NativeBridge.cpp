#include "vorna-platform/sdk/NativeBridge.h"

#include <fmt/format.h>

#include "vorna-platform/engine/Preferences.h"
#include "vorna-platform/engine/Random.h"

namespace platform::sdk {

std::string Device::newGuid() {
    const uint64_t high = Random::next();
    const uint64_t low = Random::next();
    // Version 4 and the standard variant.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       low >> 50 | 0x8000, low & 0xFFFF'FFFF'FFFF);
}

std::string Device::uniqueIdentifier() {
    constexpr std::string_view key = "deviceId";
    if (Preferences::getString(key).empty()) {
        Preferences::setString(key, newGuid());
        Preferences::save();
    }
    return Preferences::getString(key);
}

}  // namespace platform::sdk
