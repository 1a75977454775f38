/*
 * Fills the build options from the project's fixed paths; an empty cache variable counts as unset.
 */
#include <cstdlib>

#include "tools/content/Builder.h"

namespace content {

BuildOptions BuildOptions::ofProject() {
    const char* const cache = std::getenv("VORNA_CONTENT_CACHE");
    return {VORNA_CONTENT_SOURCES, VORNA_CONTENT_OUTPUT, cache && *cache ? cache : VORNA_CONTENT_DEFAULT_CACHE};
}

}  // namespace content
