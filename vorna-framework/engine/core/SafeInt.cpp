#include "vorna-framework/engine/core/SafeInt.h"

#include <fmt/format.h>

#include "vorna-framework/engine/core/MathUtils.h"

namespace VornaEngine {

int SafeInt::encryptCode(int value) {
    constexpr int keyRange = 1'000'000;
    _curKey = LGCRandom::random(-keyRange, keyRange);
    return value ^ (_curKey << 1);
}

std::string SafeInt::toString(std::string_view format) const {
    return fmt::format(fmt::runtime(fmt::format("{{:{}}}", format)), v());
}

}  // namespace VornaEngine
