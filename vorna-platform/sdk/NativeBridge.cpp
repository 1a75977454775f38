#include "vorna-platform/sdk/NativeBridge.h"

#include <fmt/format.h>

#include "vorna-platform/engine/Preferences.h"
#include "vorna-platform/engine/Random.h"

namespace platform::sdk {

std::string Device::uniqueIdentifier() {
    constexpr std::string_view key = "deviceId";
    if (Preferences::getString(key).empty()) {
        Preferences::setString(key, fmt::format("{:016x}", Random::next()));
        Preferences::save();
    }
    return Preferences::getString(key);
}

}  // namespace platform::sdk
