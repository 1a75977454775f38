#pragma once

// How the girls' boards word and picture a girl.

#include <fmt/format.h>

#include "vorna-system/love/LoveSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {

/// "生命:120"
inline std::string bonusText(const girlInfo& girl, int amount) {
    return fmt::format("{}:{}", UserSystemUtils::getRoleAttrName(girl.attrType()), amount);
}

/// The address of the scene that she stands in.
inline std::string placeOf(const girlInfo& girl) { return UserSystemUtils::getResUrl("love", girl.model() + "_place"); }

/// The address of the small view of her place that lies behind her portrait.
inline std::string vignetteOf(const girlInfo& girl) {
    return UserSystemUtils::getResUrl("love", girl.model() + "_vignette");
}

}  // namespace Vorna
