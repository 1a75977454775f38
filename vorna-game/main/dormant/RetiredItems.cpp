/*
 * Overrides for two item logics: one binds a red-dot event without acting on it, the other starts
 * a disposal timer when shown.
 */
#include "vorna-game/main/dormant/RetiredItems.h"

#include "vorna-game/app/Screen.h"
#include "vorna-system/common/GameSystem.h"

namespace Vorna {

void treasureButton2Logic::bindEvents(EventBinder& events) { bindNothing<EventSetRedPositionData>(events); }

void kongfuname2Logic::onShow() {
    constexpr int LifeMs = 1000;
    TimeDriver::instance.setTimeOut(guarded(this, [this] { component()->dispose(); }), LifeMs);
}

}  // namespace Vorna
