#pragma once

// What nearly every screen needs. It is precompiled for this layer.

#include <fmt/format.h>

#include "vorna-data/NumberExtension.h"
#include "vorna-data/config/Tables.h"
#include "vorna-data/event/Events.h"
#include "vorna-data/save/GPlayer.h"
#include "vorna-framework/app/view/Element.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/MathUtils.h"
#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-game/app/AdUtils.h"
#include "vorna-game/app/Utils.h"
#include "vorna-system/common/Ids.h"
#include "vorna-system/currency/CurrencySystem.h"
#include "vorna-system/unlock/RedPositionSystem.h"
