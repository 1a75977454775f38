// A bundle as it comes from the package or a download: its table, and the checked payload of each item.

#include "tests/fuzz/Fuzzer.h"
#include "vorna-platform/io/Bundle.h"

using namespace platform;

namespace {

void feed(const Bytes& input) {
    const Ref<Bundle> bundle = Bundle::fromBytes(input);
    if (!bundle) throw std::invalid_argument("not a bundle");
    const std::vector<std::string> names = bundle->assetNames();
    for (const std::string& name : names) {
        fuzzing::require(bundle->contains(name), "a listed item is missing");
        if (const auto payload = bundle->payload(name)) fuzzing::require(payload->size() < (1u << 21), "too long");
    }
    // Decoding pictures, sounds and fonts needs the device; the table's own reading is the bundle's work.
    bundle->scenePaths();
    bundle->unload(true);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<BundleItem> items{
        {"assets/source/tables/a.bin", "a", AssetKind::Binary, Bytes(300, 9)},
        {"assets/source/text/b.txt", "b", AssetKind::Binary, toBytes("剑 sword")},
        {"assets/source/scenes/c.scene", "c", AssetKind::Binary, {}},
    };
    const std::vector<Bytes> seeds{writeBundle("small", items), writeBundle("headed", items, 24),
                                   writeBundle("empty", {})};
    return fuzzing::Fuzzer(seeds, feed).run(argc, argv);
}
