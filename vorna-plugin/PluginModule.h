#pragma once

namespace Vorna {

/// Lists the SDK adapters in the plug-in module, where the framework looks for them. Call it before the set-up.
void registerPluginModule();

}  // namespace Vorna
