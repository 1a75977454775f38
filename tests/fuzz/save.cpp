// The player's save file: a data version, then the record as compressed JSON. Damage to compressed bytes seldom gets
// past the checksum, so an input whose first byte is odd holds the JSON, and is packed here first.

#include "tests/fuzz/Fuzzer.h"
#include "tools/tables/Tables.h"
#include "vorna-data/config/GConfigReadData.h"
#include "vorna-data/save/GPlayer.h"
#include "vorna-framework/app/flow/CommonSetting.h"
#include "vorna-framework/engine/core/BytesReadStream.h"
#include "vorna-framework/engine/core/BytesUtils.h"
#include "vorna-framework/engine/core/BytesWriteStream.h"
#include "vorna-framework/engine/core/JsonMapper.h"
#include "vorna-framework/engine/core/VornaGlobal.h"

using namespace Vorna;

namespace {

constexpr int DataVersion = 1;

Bytes saveFile(platform::ByteSpan json) {
    BytesWriteStream stream;
    stream.writeInt(DataVersion);
    stream.writeByteArr(BytesUtils::compressByteArr(json));
    return stream.getByteArray();
}

void feed(const Bytes& input) {
    if (input.empty()) return;
    const platform::ByteSpan body = platform::ByteSpan(input).subspan(1);
    BytesReadStream stream(input.front() % 2 == 1 ? saveFile(body) : Bytes(body.begin(), body.end()));
    stream.readInt();
    GPlayer::data = nullptr;
    GPlayer player;
    player.loadFromStream(stream);
    fuzzing::require(GPlayer::data != nullptr, "no record after a load");

    // What was loaded is saved at the next chance, and must load again.
    BytesWriteStream written;
    player.writeToStream(written);
    BytesReadStream again(written.getByteArray());
    GPlayer::data = nullptr;
    try {
        player.loadFromStream(again);
    } catch (const std::exception& e) {
        throw fuzzing::Violation{std::string("a save of what was loaded does not load: ") + e.what()};
    }
}

Bytes tagged(uint8_t tag, Bytes bytes) {
    bytes.insert(bytes.begin(), tag);
    return bytes;
}

}  // namespace

/// The shipped tables, which a save is checked against as it loads.
void installTables() { tables::Tables::load(tables::Tables::projectFolder()).install(); }

int main(int argc, char** argv) {
    installTables();
    PlayerData rich;
    rich.saveUuid = "c0ffee";
    rich.teach->teachIndex = 4;
    rich.battle->index = 60;
    rich.tabattle->index = 30;
    rich.currency->currencys.put(1, "3460000000000");
    rich.currency->currencys.put(2, "12800");
    const std::string json = JsonMapper::ToJson(rich);
    const std::string sparse = R"({"user":{"stage":3},"currency":{"currencys":{"2":"77"}},"x":[{}]})";
    const std::vector<Bytes> seeds{tagged(1, platform::toBytes(json)), tagged(1, platform::toBytes(sparse)),
                                   tagged(0, saveFile(platform::toBytes(json)))};
    const std::vector<std::string> words{"null",
                                         "{}",
                                         "[]",
                                         "\"-1\"",
                                         "\"1e9999\"",
                                         "2147483648",
                                         "-9223372036854775809",
                                         "\"\\u0000\"",
                                         ":{\"v\":",
                                         "\"currencys\":{"};
    return fuzzing::Fuzzer(seeds, feed, words).run(argc, argv);
}
