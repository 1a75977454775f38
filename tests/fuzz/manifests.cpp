// The manifests that the content server and the package hand over: the version record, the bundle table and the
// announcement of current versions. The first byte of an input says which it is.

#include "tests/fuzz/Fuzzer.h"
#include "vorna-framework/app/flow/ClientVersionData.h"
#include "vorna-framework/engine/core/BytesReadStream.h"
#include "vorna-framework/engine/core/BytesWriteStream.h"
#include "vorna-framework/engine/core/VornaGlobal.h"
#include "vorna-framework/engine/load/BundleManifest.h"
#include "vorna-framework/engine/load/VersionSaveData.h"

using namespace VornaEngine;
using Vorna::ClientVersionData;

namespace {

// The enumerators double as tag bytes, and KindCount, which must stay last, is the divisor that
// folds any first byte onto them: byte 5 gives 5 % 3 = 2, ClientVersion. A kind without a case of
// its own in feed() falls to the default branch there.
enum Kind { VersionInfo, BundleInfo, ClientVersion, KindCount };

// A refused input shows as a null record or an empty optional and ends quietly. An accepted one
// must survive its own writer: it is written out and has to be readable again, though the two
// readings are not compared.
void feed(const Bytes& input) {
    if (input.empty()) return;
    // The empty check above must come first, since front() and subspan(1) both need a byte. An
    // input of the tag alone goes on with an empty body.
    const platform::ByteSpan body = platform::ByteSpan(input).subspan(1);
    switch (input.front() % KindCount) {
        case VersionInfo:
            if (const Ref<VersionSaveData> record = VersionSaveData::fromFileBytes(body)) {
                for (const Ref<ResourceSaveData>& file : record->resourceDic) {
                    // A slash at both ends lets one search find a parent step wherever it stands:
                    // "../a" becomes "/../a/" and "a/.." becomes "/a/../", while "a..b" does not
                    // match. The absolute name is tested on the bare name, as this string begins
                    // with a slash in any case.
                    const std::string path = "/" + file->name + "/";
                    fuzzing::require(!file->name.starts_with('/') && path.find("/../") == std::string::npos,
                                     "a name leaves the resource folder");
                    // The result is dropped; the call is here so that it runs on whatever name was
                    // read.
                    file->getType();
                }
                fuzzing::require(VersionSaveData::fromFileBytes(record->toFileBytes()) != nullptr,
                                 "a record does not read back");
            }
            break;
        case BundleInfo:
            if (const auto manifest = BundleManifest::fromFileBytes(body)) {
                for (const ResourceInfoData& resource : manifest->resources) resource.getUName();
                fuzzing::require(BundleManifest::fromFileBytes(manifest->toFileBytes()).has_value(),
                                 "a manifest does not read back");
            }
            break;
        default: {
            // As the login reads it: the structure version, then the record.
            BytesReadStream stream(Bytes(body.begin(), body.end()));
            // The version check also moves past the version, so the record is read from the bytes
            // behind it. Another version ends the input before the record is touched.
            if (!stream.checkVersion(VornaGlobal::versionInfoVersion)) return;
            make<ClientVersionData>()->readBytesFull(stream);
        }
    }
}

// Puts in front the byte that feed() takes off again, so a seed reaches the reader its bytes were
// written for.
Bytes tagged(Kind kind, Bytes bytes) {
    bytes.insert(bytes.begin(), static_cast<uint8_t>(kind));
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    VersionSaveData record;
    record.appVersion = 3;
    record.resourceVersion = 12;
    record.version = "1.0.12";
    record.add({"config.bin", 5120, 12, ResourceSaveType::InPersistentAsset});
    record.add({"bundles/ui/main.bundle", 0, 1});
    record.add({"setting.json", 300, 4});

    BundleManifest manifest;
    // The lists refer to each other by id: bundle 1 depends on bundle 2, and assets 3 and 5 have
    // names below. Bundle 2 and asset 4 have none, so the seed also holds ids that no resource
    // names.
    manifest.bundles = {{.id = 1, .depends = {2}, .assets = {3, 4}}, {.id = 2, .depends = {}, .assets = {5}}};
    manifest.resources = {{1, "bundles/ui/main.bundle", ResourceType::Bundle},
                          {3, "ui/main/back.png", ResourceType::Unknown},
                          {5, "fonts/title.ttf", ResourceType::Unknown}};

    ClientVersionData current;
    current.leastAppVersion = 1;
    current.currentAppVersion = 3;
    current.currentResourceVersion = 12;
    current.version = "1.0.12";
    BytesWriteStream announcement;
    // Has to be written before the record, with the same constant that feed() checks; otherwise
    // the seed would stop at the version check.
    announcement.writeVersion(VornaGlobal::versionInfoVersion);
    current.writeBytesFull(announcement);

    const std::vector<Bytes> seeds{tagged(VersionInfo, record.toFileBytes()),
                                   tagged(BundleInfo, manifest.toFileBytes()),
                                   tagged(ClientVersion, announcement.getByteArray())};
    // The four zero bytes need the counted constructor, because a string made from a literal ends
    // at its first zero and would be empty.
    return fuzzing::Fuzzer(seeds, feed, {"../", "/", "\x7f\xff\xff\xff", std::string(4, '\0')}).run(argc, argv);
}
