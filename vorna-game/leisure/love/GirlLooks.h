#pragma once

// How the girls' boards word a girl.

#include <fmt/format.h>

#include "vorna-system/love/LoveSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {

/// "生命:120"
inline std::string bonusText(const girlInfo& girl, int amount) {
    return fmt::format("{}:{}", UserSystemUtils::getRoleAttrName(girl.attrType()), amount);
}

}  // namespace Vorna
