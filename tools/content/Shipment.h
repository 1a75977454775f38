#pragma once

#include <map>

#include "tools/content/Workshop.h"
#include "vorna-platform/io/Asset.h"

namespace content {

/// The names by which the game asks for its resources.
struct ResourceName {
    static constexpr std::string_view Font = "fonts/FZY3JW.ttf";
    static std::string descriptor(std::string_view package);
    static std::string texture(std::string_view package, std::string_view file);
    static std::string sound(std::string_view package, std::string_view file);
    static std::string effect(std::string_view name);
    static std::string skeleton(std::string_view name);
};

/// The folder of built content. Each asset has a bundle of its own, so that it is loaded and freed by itself. Files
/// whose bytes stay the same are not touched. Any thread may add.
class Shipment {
public:
    explicit Shipment(Path folder) : _folder(std::move(folder)) {}

    /// `where` is the asset's source, for the message when its name is taken.
    void addAsset(const std::string& name, platform::AssetKind kind, Bytes payload, const std::string& where);
    /// A file that is in neither manifest.
    void addFile(const std::string& name, ByteSpan bytes);
    /// Writes the manifests, and removes the bundles of assets that are gone.
    void finish();

    /// An asset of a built folder; empty when there is none of that name.
    static platform::Ref<platform::Asset> load(const Path& folder, std::string_view name);

private:
    struct Shipped {
        std::string assetName;
        int type = 0;
        size_t size = 0;
        std::string where;
    };

    Path _folder;
    std::mutex _mutex;
    /// By the bundle's name.
    std::map<std::string, Shipped> _bundles;
};

}  // namespace content
