#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vorna-platform/io/Asset.h"

namespace platform {

class Bundle;

/// One asset as it is stored.
struct BundleItem {
    /// What it is taken out by, such as "assets/source/fonts/title.ttf".
    std::string internalName;
    /// The `Asset::name` that it gets.
    std::string assetName;
    AssetKind kind = AssetKind::Binary;
    Bytes payload;
};

/// A bundle's bytes: `headLength` bytes of head, then a table of the items, then their payloads, each with a checksum.
Bytes writeBundle(std::string_view name, const std::vector<BundleItem>& items, size_t headLength = 0);

/// The opening of a bundle file, to be polled. The work is one short read, done at the first poll.
class BundleRequest {
public:
    BundleRequest(std::string path, size_t offset) : _path(std::move(path)), _offset(offset) {}

    bool isDone();
    float progress() const { return _done ? 1 : 0; }
    /// Empty when the file is missing or damaged.
    Ref<Bundle> bundle();

private:
    std::string _path;
    size_t _offset;
    Ref<Bundle> _bundle;
    bool _done = false;
};

/// The taking of one asset, to be polled. The work is done at the first poll.
class AssetRequest {
public:
    AssetRequest(Ref<Bundle> bundle, std::string name) : _bundle(std::move(bundle)), _name(std::move(name)) {}

    bool isDone();
    Ref<Asset> asset();

private:
    Ref<Bundle> _bundle;
    std::string _name;
    Ref<Asset> _asset;
};

/// A set of assets in one file. Opening reads only the table. Whatever is missing or damaged is logged as an error and
/// gives an empty reference. Main thread only.
class Bundle : public Asset {
public:
    static Ref<Bundle> open(const std::string& path, size_t offset = 0);
    static Ref<BundleRequest> openAsync(std::string path, size_t offset = 0);
    /// Steps over a head, if the bytes have one.
    static Ref<Bundle> fromBytes(Bytes bytes);
    /// The bundles that are held and not unloaded.
    static std::vector<Ref<Bundle>> allOpen();

    std::vector<std::string> assetNames() const;
    /// The internal names that end in ".scene".
    std::vector<std::string> scenePaths() const;
    bool contains(std::string_view internalName) const;
    /// The same name gives the same object. Empty, with no error, when the bundle has no such asset.
    Ref<Asset> load(std::string_view internalName);
    Ref<AssetRequest> loadAsync(std::string internalName);
    /// An item's stored bytes.
    std::optional<Bytes> payload(std::string_view internalName) const;
    /// Closes the bundle. With `withAssets` it disposes what was taken from it; a holder can still use such an asset.
    void unload(bool withAssets);

private:
    struct Entry {
        std::string internalName;
        std::string assetName;
        AssetKind kind;
        size_t offset;
        uint32_t length;
        uint32_t checksum;
        Ref<Asset> loaded;
    };

    static Ref<Bundle> finishOpening(Ref<Bundle> bundle, size_t offset);
    void readTable(size_t offset);
    Bytes read(size_t offset, size_t length) const;
    Bytes readPayload(const Entry& entry) const;
    uint32_t checksumOfFile(size_t offset, size_t length) const;
    Ref<Asset> openFont(const Entry& entry) const;
    void keepPictureOnDisk(const Entry& entry) const;

    /// The source is the file at `_path`, or else `_memory`.
    std::string _path;
    Bytes _memory;
    std::vector<Entry> _entries;
};

}  // namespace platform
