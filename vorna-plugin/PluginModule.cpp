/*
 * Registers the ad, analytics and game SDK classes in the assembly named by pluginAssemblyName,
 * each together with the interface that it implements.
 */
#include "vorna-plugin/PluginModule.h"

#include "vorna-framework/engine/core/AssemblyControl.h"
#include "vorna-framework/engine/core/VornaGlobal.h"
#include "vorna-plugin/GameSDKAdapter.h"
#include "vorna-plugin/PellanAD.h"
#include "vorna-plugin/PellanAnalytics.h"

namespace Vorna {

void registerPluginModule() {
    const Ref<Assembly> plugins = AssemblyControl::load(VornaGlobal::pluginAssemblyName);
    plugins->add<PellanAD, void, IAdHandle>();
    plugins->add<PellanAnalytics, void, IAnalyticsSDK>();
    plugins->add<GameSDKAdapter, void, IGameSDK>();
}

}  // namespace Vorna
