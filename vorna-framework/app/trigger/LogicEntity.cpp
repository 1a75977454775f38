/*
 * Default clock and chance for a logic object, forwarded to the framework's static helpers. The
 * methods are virtual, so a subclass can substitute its own, and `getTimeSeconds` then follows the
 * substituted clock.
 */
#include "vorna-framework/app/trigger/LogicEntity.h"

#include "vorna-framework/engine/core/DateControl.h"
#include "vorna-framework/engine/core/MathUtils.h"

namespace Vorna {

int64_t LogicEntity::getTimeMillis() const { return DateControl::getTimeMillis(); }

int LogicEntity::randomInt(int range) { return MathUtils::randomInt(range); }

bool LogicEntity::randomProb(int prob, int max) { return MathUtils::randomProb(prob, max); }

int LogicEntity::randomRange(int start, int end) { return MathUtils::randomRange(start, end); }

int LogicEntity::randomRange2(int start, int end) { return MathUtils::randomRange2(start, end); }

}  // namespace Vorna
