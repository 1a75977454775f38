#pragma once

#include <map>

#include "vorna-platform/io/Asset.h"
#include "vorna-platform/ui/Widget.h"

namespace platform::ui {

struct Descriptor;
struct Frame;
struct Node;

/// What removing a package does with an asset that was delivered to it.
enum class DestroyMethod { None, Custom };

/// A definition, picture, texture or sound of a package. It is disposed when the package is removed.
class PackageItem final : public Object {
public:
    /// "ui://package/name"
    std::string url() const;
    /// Of a definition or picture.
    Vec2 size() const;

    /// Asks the package's loader for its texture or sound, once.
    void request();
    /// The loader's answer.
    void deliver(Ref<Asset> asset, DestroyMethod method = DestroyMethod::Custom);
    /// The texture or sound, once it has come. It stays for whoever still holds the item after its package has gone.
    const Ref<Asset>& asset() const { return _atlas ? _atlas->asset() : _asset; }
    /// Plays its sound, now or when it comes.
    void play();

    /// One of these is set for a definition and for a picture.
    const std::shared_ptr<const Node>& definition() const { return _definition; }
    const std::shared_ptr<const Frame>& frame() const { return _frame; }
    void dispose() override;

    std::string packageName, name;
    /// Of a texture or sound, with its extension.
    std::string file;

private:
    friend class Package;
    friend struct ObjectFactory;

    std::string _idUrl;
    std::shared_ptr<const Node> _definition;
    std::shared_ptr<const Frame> _frame;
    Ref<PackageItem> _atlas;
    Ref<Asset> _asset;
    AssetKind _kind = AssetKind::Binary;
    DestroyMethod _destroyMethod = DestroyMethod::None;
    bool _requested = false, _playOnDelivery = false;
};

/// A set of definitions, pictures and sounds. An item's address is "ui://" + package id + item id, or
/// "ui://" + package name + "/" + item name. Items of a package that is not added are simply missing.
class Package final : public Object {
public:
    /// Gets the file's name without and with only its extension. It answers, at once or later, by `item->deliver`.
    using AssetLoader = Callback<void(const std::string& name, const std::string& extension, AssetKind type,
                                      const Ref<PackageItem>& item)>;

    /// Empty when the bytes are no descriptor, or a package of that name or id is there already.
    static Ref<Package> add(ByteSpan descriptor, AssetLoader loader);
    static Ref<Package> getByName(std::string_view name);
    static void remove(std::string_view name);
    static void removeAll();

    /// A definition, a picture and a sound may share a name.
    enum class Prefer { Definition, Picture, Sound };
    static Ref<PackageItem> getItemByURL(std::string_view url, Prefer prefer = Prefer::Definition);
    /// The address by name, whether or not there is such an item.
    static std::string getItemURL(std::string_view packageName, std::string_view itemName);
    /// Builds a definition or a picture; empty when it is missing.
    static Ref<Widget> createObject(std::string_view url);
    static Ref<Widget> createObject(std::string_view packageName, std::string_view itemName);
    /// The same, on the next frame.
    static void createObjectAsync(std::string_view url, Callback<void(const Ref<Widget>&)> done);

    const std::string& name() const;
    const std::string& id() const;
    const std::vector<std::string>& dependencies() const;
    /// The addresses of its definitions.
    std::vector<std::string> definitionURLs() const;

    /// Called once for each asset that was delivered with `DestroyMethod::Custom`, when its package is removed.
    static inline Callback<void(const Ref<Asset>&)> destroyTexture;
    static inline Callback<void(const Ref<Asset>&)> destroySound;

private:
    friend class PackageItem;

    using Items = std::map<std::string, Ref<PackageItem>, std::less<>>;

    Ref<PackageItem> addItem(const std::string& itemName);
    void addItems();

    std::shared_ptr<const Descriptor> _descriptor;
    AssetLoader _loader;
    std::vector<Ref<PackageItem>> _items;
    Items _byName, _byId, _pictures, _sounds;
};

/// Decides the classes of what packages build.
struct ObjectFactory {
    using Creator = Callback<Ref<Widget>()>;

    /// For the definition at an address of either form, wherever it is built. The package need not be there yet.
    static void setCreator(std::string_view url, Creator creator);
    /// Empty without a creator.
    static Ref<Widget> create(const PackageItem& item);
    static void clear();

    /// When set, they make every `Loader`, `TextField` and `RichTextField` of a layout.
    static inline Creator loaderCreator, textFieldCreator, richTextFieldCreator;
};

}  // namespace platform::ui
