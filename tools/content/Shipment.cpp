/*
 * Packs each asset into a bundle file of its own, and then describes all of them in the manifest
 * and the version record that the game loads. Adding may happen on several threads: the bundle is
 * built and written outside the lock, and only the table of bundles is guarded. Finishing reads
 * that table without the lock, so it must come after every addition has ended. Loading goes the
 * other way, from an asset's name to its bundle file, with the same naming rules and head length
 * as the writing side.
 */
#include "tools/content/Shipment.h"

#include <fmt/format.h>

#include "vorna-framework/engine/core/VornaGlobal.h"
#include "vorna-framework/engine/load/BundleManifest.h"
#include "vorna-framework/engine/load/VersionSaveData.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/io/Bundle.h"

namespace content {

using namespace VornaEngine;
using platform::AssetKind;

namespace {

constexpr std::string_view BundleFolder = "bundles";
constexpr size_t HeadLength = 100;
constexpr int AppVersion = 1;
constexpr int ResourceVersion = 1;

std::string internalNameOf(std::string_view name) { return ResourceInfoData::create(std::string(name), 0).getUName(); }

/// Flat and in lower case, since the game tells bundles apart by their base names alone.
std::string bundleNameOf(std::string_view name) {
    // Drops the head that internal names start with, then flattens the rest: "a/b" becomes "a-b".
    std::string flat = internalNameOf(name).substr(VornaGlobal::sourceHeadL.size());
    std::ranges::replace(flat, '/', '-');
    return fmt::format("{}/{}.bundle", BundleFolder, flat);
}

ResourceSaveData fileEntry(const std::string& name, size_t size) {
    return {.name = name, .size = static_cast<int>(size), .version = ResourceVersion};
}

}  // namespace

std::string ResourceName::descriptor(std::string_view package) {
    return fmt::format("automatic_widget/{}_wdg.bytes", package);
}

// The package appears twice: "shop" and "icon" give "automatic_widget_texture/shop/shop_icon".
std::string ResourceName::texture(std::string_view package, std::string_view file) {
    return fmt::format("automatic_widget_texture/{0}/{0}_{1}", package, file);
}

std::string ResourceName::sound(std::string_view package, std::string_view file) {
    return fmt::format("automatic_widget_sound/{}_{}", package, file);
}

std::string ResourceName::effect(std::string_view name) { return fmt::format("effect/Prefab/{}.prefab", name); }

std::string ResourceName::skeleton(std::string_view name) {
    return fmt::format("skeleton/{0}/{0}_SkeletonData.asset", name);
}

void Shipment::addAsset(const std::string& name, AssetKind kind, Bytes payload, const std::string& where) {
    const std::string file = bundleNameOf(name);
    std::vector<platform::BundleItem> items;
    items.push_back({internalNameOf(name), Path(name).stem(), kind, std::move(payload)});
    const Bytes bundle = platform::writeBundle(Path(file).filename().native(), items, HeadLength);
    const int type = kind == AssetKind::Font ? ResourceType::Font : ResourceType::getFileResourceType(name);
    {
        const std::lock_guard lock(_mutex);
        // The key is the bundle's file, so two names that flatten to the same file clash as well.
        const auto [entry, isNew] = _bundles.try_emplace(file, Shipped{name, type, bundle.size(), where});
        if (!isNew) {
            // Sorted, so that the message is the same whichever thread came first: sources "a:3"
            // and "b:9" give "b:9: ... is made at a:3 too". The throw comes before the write, so
            // the first asset's bundle stays as it is.
            const auto [first, second] = std::minmax(where, entry->second.where);
            throw Mistake(fmt::format("{}: {} is made at {} too", second, name, first));
        }
    }
    addFile(file, bundle);
}

void Shipment::addFile(const std::string& name, ByteSpan bytes) {
    // Compares the whole content, and a file that is absent or unreadable is written.
    const std::optional<Bytes> present = platform::readFile(_folder / name);
    if (!present || platform::asText(*present) != platform::asText(bytes)) writeBytes(_folder / name, bytes);
}

void Shipment::finish() {
    BundleManifest manifest;
    // Not a release: the game then takes this record at every start, whatever it has seen before.
    VersionSaveData version{AppVersion, ResourceVersion, std::string(platform::Application::version), false};
    // Each bundle takes two numbers, its own and its asset's: 1 and 2, then 3 and 4. The map is
    // sorted by file name, so the numbers do not depend on the order in which threads added.
    int lastId = 0;
    for (const auto& [file, shipped] : _bundles) {
        const int bundleId = ++lastId;
        const int assetId = ++lastId;
        manifest.bundles.push_back({bundleId, {}, {assetId}});
        manifest.resources.push_back({bundleId, file, ResourceType::Bundle});
        manifest.resources.push_back({assetId, shipped.assetName, shipped.type});
        version.add(fileEntry(file, shipped.size));
    }
    // Must be complete before the version record, which lists the manifest's size.
    const Bytes manifestBytes = manifest.toFileBytes();
    version.add(fileEntry(VornaGlobal::bundleInfoPath, manifestBytes.size()));
    addFile(VornaGlobal::bundleInfoPath, manifestBytes);
    addFile(VornaGlobal::versionInfoPath, version.toFileBytes());

    // Removes each listed bundle that this run did not add, whatever the reason. The list is
    // complete before the first removal, so deleting does not disturb the walk through the folder.
    for (const Path& file : filesIn(_folder / BundleFolder, ".bundle")) {
        if (!_bundles.contains(BundleFolder / file.filename())) std::filesystem::remove(file);
    }
}

Ref<platform::Asset> Shipment::load(const Path& folder, std::string_view name) {
    const Path file = folder / bundleNameOf(name);
    return std::filesystem::exists(file) ? platform::Bundle::open(file, HeadLength)->load(internalNameOf(name))
                                         : nullptr;
}

}  // namespace content
