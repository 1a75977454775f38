#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "vorna-platform/base/Callback.h"
#include "vorna-platform/io/Bytes.h"

namespace platform {

/// What a bundle's payload is decoded to. The numbers are stored in bundles.
enum class AssetKind : uint8_t {
    /// Any bytes, as a `BytesAsset`.
    Binary = 0,
    /// PNG or JPEG, as a `Texture`.
    Texture = 1,
    /// PNG or JPEG, as a `Sprite` over a whole texture.
    Sprite = 2,
    /// MP3 or WAV, as an `AudioClip`.
    Audio = 3,
    /// TrueType, as a `Font`.
    Font = 4,
    /// What `packEffect` writes, as a template `SceneObject`.
    Effect = 5,
    /// What `SkeletonData::encode` writes.
    Skeleton = 6,
};

/// Raised for damaged content, and for an asset taken as what it is not.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Base of everything that can come out of a bundle. Test its kind with `Ref::as`. Unloading disposes it.
class Asset : public Object {
public:
    /// In its own case, without folder and extension.
    std::string name;
};

class BytesAsset : public Asset {
public:
    explicit BytesAsset(Bytes content) : bytes(std::move(content)) {}
    std::string_view text() const { return asText(bytes); }

    Bytes bytes;
};

/// The asset as a `T`. An empty one stays empty; one of another kind raises.
template <class T>
Ref<T> assetCast(const Ref<Asset>& asset) {
    Ref<T> result = asset.as<T>();
    if (asset && !result) throw AssetError("the asset " + asset->name + " is of another kind");
    return result;
}

/// Turns payloads into assets.
struct Assets {
    /// Raises for a damaged payload.
    using Decoder = Callback<Ref<Asset>(Bytes)>;

    static void setDecoder(AssetKind kind, Decoder decoder);
    /// Raises when the payload is damaged or the kind has no decoder.
    static Ref<Asset> decode(AssetKind kind, std::string name, Bytes payload);

    /// Assets that are part of the program, by path without extension.
    static void addBuiltIn(std::string path, Ref<Asset> asset);
    static Ref<Asset> builtIn(std::string_view path);
};

}  // namespace platform
