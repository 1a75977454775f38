#pragma once

namespace Vorna {

/// Announces the data module's table hooks and save upgrades to the framework. Call it before the framework's set-up;
/// a second call does nothing.
void registerDataModule();

}  // namespace Vorna
