#pragma once

#include "vorna-framework/engine/collections/SMap.h"
#include "vorna-framework/engine/core/Prelude.h"
#include "vorna-framework/engine/load/ResourceType.h"
#include "vorna-platform/io/Bytes.h"

namespace VornaEngine {

class BytesReadStream;
class BytesWriteStream;

/// One file of a version record.
struct ResourceSaveData {
    /// The path below the resource root.
    std::string name;
    /// In bytes; 0 leaves it unchecked.
    int size = 0;
    /// The resource version in which the file last changed, which names its folder on the content server.
    int version = 0;
    int saveType = ResourceSaveType::InStreamingAsset;
    int state = ResourceSaveStateType::None;

    int getType() const { return ResourceType::getFileResourceType(name); }
    void readBytes(BytesReadStream& stream);
    void writeBytes(BytesWriteStream& stream) const;
};

/// The contents of `versionInfo.bin`: every resource file of the game. The package, the persistent folder and each
/// version on the content server hold one.
struct VersionSaveData {
    int appVersion = 0;
    int resourceVersion = 0;
    /// The version as players see it.
    std::string version;
    bool isRelease = false;
    SMap<std::string, Ref<ResourceSaveData>> resourceDic;

    /// Stores an entry under its name.
    void add(ResourceSaveData entry);
    static Ref<ResourceSaveData> createBundleSaveData() { return make<ResourceSaveData>(); }

    /// Empty for a damaged file, one of another structure version, or one with a name that leaves the resource folder.
    static Ref<VersionSaveData> fromFile(BytesReadStream& stream);
    static Ref<VersionSaveData> fromFileBytes(platform::ByteSpan bytes);
    platform::Bytes toFileBytes() const;
    /// The part after the structure version. Reading throws for an unsafe name.
    void readBytes(BytesReadStream& stream);
    void writeBytes(BytesWriteStream& stream) const;
};

/// What an update would fetch.
struct VersionReData {
    int64_t size = 0;
    bool isOnlyConfig = false;
};

}  // namespace VornaEngine
