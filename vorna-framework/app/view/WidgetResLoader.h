#pragma once

#include "vorna-framework/engine/core/Prelude.h"

namespace Vorna {

class BaseLogic;

/// Loads UI packages with all that they depend on, counts who holds each, and serves their pictures and sounds.
struct WidgetResLoader {
    static inline bool showLog = false;

    static std::string getResName(std::string_view logicPackageName);
    static std::string getSoundResName(std::string_view packageName, std::string_view file);
    /// Makes the toolkit give a package's assets back to the resource system.
    static void installReleaseHooks();

    /// Each load holds the package, and each dependency once for every path to it.
    static void loadLogicPackage(const BaseLogic& logic, Action overFunc);
    static void loadPackageRes(std::string name, Action overFunc);
    static void releaseLogicPackage(const BaseLogic& logic);
    static void unLoadPackageRes(const std::string& packageName) { doReleaseLogicPackage(packageName); }
    static int refCount(const std::string& name);

private:
    /// Loads the packages of `list`, last first.
    static void onAsyncLoadPackage(std::vector<std::string> list, Action overFunc);
    static void doReleaseLogicPackage(const std::string& packageName);
    static int addRefCount(const std::string& name);
    static int subRefCount(const std::string& name);
};

}  // namespace Vorna
