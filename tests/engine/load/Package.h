/*
 * Builds a package folder for tests: files on disk, a manifest of bundles and ids, and a version
 * record of names, sizes and versions. Each write puts a file down and adds its record entry at
 * once, while manifest and record reach the disk in finish, so that call comes last and is
 * repeated after later changes.
 */
#pragma once

#include "vorna-framework/engine/core/FileUtils.h"
#include "vorna-framework/engine/core/VornaSetting.h"
#include "vorna-framework/engine/load/BundleManifest.h"
#include "vorna-framework/engine/load/VersionSaveData.h"
#include "vorna-platform/io/Bundle.h"

namespace VornaEngine {

/// Writes resources into a folder as the content builder would.
class Package {
public:
    Package(std::string folder, int resourceVersion) : _folder(std::move(folder)) {
        record = {.appVersion = 1,
                  .resourceVersion = resourceVersion,
                  .version = "1.0",
                  .isRelease = true,
                  .resourceDic = {}};
    }

    /// The next version, which lists the same files until they are written again.
    Package next(std::string folder) const {
        // Entries taken from the old record keep their version number, and a file written again
        // gets the raised one. No file is copied to the new folder.
        Package package(std::move(folder), record.resourceVersion + 1);
        package.record.resourceDic = record.resourceDic;
        package.manifest = manifest;
        return package;
    }

    /// A bundle NAME.bundle, with the id after its own for the one asset NAME.txt.
    void addBundle(int id, const std::string& name, std::vector<int> depends = {}) {
        // Takes up two ids: 10 also uses 11, so the next bundle needs another pair.
        manifest.bundles.push_back({id, std::move(depends), {id + 1}});
        manifest.resources.push_back({id, name + ".bundle", ResourceType::Bundle});
        manifest.resources.push_back({id + 1, name + ".txt", ResourceType::Other});
        writeBundle(name, "first " + name);
    }

    // Leaves the manifest alone, so it can be called again to change the content of a bundle
    // already listed.
    void writeBundle(const std::string& name, std::string_view text, platform::AssetKind kind = {}) {
        const platform::BundleItem item{FileUtils::getBundleResourceUseName(name + ".txt"), name, kind,
                                        platform::toBytes(text)};
        write(name + ".bundle", platform::writeBundle(name + ".bundle", {item}, VornaSetting::encryptHeadLen));
    }

    void addLooseFile(int id, const std::string& name, std::string_view text) {
        // The one id stands for both the bundle and its single content.
        manifest.bundles.push_back({id, {}, {id}});
        manifest.resources.push_back({id, name, ResourceType::getFileResourceType(name)});
        write(name, platform::toBytes(text));
    }

    void write(const std::string& name, const Bytes& bytes, int saveType = ResourceSaveType::InStreamingAsset) {
        platform::writeFile(path(name), bytes);
        record.add({name, static_cast<int>(bytes.size()), record.resourceVersion, saveType});
    }

    /// Writes the manifest and the version record.
    void finish() {
        // Goes through write so that the record lists the manifest too. The record follows,
        // written directly because it does not list itself.
        write("bundleInfo.bin", manifest.toFileBytes());
        platform::writeFile(path("versionInfo.bin"), record.toFileBytes());
    }

    std::string path(const std::string& name) const { return _folder + "/" + name; }

    VersionSaveData record;
    BundleManifest manifest;

private:
    std::string _folder;
};

}  // namespace VornaEngine
