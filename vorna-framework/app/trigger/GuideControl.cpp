/*
 * Makes the executor that the other methods dereference, so it runs first, and then hands
 * `onFrame` to the time driver.
 */
#include "vorna-framework/app/trigger/GuideControl.h"

#include "vorna-framework/app/flow/GameFactoryControl.h"
#include "vorna-framework/engine/core/TimeDriver.h"

namespace Vorna {

void GuideControl::construct() {
    _executor = GameC::factory->createGuideTriggerExecutor();
    _executor->construct();
    TimeDriver::instance.setFrame(bind(this, &GuideControl::onFrame));
}

}  // namespace Vorna
