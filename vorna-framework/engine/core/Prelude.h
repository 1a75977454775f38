#pragma once

// The vocabulary that every layer above the platform speaks.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vorna-platform/base/Fault.h"
#include "vorna-platform/base/Numbers.h"
#include "vorna-platform/base/Signal.h"

namespace VornaEngine {

using platform::Action, platform::Callback, platform::Signal, platform::bind, platform::guarded;
using platform::contain, platform::reportFault;
using platform::Object, platform::Ref, platform::Weak, platform::make, platform::refOf;
using platform::toInt, platform::toLong, platform::wrapAdd, platform::wrapMul, platform::wrapSub;

}  // namespace VornaEngine

namespace Vorna {

using namespace VornaEngine;

}  // namespace Vorna
