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

/// What opens a locked girl: "声望塔达到19层解锁".
inline std::string unlockHint(const girlInfo& girl) { return fmt::format("声望塔达到{}层解锁", girl.needReputation()); }

}  // namespace Vorna
