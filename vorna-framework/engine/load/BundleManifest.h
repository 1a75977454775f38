#pragma once

#include <optional>

#include "vorna-framework/engine/core/Prelude.h"
#include "vorna-framework/engine/load/ResourceType.h"
#include "vorna-platform/io/Bytes.h"

namespace VornaEngine {

class BytesReadStream;
class BytesWriteStream;

/// A resource of the registry: an asset, a bundle or a loose file.
struct ResourceInfoData {
    int id = 0;
    /// The path below the resource root.
    std::string name;
    int type = ResourceType::Unknown;

    static ResourceInfoData create(std::string name, int type) { return {0, std::move(name), type}; }
    /// The name by which its bundle knows it.
    std::string getUName() const;
    void readBytes(BytesReadStream& stream);
    void writeBytes(BytesWriteStream& stream) const;
};

/// What a bundle holds and needs. A loose file has one too, which lists its own id.
struct BundleInfoData {
    int id = 0;
    std::vector<int> depends;
    std::vector<int> assets;

    void readBytes(BytesReadStream& stream);
    void writeBytes(BytesWriteStream& stream) const;
};

/// The contents of `bundleInfo.bin`.
struct BundleManifest {
    std::vector<BundleInfoData> bundles;
    std::vector<ResourceInfoData> resources;

    /// None for a damaged file or one of another structure version.
    static std::optional<BundleManifest> fromFileBytes(platform::ByteSpan bytes);
    platform::Bytes toFileBytes() const;
    /// The part after the structure version.
    void readBytes(BytesReadStream& stream);
    void writeBytes(BytesWriteStream& stream) const;
};

}  // namespace VornaEngine
