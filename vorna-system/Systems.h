#pragma once

namespace Vorna {

/// Declares the game's systems to the registry. Call it once, before the player logs in.
void registerSystems();

}  // namespace Vorna
