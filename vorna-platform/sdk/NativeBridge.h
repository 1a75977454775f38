#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vorna-platform/base/Signal.h"

namespace platform::sdk {

/// Texts by name, in the order of adding.
using TextPairs = std::vector<std::pair<std::string, std::string>>;

struct Device {
    /// Made once and kept in the preferences. It tells nothing about the machine.
    static std::string uniqueIdentifier();
};

/// Stands in for the maker's Android bridge class. Nothing leaves the process. Main thread only.
struct AndroidVornaSDK {
    /// `arguments` holds the analytics key, and is neither kept nor logged.
    static void initSDK(std::string_view appId, std::string_view channel, const TextPairs& /*arguments*/) {
        onInit(appId, channel);
    }
    static std::string getDeviceID() { return Device::uniqueIdentifier(); }
    /// One event of the cloud log.
    static void sendAliEvent(std::string_view name, const TextPairs& attributes) { onEvent(name, attributes); }

    // Where a test listens.
    static inline Signal<std::string_view, std::string_view> onInit;
    static inline Signal<std::string_view, const TextPairs&> onEvent;
};

struct RootUtil {
    /// A desktop has no such thing as a rooted system.
    static bool isDeviceRooted() { return false; }
};

}  // namespace platform::sdk
