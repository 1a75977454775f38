/*
 * Loads a UI package by fetching its descriptor, adding it to the toolkit and then doing the same
 * for its dependencies, one after another, before the callback runs. _refCountDict counts the
 * holders of each package; a release walks the same dependencies and removes a package once its
 * count reaches zero. Pictures and sounds are fetched when the toolkit asks through
 * asyncLoadWidgetResource, and the release hooks rebuild the resource path from the asset's name
 * to unload them.
 */
#include "vorna-framework/app/view/WidgetResLoader.h"

#include "vorna-framework/app/view/BaseLogic.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/load/LoadControl.h"
#include "vorna-platform/ui/Package.h"

namespace Vorna {
namespace {

using platform::Asset;

// A name is present only while its count is above zero, because subRefCount erases it at zero.
std::map<std::string, int> _refCountDict;

std::string textureResName(std::string_view packageName, std::string_view file) {
    return fmt::format("automatic_widget_texture/{0}/{0}_{1}", packageName, file);
}

void asyncLoadWidgetResource(const std::string& name, const std::string& extension, platform::AssetKind /*type*/,
                             const Ref<ui::PackageItem>& item) {
    if (extension != ".mp3" && extension != ".png") {
        return Ctrl::errorLog(fmt::format(
            "[WidgetResLoader.asyncLoadWidgetResource] 不支持的加载资源格式 extension: {} name: {}", extension, name));
    }
    const std::string resource = extension == ".mp3" ? WidgetResLoader::getSoundResName(item->packageName, item->file)
                                                     : textureResName(item->packageName, item->file);
    LoadControl::loadOne(resource, [resource, item] {
        // The item may be disposed while its resource loads; nobody would then receive the asset,
        // so the load is given back at once.
        if (item->isDisposed()) return LoadControl::unloadOne(resource);
        item->deliver(LoadControl::getResource(resource), ui::DestroyMethod::Custom);
    });
}

// An asset is named PACKAGE_FILE, which is why a package's name holds no underscore.

void releaseNTexture(const Ref<Asset>& texture) {
    // The folder is the part before the first underscore: "Bag_atlas0" gives
    // "automatic_widget_texture/Bag/Bag_atlas0.png", which is what textureResName builds for file
    // "atlas0.png" of package "Bag". A package "My_Bag" would give folder "My" and miss its
    // resource.
    const std::string& name = texture->name;
    LoadControl::unloadOne(fmt::format("automatic_widget_texture/{}/{}.png", name.substr(0, name.find('_')), name));
}

// For file "click.mp3" of package "Bag", getSoundResName gives
// "automatic_widget_sound/Bag_click.mp3"; an asset named "Bag_click" leads back to that path.
void releaseNAudioClip(const Ref<Asset>& audio) {
    LoadControl::unloadOne(fmt::format("automatic_widget_sound/{}.mp3", audio->name));
}

/// The package of a descriptor that has just loaded, added to the toolkit if it is not there yet.
Ref<ui::Package> openPackage(const std::string& name) {
    if (Ref<ui::Package> package = ui::Package::getByName(name)) return package;
    const auto descriptor = LoadControl::getResource(WidgetResLoader::getResName(name)).as<platform::BytesAsset>();
    return descriptor ? ui::Package::add(descriptor->bytes, &asyncLoadWidgetResource) : nullptr;
}

}  // namespace

std::string WidgetResLoader::getResName(std::string_view logicPackageName) {
    return fmt::format("automatic_widget/{}_wdg.bytes", logicPackageName);
}

std::string WidgetResLoader::getSoundResName(std::string_view packageName, std::string_view file) {
    return fmt::format("automatic_widget_sound/{}_{}", packageName, file);
}

void WidgetResLoader::installReleaseHooks() {
    ui::Package::destroyTexture = &releaseNTexture;
    ui::Package::destroySound = &releaseNAudioClip;
}

void WidgetResLoader::loadLogicPackage(const BaseLogic& logic, Action overFunc) {
    loadPackageRes(std::string(logic.getPackageName()), std::move(overFunc));
}

void WidgetResLoader::loadPackageRes(std::string name, Action overFunc) {
    // An empty name becomes an empty list, so overFunc runs at once and nothing is counted.
    onAsyncLoadPackage(name.empty() ? std::vector<std::string>() : std::vector{std::move(name)}, std::move(overFunc));
}

// The list works as a stack. If A depends on B and C, it goes from [A] to [B, C]; C and all below
// it load before B, and overFunc runs when the list is empty. A package that cannot be opened ends
// the chain without calling overFunc.
void WidgetResLoader::onAsyncLoadPackage(std::vector<std::string> list, Action overFunc) {
    if (list.empty()) return overFunc();
    const std::string name = std::move(list.back());
    list.pop_back();
    LoadControl::loadOne(getResName(name), [name, list, overFunc]() mutable {
        const Ref<ui::Package> package = openPackage(name);
        if (!package) return reportFault("加载logic资源失败：" + name);
        addRefCount(name);
        // Dependencies are added even when the package was open already, so that each load counts
        // the whole tree. If B and C both need D, D gains two, and doReleaseLogicPackage takes two
        // away.
        list.insert(list.end(), package->dependencies().begin(), package->dependencies().end());
        onAsyncLoadPackage(std::move(list), overFunc);
    });
}

void WidgetResLoader::releaseLogicPackage(const BaseLogic& logic) {
    doReleaseLogicPackage(std::string(logic.getPackageName()));
}

void WidgetResLoader::doReleaseLogicPackage(const std::string& packageName) {
    if (const Ref<ui::Package> package = ui::Package::getByName(packageName)) {
        // Dependencies go first, because subRefCount may remove the package whose list is being
        // walked. The local reference keeps that list alive meanwhile.
        for (const std::string& dependency : package->dependencies()) doReleaseLogicPackage(dependency);
        subRefCount(packageName);
    } else if (showLog) {
        Ctrl::warnLog(fmt::format(
            "[WidgetResLoader.releaseLogicPackage] 释放失败，没有缓存 {} logic的model加载失败，或者加载中被释放！",
            packageName));
    }
}

int WidgetResLoader::refCount(const std::string& name) {
    return _refCountDict.contains(name) ? _refCountDict.at(name) : 0;
}

int WidgetResLoader::addRefCount(const std::string& name) {
    const int count = ++_refCountDict[name];
    if (showLog) Ctrl::log(fmt::format("[WidgetResLoader] 包 [{}] 增加引用计数后 :{}", name, count));
    return count;
}

int WidgetResLoader::subRefCount(const std::string& name) {
    if (!_refCountDict.contains(name)) {
        Ctrl::errorLog("[WidgetResLoader] 不改出现，不存在 " + name);
        return 0;
    }
    // A count of 2 drops to 1 and the package stays; a count of 1 drops to 0 and falls through to
    // the removal.
    if (const int count = --_refCountDict.at(name); count > 0) {
        if (showLog) Ctrl::log(fmt::format("[WidgetResLoader] 包 [{}] 引用计数剩余 :{}", name, count));
        return count;
    }
    _refCountDict.erase(name);
    ui::Package::remove(name);
    if (showLog) Ctrl::log(fmt::format("[WidgetResLoader] 包 [{}] 引用计数为0 完全释放!", name));
    return 0;
}

}  // namespace Vorna
