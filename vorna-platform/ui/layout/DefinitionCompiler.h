#pragma once

#include "vorna-platform/ui/layout/Library.h"

namespace platform::ui::layout {

/// Turns an expanded `<view>`, `<item>` or `<component>` into nodes. Plain names are sought in `homes`.
Compiled compileDefinition(Library& library, std::vector<std::string> homes, Element definition);

}  // namespace platform::ui::layout
