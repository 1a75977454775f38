#pragma once

#include "vorna-platform/io/Bytes.h"

namespace platform {

/// Takes the patch files of an update. Native code cannot be patched, so they are counted and never run.
struct HotPatch {
    static void load(ByteSpan /*patch*/) { ++loadedCount; }

    static inline int loadedCount = 0;
};

}  // namespace platform
