#pragma once

namespace Vorna {

/// Starts the game in a running engine whose folders are set. Call it once; the frames that follow do the rest.
void launchGame();

}  // namespace Vorna
