#include "vorna-platform/ui/Package.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "vorna-platform/audio/AudioSource.h"
#include "vorna-platform/ui/Builder.h"
#include "vorna-platform/ui/Descriptor.h"
#include "vorna-platform/ui/Stage.h"

namespace platform::ui {
namespace {

// Neither is ever destroyed: static holders may still dispose widgets while the program ends.
std::vector<Ref<Package>>& packages() {
    static auto* const list = new std::vector<Ref<Package>>;
    return *list;
}

auto& creators() {
    static auto* const map = new std::map<std::string, ObjectFactory::Creator, std::less<>>;
    return *map;
}

// A missing key gives an empty value and, unlike `operator[]`, adds no entry. The maps'
// `std::less<>` lets a view be looked up without making a string.
template <class Map>
typename Map::mapped_type lookUp(const Map& map, std::string_view key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

}  // namespace

std::string PackageItem::url() const { return Package::getItemURL(packageName, name); }

Vec2 PackageItem::size() const {
    if (_definition) return {_definition->width, _definition->height};
    return _frame ? Vec2{_frame->width, _frame->height} : Vec2{};
}

// A picture passes the request to its atlas, so that pictures on one atlas share one load.
// `_requested` is exchanged last in the condition, so only a request that goes out sets it.
void PackageItem::request() {
    if (_atlas) return _atlas->request();
    if (file.empty() || isDisposed() || std::exchange(_requested, true)) return;
    // Without a dot, `min` turns `npos` into the size and the extension is empty; "a.b.png" gives
    // "a.b" and ".png".
    const size_t dot = std::min(file.rfind('.'), file.size());
    Package::getByName(packageName)->_loader(file.substr(0, dot), file.substr(dot), _kind, refOf(this));
}

void PackageItem::deliver(Ref<Asset> asset, DestroyMethod method) {
    if (isDisposed()) return;
    _asset = std::move(asset);
    _destroyMethod = method;
    if (std::exchange(_playOnDelivery, false) && _asset) play();
}

void PackageItem::play() {
    if (const Ref<AudioClip> clip = _asset.as<AudioClip>()) {
        playSound(clip, Stage::soundVolume);
    } else if (!_asset) {
        // Set before the request, because the loader may answer within it and `deliver` reads the
        // flag. Several calls before delivery play the sound once.
        _playOnDelivery = true;
        request();
    }
}

// A picture's own `_asset` is empty, so a shared atlas is handed back once, by the atlas item, and
// not once per picture.
void PackageItem::dispose() {
    if (!markDisposed() || !_asset || _destroyMethod == DestroyMethod::None) return;
    (_kind == AssetKind::Audio ? Package::destroySound : Package::destroyTexture)(_asset);
}

Ref<Package> Package::add(ByteSpan bytes, AssetLoader loader) {
    std::optional<Descriptor> descriptor = Descriptor::fromBytes(bytes);
    if (!descriptor || getByName(descriptor->name) ||
        std::ranges::count(packages(), descriptor->id, &Package::id) > 0) {
        return nullptr;
    }
    Ref<Package> package = make<Package>();
    package->_descriptor = std::make_shared<const Descriptor>(std::move(*descriptor));
    package->_loader = std::move(loader);
    package->addItems();
    packages().push_back(package);
    return package;
}

Ref<PackageItem> Package::addItem(const std::string& itemName) {
    Ref<PackageItem> item = _items.emplace_back(make<PackageItem>());
    item->packageName = name();
    item->name = itemName;
    return item;
}

// Definitions are assigned first; pictures and sounds then use `emplace`, which leaves a taken
// name alone. So under a shared name `_byName` holds the definition before the picture before the
// sound, and the others are found through `_pictures` and `_sounds`.
void Package::addItems() {
    for (const Definition& definition : _descriptor->definitions) {
        const Ref<PackageItem> item = _byName[definition.root.name] = addItem(definition.root.name);
        // Points at one node but shares ownership of the whole descriptor, so the definition stays
        // valid for an item that outlives its package.
        item->_definition = {_descriptor, &definition.root};
        if (definition.id.empty()) continue;
        item->_idUrl = fmt::format("{}{}{}", AddressScheme, id(), definition.id);
        _byId[definition.id] = item;
    }
    Items atlases;
    for (const Frame& frame : _descriptor->pictures) {
        Ref<PackageItem>& atlas = atlases[frame.file];
        if (!atlas) {
            atlas = addItem(frame.file);
            atlas->file = frame.file;
            atlas->_kind = AssetKind::Texture;
        }
        const Ref<PackageItem> item = _pictures[frame.name] = addItem(frame.name);
        item->_frame = {_descriptor, &frame};
        item->_atlas = atlas;
        _byName.emplace(frame.name, item);
    }
    for (const std::string& sound : _descriptor->sounds) {
        const Ref<PackageItem> item = _sounds[sound] = addItem(sound);
        item->file = sound + ".mp3";
        item->_kind = AssetKind::Audio;
        _byName.emplace(sound, item);
    }
}

Ref<Package> Package::getByName(std::string_view name) {
    const auto found = std::ranges::find(packages(), name, &Package::name);
    return found == packages().end() ? nullptr : *found;
}

// The local reference keeps the package, and a `name` that views its own name as in `removeAll`,
// alive after the list lets go of it.
void Package::remove(std::string_view name) {
    const Ref<Package> package = getByName(name);
    if (!package) return;
    std::erase(packages(), package);
    package->dispose();
    for (const Ref<PackageItem>& item : package->_items) item->dispose();
}

void Package::removeAll() {
    while (!packages().empty()) remove(packages().back()->name());
}

Ref<PackageItem> Package::getItemByURL(std::string_view url, Prefer prefer) {
    if (!url.starts_with(AddressScheme)) return nullptr;
    url.remove_prefix(AddressScheme.size());
    if (const size_t slash = url.find('/'); slash != std::string_view::npos) {
        const Ref<Package> package = getByName(url.substr(0, slash));
        if (!package) return nullptr;
        const std::string_view name = url.substr(slash + 1);
        const Items& preferred = prefer == Prefer::Picture ? package->_pictures
                                 : prefer == Prefer::Sound ? package->_sounds
                                                           : package->_byName;
        const Ref<PackageItem> item = lookUp(preferred, name);
        return item ? item : lookUp(package->_byName, name);
    }
    for (const Ref<Package>& package : packages()) {
        if (url.starts_with(package->id())) return lookUp(package->_byId, url.substr(package->id().size()));
    }
    return nullptr;
}

std::string Package::getItemURL(std::string_view packageName, std::string_view itemName) {
    return fmt::format("{}{}/{}", AddressScheme, packageName, itemName);
}

Ref<Widget> Package::createObject(std::string_view url) {
    const Ref<PackageItem> item = getItemByURL(url);
    return item ? Builder::build(*item) : nullptr;
}

Ref<Widget> Package::createObject(std::string_view packageName, std::string_view itemName) {
    return createObject(getItemURL(packageName, itemName));
}

// The address is copied because the caller's view may be gone by the time the tween completes.
// Nothing is built once `done` has expired.
void Package::createObjectAsync(std::string_view url, Callback<void(const Ref<Widget>&)> done) {
    Tween::to(0, 1, 0)->onComplete([url = std::string(url), done = std::move(done)] {
        if (!done.expired()) done(createObject(url));
    });
}

const std::string& Package::name() const { return _descriptor->name; }

const std::string& Package::id() const { return _descriptor->id; }

const std::vector<std::string>& Package::dependencies() const { return _descriptor->dependencies; }

std::vector<std::string> Package::definitionURLs() const {
    std::vector<std::string> urls;
    for (const Definition& definition : _descriptor->definitions)
        urls.push_back(getItemURL(name(), definition.root.name));
    return urls;
}

void ObjectFactory::setCreator(std::string_view url, Creator creator) {
    creators()[std::string(url)] = std::move(creator);
}

// A creator set by id wins over one set by name.
Ref<Widget> ObjectFactory::create(const PackageItem& item) {
    const Creator byId = lookUp(creators(), item._idUrl);
    return byId ? byId() : lookUp(creators(), item.url())();
}

void ObjectFactory::clear() {
    creators().clear();
    loaderCreator = textFieldCreator = richTextFieldCreator = nullptr;
}

}  // namespace platform::ui
