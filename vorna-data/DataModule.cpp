/*
 * Registers the data module's table hooks and save upgrades with AssemblyControl, under the base
 * types IConfigEx and BaseSaveDataLevelUp.
 */
#include "vorna-data/DataModule.h"

#include "vorna-data/config/HouseTables.h"
#include "vorna-data/config/KungfuTables.h"
#include "vorna-data/config/TowerTables.h"
#include "vorna-data/config/UnlockTables.h"
#include "vorna-framework/app/save/Player.h"
#include "vorna-framework/engine/core/AssemblyControl.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/VornaGlobal.h"

namespace Vorna {
namespace {

/// An upgrade of the save that has nothing to change.
template <int version>
struct LoggedLevelUp final : BaseSaveDataLevelUp {
    // The version is a template argument so that each upgrade is a type of its own, which
    // `module->add` needs to register them separately.
    int getVersion() const override { return version; }
    void onLevelUp(Player& /*player*/) override { Ctrl::log("数据升级 " + std::to_string(version)); }
};

using LevelUp_1 = LoggedLevelUp<1>;
using LevelUp_2 = LoggedLevelUp<2>;

}  // namespace

void registerDataModule() {
    // Installing tables calls this each time, and may happen more than once in a process. A module
    // that is already loaded ends the call here, so no type is added twice.
    if (AssemblyControl::find(VornaGlobal::dataAssemblyName)) return;
    const auto module = AssemblyControl::load(VornaGlobal::dataAssemblyName);
    module->add<GEventConfigEx, void, IConfigEx>();
    module->add<GFurnitureConfigEx, void, IConfigEx>();
    module->add<GKungfuConfigEx, void, IConfigEx>();
    module->add<GTowerConfigEx, void, IConfigEx>();
    module->add<LevelUp_1, void, BaseSaveDataLevelUp>();
    module->add<LevelUp_2, void, BaseSaveDataLevelUp>();
}

}  // namespace Vorna
