/*
 * Keeps two tables, decoders by kind and built-in assets by path, and makes named assets from
 * payloads. Each table is created at first use and never destroyed, so it can be used while other
 * statics are being set up or torn down. A change takes effect at the next lookup.
 */
#include "vorna-platform/io/Asset.h"

#include <fmt/format.h>

#include <map>

#include "vorna-platform/audio/AudioClip.h"
#include "vorna-platform/particles/Effect.h"
#include "vorna-platform/render/Font.h"
#include "vorna-platform/render/Texture.h"
#include "vorna-platform/skeleton/SkeletonData.h"

namespace platform {

namespace {

// Gives classes built straight from their bytes the signature that the table needs.
template <class T>
Ref<Asset> construct(Bytes payload) {
    return make<T>(std::move(payload));
}

auto& decoders() {
    static auto* const instance = new std::map<AssetKind, Assets::Decoder>{
        {AssetKind::Binary, &construct<BytesAsset>},
        {AssetKind::Texture, &Texture::fromEncoded},
        {AssetKind::Sprite, [](Bytes payload) { return make<Sprite>(Texture::fromEncoded(std::move(payload))); }},
        {AssetKind::Audio, &construct<AudioClip>},
        {AssetKind::Font, &construct<Font>},
        {AssetKind::Effect, &decodeEffect},
        {AssetKind::Skeleton, &skeleton::SkeletonData::decode},
    };
    return *instance;
}

auto& builtIns() {
    // `std::less<>` lets `find` take a `string_view` without building a string.
    static auto* const instance = new std::map<std::string, Ref<Asset>, std::less<>>;
    return *instance;
}

}  // namespace

// Replaces the decoder that the kind already has, the ones listed above included.
void Assets::setDecoder(AssetKind kind, Decoder decoder) { decoders()[kind] = std::move(decoder); }

Ref<Asset> Assets::decode(AssetKind kind, std::string name, Bytes payload) {
    const auto decoder = decoders().find(kind);
    if (decoder == decoders().end()) throw AssetError(fmt::format("no decoder for kind {}", static_cast<int>(kind)));
    Ref<Asset> asset = decoder->second(std::move(payload));
    // A decoder must raise or return an asset, never an empty reference, as the name is set
    // without a test.
    asset->name = std::move(name);
    return asset;
}

void Assets::addBuiltIn(std::string path, Ref<Asset> asset) { builtIns()[std::move(path)] = std::move(asset); }

Ref<Asset> Assets::builtIn(std::string_view path) {
    const auto found = builtIns().find(path);
    return found == builtIns().end() ? nullptr : found->second;
}

}  // namespace platform
