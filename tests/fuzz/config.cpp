// The game's tables, as `config.bin` and a hot fix bring them: read, installed and prepared as the loader does. The
// inputs are left uncompressed, since inflating is the byte reader's and is fuzzed there.

#include "tests/fuzz/Fuzzer.h"
#include "tools/tables/Tables.h"
#include "vorna-data/config/GConfigReadData.h"
#include "vorna-framework/app/flow/CommonSetting.h"
#include "vorna-framework/engine/core/BytesReadStream.h"
#include "vorna-framework/engine/core/VornaGlobal.h"

using namespace Vorna;

namespace {

void feed(const Bytes& input) {
    BytesReadStream stream(input);
    if (!stream.checkVersion(VornaGlobal::configVersion)) return;
    GConfigReadData data;
    if (!data.checkConfigVersion(stream.readInt())) return;
    data.readBytes(stream);
    data.setToConfig();
    data.refreshData();
    data.afterReadConfigAll();
}

}  // namespace

int main(int argc, char** argv) {
    CommonSetting::configNeedCompress = false;
    const std::vector<Bytes> seeds{tables::Tables::load(tables::Tables::projectFolder()).toFile()};
    return fuzzing::Fuzzer(seeds, feed, {"\x7f\xff\xff\xff", std::string(2, '\0'), "\xff\xff"}).run(argc, argv);
}
