/*
 * Loads and saves the one player record held in `data`. A load unpacks and parses the payload,
 * then checks it, and replaces `data` only after that, so an exception on the way leaves the old
 * record in place. Both ways of writing end in `writeRecord`, one with the live record and one
 * with a snapshot.
 */
#include "vorna-data/save/GPlayer.h"

#include <fmt/format.h>

#include "vorna-framework/app/save/SaveCheck.h"
#include "vorna-framework/engine/core/BytesReadStream.h"
#include "vorna-framework/engine/core/BytesWriteStream.h"
#include "vorna-framework/engine/core/CopyOnWrite.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/JsonMapper.h"

namespace Vorna {

Ref<PlayerData> GPlayer::data;

void GPlayer::initNewPlayer() {
    data = make<PlayerData>();
    data->user->isNewUser = true;
}

namespace {

/// A value that does not fit its place is refused as a value that the game cannot play is, in the same words.
Ref<PlayerData> readRecord(JsonReader& reader) {
    try {
        return JsonMapper::ToObject<PlayerData>(reader);
    } catch (const JsonException& misfit) {
        // With no held value there is nothing to quote, so the exception goes on unchanged.
        if (misfit.held.empty()) throw;
        // The place is listed innermost first: lv, 7, kungfudatas becomes "kungfudatas.7.lv".
        const std::vector<std::string> outwards(misfit.place.rbegin(), misfit.place.rend());
        throw UnplayableSave(fmt::format("the save holds {} in {}, where {} belongs", misfit.held,
                                         fmt::join(outwards, "."), misfit.wanted));
    }
}

}  // namespace

bool GPlayer::loadFromStream(BytesReadStream& stream) {
    bool read = false;
    if (!stream.isEmpty()) {
        const platform::Bytes packed = stream.readByteArr(stream.bytesAvailable());
        const platform::Bytes json = BytesUtils::uncompressByteArr(packed);
        Ctrl::log(fmt::format("read player data: {}->{}", packed.size(), json.size()));
        JsonReader reader(platform::asText(json));
        reader.NullMapsAsEmpty = false;
        if (const auto loaded = readRecord(reader)) {
            SaveCheck::check(*loaded);
            // The run that made the record may have saved true here.
            loaded->user->isNewUser = false;
            data = loaded;
            read = true;
        }
    }
    // Reached without a record when the stream was empty or the parse gave null.
    if (!data) initNewPlayer();
    return read;
}

namespace {

void writeRecord(BytesWriteStream& stream, const PlayerData& record) {
    stream.writeByteArr(BytesUtils::compressByteArr(platform::toBytes(JsonMapper::ToJson(record))));
}

}  // namespace

void GPlayer::writeToStream(BytesWriteStream& stream) {
    if (data) writeRecord(stream, *data);
}

Callback<void(BytesWriteStream&)> GPlayer::takePayload() {
    if (!data) return [](BytesWriteStream&) {};
    // The callback owns this snapshot, and writes it even if `data` names another record by then.
    return [record = takeSnapshot(*data)](BytesWriteStream& stream) { writeRecord(stream, *record); };
}

}  // namespace Vorna
