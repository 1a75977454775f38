/*
 * Packs payloads behind a checked table, and takes them out again one at a time. Opening turns the
 * table into `_entries` with absolute offsets; a payload is read, checked and decoded when it is
 * first loaded, and its entry then holds the asset. `read` hides whether the source is a file or
 * memory. Helpers report trouble by throwing, and `finishOpening`, `load` and `payload` turn that
 * into a logged error and an empty result.
 */
#include "vorna-platform/io/Bundle.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <future>
#include <vector>

#include "vorna-platform/engine/Console.h"
#include "vorna-platform/render/Font.h"
#include "vorna-platform/render/Texture.h"

// The container, with numbers as four bytes, low first, and texts as a length and bytes:
//   "VBDL", version, table length, table checksum
//   table: bundle name, item count; for each item: internal name, asset name, kind, length, checksum
//   the payloads, in the table's order

namespace platform {

namespace {

constexpr std::string_view Magic = "VBDL";
constexpr uint32_t Version = 1;
// Four bytes of magic and three numbers of four bytes each.
constexpr size_t HeaderLength = 16;
// `fromBytes` looks for the whole magic within this many bytes, so a longer head is not stepped
// over.
constexpr size_t LongestHead = 1024;

uint32_t checksumOf(ByteSpan bytes) { return static_cast<uint32_t>(crc32_z(0, bytes.data(), bytes.size())); }

struct Writer {
    void raw(ByteSpan more) { bytes.insert(bytes.end(), more.begin(), more.end()); }
    void number(size_t value) {
        // Only the low 32 bits are stored, so lengths must stay below 4 GiB. 258 is written as 2,
        // 1, 0, 0.
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
    }
    void text(std::string_view value) {
        number(value.size());
        raw(toBytes(value));
    }

    Bytes bytes;
};

struct Reader {
    ByteSpan raw(size_t length) {
        if (length > rest.size()) throw AssetError("its table is cut short");
        // Moves `rest` past the piece, then cuts the piece from the old span. The result points
        // into the caller's buffer, which must outlive it.
        return std::exchange(rest, rest.subspan(length)).first(length);
    }
    uint32_t number() {
        const ByteSpan bytes = raw(4);
        // The top byte is made unsigned first, as shifting it by 24 as an `int` could reach the
        // sign bit.
        return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t{bytes[3]} << 24;
    }
    std::string text() { return std::string(asText(raw(number()))); }

