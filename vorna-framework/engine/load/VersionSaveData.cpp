#include "vorna-framework/engine/load/VersionSaveData.h"

#include "vorna-framework/engine/core/BytesReadStream.h"
#include "vorna-framework/engine/core/BytesWriteStream.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/VornaGlobal.h"

namespace VornaEngine {

namespace {

/// Names become paths that are written and deleted, and a record may come from a server.
bool staysInsideFolder(const std::string& name) {
    const auto holds = [path = "/" + name + "/"](const auto& part) { return path.find(part) != std::string::npos; };
    return !name.empty() && !name.starts_with('/') && !holds("/../") && !holds('\\') && !holds('\0');
}

}  // namespace

void ResourceSaveData::readBytes(BytesReadStream& stream) {
    name = stream.readUTF();
    size = stream.readInt();
    version = stream.readInt();
    saveType = stream.readInt();
    state = stream.readInt();
}

void ResourceSaveData::writeBytes(BytesWriteStream& stream) const {
    stream.writeUTF(name);
    stream.writeInt(size);
    stream.writeInt(version);
    stream.writeInt(saveType);
    stream.writeInt(state);
}

void VersionSaveData::add(ResourceSaveData entry) {
    const auto stored = make<ResourceSaveData>(std::move(entry));
    resourceDic.put(stored->name, stored);
}

Ref<VersionSaveData> VersionSaveData::fromFile(BytesReadStream& stream) {
    if (!stream.checkVersion(VornaGlobal::versionInfoVersion)) return nullptr;
    try {
        auto record = make<VersionSaveData>();
        record->readBytes(stream);
        return record;
    } catch (const VornaException& e) {
        Ctrl::errorLog(VornaGlobal::versionInfoPath, e);
        return nullptr;
    }
}

Ref<VersionSaveData> VersionSaveData::fromFileBytes(ByteSpan bytes) {
    BytesReadStream stream(Bytes(bytes.begin(), bytes.end()));
    return fromFile(stream);
}

Bytes VersionSaveData::toFileBytes() const {
    BytesWriteStream stream;
    stream.writeVersion(VornaGlobal::versionInfoVersion);
    writeBytes(stream);
    return stream.getByteArray();
}

void VersionSaveData::readBytes(BytesReadStream& stream) {
    appVersion = stream.readInt();
    resourceVersion = stream.readInt();
    version = stream.readUTF();
    isRelease = stream.readBoolean();

    // A missing count would read as 0, and merging a record without entries deletes every download.
    if (stream.isEmpty()) throw VornaException("the version record is cut short");
    const int count = stream.readCount();

    resourceDic.clear();
    for (int i = 0; i < count; ++i) {
        ResourceSaveData entry;
        entry.readBytes(stream);
        if (!staysInsideFolder(entry.name)) throw VornaException("the version record holds an unsafe name");
        add(std::move(entry));
    }
}

void VersionSaveData::writeBytes(BytesWriteStream& stream) const {
    stream.writeInt(appVersion);
    stream.writeInt(resourceVersion);
    stream.writeUTF(version);
    stream.writeBoolean(isRelease);
    stream.writeLen(resourceDic.size());
    for (const Ref<ResourceSaveData>& entry : resourceDic) entry->writeBytes(stream);
}

}  // namespace VornaEngine
