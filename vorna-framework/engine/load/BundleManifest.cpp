/*
 * Reads and writes the bundle manifest as a structure version followed by the bundle records and
 * then the resource records. Each list of records starts with its count, and each record reads its
 * fields in the order in which it writes them, so a change to one side needs the same change to
 * the other. fromFileBytes turns a foreign version or a damaged file into an empty result, while
 * readBytes on its own lets the exception through.
 */
#include "vorna-framework/engine/load/BundleManifest.h"

#include "vorna-framework/engine/core/BytesReadStream.h"
#include "vorna-framework/engine/core/BytesWriteStream.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/FileUtils.h"
#include "vorna-framework/engine/core/VornaGlobal.h"

namespace VornaEngine {

namespace {

std::vector<int> readIDs(BytesReadStream& stream) {
    // The length comes from readCount to match writeLen in writeIDs; the record lists use a plain
    // int instead.
    std::vector<int> ids(stream.readCount());
    for (int& id : ids) id = stream.readInt();
    return ids;
}

void writeIDs(BytesWriteStream& stream, const std::vector<int>& ids) {
    stream.writeLen(static_cast<int>(ids.size()));
    for (const int id : ids) stream.writeInt(id);
}

template <class Record>
std::vector<Record> readRecords(BytesReadStream& stream) {
    const int count = stream.isEmpty() ? -1 : stream.readInt();
    // A record takes more than one byte, so a count above the bytes left cannot be true. A count
    // of 1000000 with 200 bytes left is refused before memory is set aside for it.
    if (count < 0 || count > stream.bytesAvailable()) throw VornaException("the bundle manifest is damaged");
    std::vector<Record> records(count);
    for (Record& record : records) record.readBytes(stream);
    return records;
}

template <class Record>
void writeRecords(BytesWriteStream& stream, const std::vector<Record>& records) {
    stream.writeInt(static_cast<int>(records.size()));
    for (const Record& record : records) record.writeBytes(stream);
}

}  // namespace

std::string ResourceInfoData::getUName() const { return FileUtils::getBundleResourceUseName(name); }

void ResourceInfoData::readBytes(BytesReadStream& stream) {
    id = stream.readInt();
    name = stream.readUTF();
    type = stream.readByte();
}

void ResourceInfoData::writeBytes(BytesWriteStream& stream) const {
    stream.writeInt(id);
    stream.writeUTF(name);
    // The type is stored in a single byte, so its values have to fit one.
    stream.writeByte(type);
}

void BundleInfoData::readBytes(BytesReadStream& stream) {
    id = stream.readInt();
    depends = readIDs(stream);
    assets = readIDs(stream);
}

void BundleInfoData::writeBytes(BytesWriteStream& stream) const {
    stream.writeInt(id);
    writeIDs(stream, depends);
    writeIDs(stream, assets);
}

std::optional<BundleManifest> BundleManifest::fromFileBytes(ByteSpan bytes) {
    BytesReadStream stream(Bytes(bytes.begin(), bytes.end()));
    // Another version returns without a log entry; only damage found further on is logged.
    if (!stream.checkVersion(VornaGlobal::bundleInfoVersion)) return std::nullopt;
    try {
        // Filled locally, so a manifest that fails halfway never reaches the caller.
        BundleManifest manifest;
        manifest.readBytes(stream);
        return manifest;
    } catch (const VornaException& e) {
        Ctrl::errorLog(VornaGlobal::bundleInfoPath, e);
        return std::nullopt;
    }
}

Bytes BundleManifest::toFileBytes() const {
    BytesWriteStream stream;
    stream.writeVersion(VornaGlobal::bundleInfoVersion);
    writeBytes(stream);
    return stream.getByteArray();
}

void BundleManifest::readBytes(BytesReadStream& stream) {
    // Bundles come first, as in writeBytes; swapping the two would misread existing files of the
    // same version.
    bundles = readRecords<BundleInfoData>(stream);
    resources = readRecords<ResourceInfoData>(stream);
}

void BundleManifest::writeBytes(BytesWriteStream& stream) const {
    writeRecords(stream, bundles);
    writeRecords(stream, resources);
}

}  // namespace VornaEngine