    ByteSpan rest;
};

// Weak references, so that being listed does not keep a bundle alive.
std::vector<Weak<Bundle>>& openBundles() {
    static auto* const instance = new std::vector<Weak<Bundle>>;
    return *instance;
}

}  // namespace

Bytes writeBundle(std::string_view name, const std::vector<BundleItem>& items, size_t headLength) {
    // The table is built first because the header carries its length and checksum. It stores no
    // offsets, so the head can have any length.
    Writer table;
    table.text(name);
    table.number(items.size());
    for (const BundleItem& item : items) {
        table.text(item.internalName);
        table.text(item.assetName);
        table.number(static_cast<size_t>(item.kind));
        table.number(item.payload.size());
        table.number(checksumOf(item.payload));
    }
    Writer file{Bytes(headLength)};
    file.raw(toBytes(Magic));
    file.number(Version);
    file.number(table.bytes.size());
    file.number(checksumOf(table.bytes));
    file.raw(table.bytes);
    for (const BundleItem& item : items) file.raw(item.payload);
    // A member of a local is not moved on return by itself; without the move the whole file would
    // be copied.
    return std::move(file.bytes);
}

bool BundleRequest::isDone() {
    // The flag is set before the opening, so a failed one is not tried again at the next poll.
    if (!std::exchange(_done, true)) _bundle = Bundle::open(_path, _offset);
    return true;
}

Ref<Bundle> BundleRequest::bundle() { return isDone() ? _bundle : nullptr; }

bool AssetRequest::isDone() {
    // Emptying `_bundle` makes the load happen once and ends the request's hold on the bundle.
    if (const Ref<Bundle> bundle = std::exchange(_bundle, nullptr)) _asset = bundle->load(_name);
    return true;
}

Ref<Asset> AssetRequest::asset() { return isDone() ? _asset : nullptr; }

Ref<Bundle> Bundle::open(const std::string& path, size_t offset) {
    auto bundle = make<Bundle>();
    bundle->_path = path;
    return finishOpening(std::move(bundle), offset);
}

Ref<BundleRequest> Bundle::openAsync(std::string path, size_t offset) {
    return make<BundleRequest>(std::move(path), offset);
}

Ref<Bundle> Bundle::fromBytes(Bytes bytes) {
    // Searched before the bytes are moved away. With no magic found the start is 0, and
    // `readTable` then reports the error.
    const size_t start = asText(bytes).substr(0, LongestHead).find(Magic);
    auto bundle = make<Bundle>();
    bundle->_memory = std::move(bytes);
    return finishOpening(std::move(bundle), start == std::string_view::npos ? 0 : start);
}

Ref<Bundle> Bundle::finishOpening(Ref<Bundle> bundle, size_t offset) {
    try {
        bundle->readTable(offset);
    } catch (const AssetError& error) {
        const std::string where = bundle->_path.empty() ? "in memory" : bundle->_path;
        Console::error(fmt::format("cannot open the bundle {}: {}", where, error.what()));
        return nullptr;
    }
    // Entries of bundles that are gone are dropped here, so the list does not grow with each
    // opening.
    std::erase_if(openBundles(), [](const Weak<Bundle>& other) { return !other; });
    openBundles().emplace_back(bundle);
    return bundle;
}

void Bundle::readTable(size_t offset) {
    // Kept in a variable because the reader only points into it.
    const Bytes headerBytes = read(offset, HeaderLength);
    Reader header{headerBytes};
    if (asText(header.raw(Magic.size())) != Magic) throw AssetError("it is no bundle");
    if (header.number() != Version) throw AssetError("it is of another version");
    // The reader moves on with each call, so the table's length must be taken here, before the
    // checksum below.
    const Bytes tableBytes = read(offset + HeaderLength, header.number());
    if (header.number() != checksumOf(tableBytes)) throw AssetError("its table is damaged");

    Reader table{tableBytes};
    name = table.text();
    size_t end = offset + HeaderLength + tableBytes.size();
    for (uint32_t count = table.number(); count > 0; --count) {
        // Braces evaluate their items from left to right, which keeps these reads in the stored
        // order. `end` is where this payload starts: with offset 0 and a table of 100 bytes the
        // first is at 116, and if it has 50 bytes the next is at 166.
        _entries.push_back({table.text(), table.text(), static_cast<AssetKind>(table.number()), end, table.number(),
                            table.number(), nullptr});
        end += _entries.back().length;
    }
    // Reading the last byte shows that every payload is there.
    read(end - 1, 1);
}

Bytes Bundle::read(size_t offset, size_t length) const {
    // Starts as present but empty: a range outside the memory leaves it so and fails the length
    // test below, while an absent value can come only from the file.
    std::optional<Bytes> bytes = Bytes();
    if (!_path.empty()) {
        bytes = readFile(_path, offset, length);
    } else if (offset + length <= _memory.size()) {
        bytes->assign(_memory.data() + offset, _memory.data() + offset + length);
    }
    if (!bytes) throw AssetError("the file cannot be read");
    if (bytes->size() != length) throw AssetError("it is cut short");
    return std::move(*bytes);
}

Bytes Bundle::readPayload(const Entry& entry) const {
    Bytes bytes = read(entry.offset, entry.length);
    // Opening does not check payloads, so damage to one shows only when it is read.
    if (checksumOf(bytes) != entry.checksum) throw AssetError("it is damaged");
    return bytes;
}

uint32_t Bundle::checksumOfFile(size_t offset, size_t length) const {
    // The parts of a font are read side by side, and hold a megabyte between them.
    constexpr size_t Piece = size_t{1} << 18;
    uint32_t checksum = 0;
    // Feeding each checksum into the next gives the same result as one pass over the whole range.
    // `read` returns the full length or throws, so the loop always advances.
    for (size_t done = 0; done < length;) {
        const Bytes piece = read(offset + done, std::min(Piece, length - done));
        checksum = static_cast<uint32_t>(crc32_z(checksum, piece.data(), piece.size()));
        done += piece.size();
    }
    return checksum;
}

/// A font is megabytes, of which a screen shows a few hundred glyphs: it is checked in a few parts side by side, for
/// the game's start waits for it, and then read from the file as they are drawn.
Ref<Asset> Bundle::openFont(const Entry& entry) const {
    constexpr size_t Parts = 4, SmallestPart = size_t{1} << 20;
    // Rounded up, so there are never more than four parts. 6 MiB makes four of 1.5 MiB; 2.5 MiB
    // makes parts of 1, 1 and 0.5 MiB.
    const size_t part = std::max(SmallestPart, (entry.length + Parts - 1) / Parts);
    std::vector<std::future<uint32_t>> checksums;
    for (size_t start = 0; start < entry.length; start += part) {
        const size_t length = std::min(part, entry.length - start);
        // The future of a `std::async` task waits for it when destroyed, so `this` stays valid for
        // the tasks even when an exception leaves this function early.
        checksums.push_back(std::async(
            std::launch::async, [this, from = entry.offset + start, length] { return checksumOfFile(from, length); }));
    }
    uint32_t checksum = 0;
    for (size_t index = 0; index < checksums.size(); ++index) {
        const size_t length = std::min(part, entry.length - index * part);
        // Combining needs the parts in file order and the length of the part being added. `get`
        // rethrows what its task threw.
        checksum = static_cast<uint32_t>(crc32_combine(checksum, checksums[index].get(), static_cast<z_off_t>(length)));
    }
    if (checksum != entry.checksum) throw AssetError("it is damaged");
    Ref<Asset> font = make<Font>(Font::FilePart{_path, entry.offset, entry.length});
    font->name = entry.assetName;
    return font;
}

/// A picture of a bundle file is read again from the file each time that it is decoded.
void Bundle::keepPictureOnDisk(const Entry& entry) const {
    // A sprite is followed to its texture; assets of other kinds give null and are left alone.
    const auto* sprite = dynamic_cast<const Sprite*>(entry.loaded.get());
    Texture* texture = sprite ? sprite->texture.get() : dynamic_cast<Texture*>(entry.loaded.get());
    if (!texture || _path.empty()) return;
    // The values are copied and `this` is not captured, so the texture can read its picture after
    // the bundle is gone.
    texture->keepOnDisk([path = _path, offset = entry.offset, length = entry.length, checksum = entry.checksum] {
        std::optional<Bytes> bytes = readFile(path, offset, length);
        // Checked again at each reading, as the file may have changed since the asset was loaded.
        if (!bytes || bytes->size() != length || checksumOf(*bytes) != checksum) {
            throw AssetError("its picture is no longer in " + path);
        }
        return std::move(*bytes);
    });
}

std::vector<Ref<Bundle>> Bundle::allOpen() {
    std::vector<Ref<Bundle>> bundles;
    for (const Weak<Bundle>& weak : openBundles()) {
        // An unloaded bundle can still be held by someone, so a live reference alone is not
        // enough.
        if (Ref<Bundle> bundle = weak.lock(); bundle && !bundle->isDisposed()) bundles.push_back(std::move(bundle));
    }
    return bundles;
}

std::vector<std::string> Bundle::assetNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : _entries) names.push_back(entry.internalName);
    return names;
}

