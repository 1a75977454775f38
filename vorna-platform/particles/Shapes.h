#pragma once

#include <optional>
#include <string_view>

#include "vorna-platform/render/Texture.h"

namespace platform {

/// The white pictures that every effect can use without artwork. They share one texture.
struct Shapes {
    /// A shape's place on the sheet; none for another name.
    static std::optional<Rect> find(std::string_view name);
    static const Texture& sheet();
};

}  // namespace platform
