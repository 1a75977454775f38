#pragma once

#include "tools/content/Workshop.h"

namespace content {

/// The MP3 of an ABC score, trimmed and levelled. Two comment lines of the score are heeded: "% loop" makes it music
/// that ends on its last beat, with its echo folded into its start, and "% volume 0.5" scales the level.
Bytes performScore(const Workshop& workshop, const Path& score);

}  // namespace content