std::vector<std::string> Bundle::scenePaths() const {
    std::vector<std::string> names = assetNames();
    std::erase_if(names, [](const std::string& path) { return !path.ends_with(".scene"); });
    return names;
}

bool Bundle::contains(std::string_view internalName) const {
    return std::ranges::find(_entries, internalName, &Entry::internalName) != _entries.end();
}

Ref<Asset> Bundle::load(std::string_view internalName) {
    // When two items share an internal name, the first in the table is the one found.
    const auto entry = std::ranges::find(_entries, internalName, &Entry::internalName);
    if (entry == _entries.end()) return nullptr;
    // An asset that was disposed is loaded afresh and replaces the old one in its entry.
    if (entry->loaded && !entry->loaded->isDisposed()) return entry->loaded;
    try {
        // Only a font in a file can be read piecemeal; one in memory goes through the ordinary
        // decoder.
        if (entry->kind == AssetKind::Font && !_path.empty()) return entry->loaded = openFont(*entry);
        entry->loaded = Assets::decode(entry->kind, entry->assetName, readPayload(*entry));
        keepPictureOnDisk(*entry);
        // Wider than `AssetError`, since decoders and the start of threads can throw other errors.
        // A failed load is tried again at the next call.
        return entry->loaded;
    } catch (const std::exception& error) {
        Console::error(fmt::format("cannot load {} from the bundle {}: {}", internalName, name, error.what()));
        return nullptr;
    }
}

Ref<AssetRequest> Bundle::loadAsync(std::string internalName) {
    // The request holds the bundle until its first poll.
    return make<AssetRequest>(refOf(this), std::move(internalName));
}

std::optional<Bytes> Bundle::payload(std::string_view internalName) const {
    const auto entry = std::ranges::find(_entries, internalName, &Entry::internalName);
    if (entry == _entries.end()) return std::nullopt;
    try {
        // Reads the source at each call and neither decodes nor uses the loaded asset.
        return readPayload(*entry);
    } catch (const AssetError& error) {
        Console::error(fmt::format("cannot read {} from the bundle {}: {}", internalName, name, error.what()));
        return std::nullopt;
    }
}

void Bundle::unload(bool withAssets) {
    markDisposed();
    // The entries are taken out before anything is disposed, so from here on a lookup finds
    // nothing. Without `withAssets`, the loaded assets only lose the bundle's hold on them.
    for (const Entry& entry : std::exchange(_entries, {})) {
        if (withAssets && entry.loaded) entry.loaded->dispose();
    }
    // Assigning a new value gives the memory back, and is harmless for a bundle read from a file.
    _memory = Bytes();
}

}  // namespace platform
