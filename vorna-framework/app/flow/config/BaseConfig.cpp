#include "vorna-framework/app/flow/config/BaseConfig.h"

#include <fmt/format.h>

#include "vorna-framework/app/flow/config/ConfigReadData.h"
#include "vorna-framework/engine/core/AssemblyControl.h"
#include "vorna-framework/engine/core/BytesReadStream.h"
#include "vorna-framework/engine/core/BytesWriteStream.h"
#include "vorna-framework/engine/core/Ctrl.h"

namespace Vorna {
namespace {

[[noreturn]] void throwEndOfData(const BytesReadStream& stream) {
    throw std::runtime_error(fmt::format("遇到文件尾,pos:{} length:{}", stream.getPosition(), stream.length()));
}

void read(BytesReadStream& stream, int& value) { value = stream.readInt(); }
void read(BytesReadStream& stream, float& value) { value = stream.readFloat(); }
void read(BytesReadStream& stream, bool& value) { value = stream.readBoolean(); }
void read(BytesReadStream& stream, std::string& value) { value = stream.readUTFBytes(BaseConfig::readCount(stream)); }

template <class T>
void read(BytesReadStream& stream, std::vector<T>& values) {
    values.resize(BaseConfig::readCount(stream));
    for (T& value : values) read(stream, value);
}

void write(BytesWriteStream& stream, int value) { stream.writeInt(value); }
void write(BytesWriteStream& stream, float value) { stream.writeFloat(value); }
void write(BytesWriteStream& stream, bool value) { stream.writeBoolean(value); }
void write(BytesWriteStream& stream, const std::string& value) { stream.writeUTF(value); }

template <class T>
void write(BytesWriteStream& stream, const std::vector<T>& values) {
    stream.writeLen(static_cast<int>(values.size()));
    for (const T& value : values) write(stream, value);
}

}  // namespace

int BaseConfig::readCount(BytesReadStream& stream) {
    const int start = stream.getPosition();
    const int count = stream.readLen();
    if (stream.getPosition() == start || count > stream.bytesAvailable()) throwEndOfData(stream);
    return count;
}

void BaseConfig::toReadBytesSimple(BytesReadStream& stream) {
    for (const ConfigColumn& column : columns()) {
        // The stream itself raises only while `needError` is on. Only a boolean packed into a byte already read
        // needs no byte of its own.
        if (stream.isEmpty() && !(std::holds_alternative<bool*>(column.value) && stream.hasPackedBooleanLeft())) {
            throwEndOfData(stream);
        }
        std::visit([&](auto* value) { read(stream, *value); }, column.value);
    }
}

void BaseConfig::toWriteBytesSimple(BytesWriteStream& stream) {
    for (const ConfigColumn& column : columns()) std::visit([&](auto* value) { write(stream, *value); }, column.value);
}

void initConfigEx() {
    if (!AssemblyControl::dataAssembly) {
        Ctrl::throwError("找不到 data 工程");
        return;
    }
    AssemblyControl::foreachAssemblyChildClassByInterface<IConfigEx>(AssemblyControl::dataAssembly,
                                                                     [](Ref<IConfigEx> hook) { hook->onInit(); });
}

void ConfigReadData::readBytes(BytesReadStream& stream) {
    _list.clear();
    for (int left = BaseConfig::readCount(stream); left > 0; --left) {
        stream.clearBooleanPos();
        readBytesOne(_list.emplace_back(stream.readShort()), stream);
    }
}

}  // namespace Vorna
