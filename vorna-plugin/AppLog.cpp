/*
 * Packs the members into one JSON object and hands its text to the publisher under a prefixed
 * event name.
 */
#include "vorna-plugin/AppLog.h"

#include "vorna-platform/sdk/Publisher.h"

namespace Vorna {

void sendAppLog(std::string_view name, const std::vector<std::pair<std::string, JsonData>>& members) {
    JsonData object;
    // Set beforehand, so that an empty list is an object too.
    object.SetJsonType(JsonType::Object);
    for (const auto& [key, value] : members) object[key] = value;
    platform::sdk::Publisher::sendAppLog("pellan_game_" + std::string(name), object.ToJson());
}

}  // namespace Vorna
