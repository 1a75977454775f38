#pragma once

#include "tools/content/Raster.h"
#include "vorna-platform/skeleton/SkeletonData.h"
#include "vorna-platform/ui/Frame.h"

namespace content {

struct Picture {
    std::string name;
    Drawing drawing;
    platform::ui::Insets slice;
};

/// A skeleton whose slots have no pixels yet: each one's target is the box of the whole drawing of the same number.
struct SkeletonSource {
    std::string name;
    std::string where;
    platform::Ref<platform::skeleton::SkeletonData> data;
    std::vector<Drawing> drawings;
};

/// What one source file declares.
struct Artwork {
    /// Reads an SVG file, or runs a script unless it and all that it imports are as they were.
    static Artwork read(const Workshop& workshop, const Path& file);

    std::vector<Picture> pictures;
    std::vector<SkeletonSource> skeletons;
};

}  // namespace content
