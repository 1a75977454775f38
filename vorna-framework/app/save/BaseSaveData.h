#pragma once

#include <boost/describe/class.hpp>

#include "vorna-framework/engine/core/BaseSerialData.h"
#include "vorna-framework/engine/core/Prelude.h"

namespace Vorna {

/// Base of every record of the player's save.
struct BaseSaveData : BaseSerialData {
    BOOST_DESCRIBE_CLASS(BaseSaveData, (BaseSerialData), (), (), ())
};

}  // namespace Vorna
