#pragma once

#include "vorna-framework/engine/core/JsonData.h"
#include "vorna-framework/engine/core/Prelude.h"

namespace Vorna {

/// Sends the event "pellan_game_" + `name` to the publisher's app log, with the members as one JSON object.
void sendAppLog(std::string_view name, const std::vector<std::pair<std::string, JsonData>>& members);

}  // namespace Vorna
