/*
 * Holds the loaded modules in one list for the whole program, looks them up by name, and creates
 * instances of the classes that they registered. `init` only searches that list, so a module
 * loaded afterwards does not reach its static field until `init` runs again.
 */
#include "vorna-framework/engine/core/AssemblyControl.h"

#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/VornaGlobal.h"

namespace VornaEngine {

namespace {

std::vector<Ref<Assembly>> loadedAssemblies;

}  // namespace

void Assembly::addMethod(std::string name, Action method) { _methods.emplace_back(std::move(name), std::move(method)); }

Action Assembly::getMethod(std::string_view name) const {
    // Names are not checked for duplicates when added; the first one registered wins.
    for (const auto& [methodName, method] : _methods) {
        if (methodName == name) return method;
    }
    return nullptr;
}

Ref<Assembly> AssemblyControl::load(std::string_view name) {
    if (Ref<Assembly> assembly = find(name)) return assembly;
    return loadedAssemblies.emplace_back(make<Assembly>(std::string(name)));
}

Ref<Assembly> AssemblyControl::find(std::string_view name) {
    for (const Ref<Assembly>& assembly : loadedAssemblies) {
        if (assembly->getName() == name) return assembly;
    }
    return nullptr;
}

void AssemblyControl::init() {
    dataAssembly = find(VornaGlobal::dataAssemblyName);
    systemAssembly = find(VornaGlobal::systemAssemblyName);
    mainAssembly = find(VornaGlobal::mainAssemblyName);
    battleAssembly = find(VornaGlobal::battleAssemblyName);
    pluginAssembly = find(VornaGlobal::pluginAssemblyName);
}

bool AssemblyControl::require(const Ref<Assembly>& assembly, std::string_view message) {
    // Callers also test the result, so an empty module produces no instances.
    if (!assembly) Ctrl::throwError(message);
    return static_cast<bool>(assembly);
}

void AssemblyControl::discover(const Ref<Assembly>& assembly, Assembly::Relation relation, const std::type_info& parent,
                               const Receiver& oneCall) {
    if (!require(assembly, "assembly 不能为空")) return;
    // Iterates over a copy, so that `oneCall` may register more classes in this module; those are
    // not visited in this run.
    for (const Assembly::ClassEntry& entry : std::vector(assembly->_classes)) {
        // Compares the types themselves, since one type may have several `type_info` addresses.
        // The exact match also makes the receiver's cast from `void` valid.
        if (entry.relation == relation && *entry.parent == parent) oneCall(entry.create());
    }
}

}  // namespace VornaEngine
