#pragma once

#include "vorna-framework/app/view/Element.h"

namespace Vorna {

/// Every view and item of the layouts. The list is generated with their classes.
std::vector<const ElementInfo*> allElements();

}  // namespace Vorna
