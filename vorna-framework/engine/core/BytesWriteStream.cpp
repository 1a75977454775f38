/*
 * Encodes values into a buffer that is either the stream's own or lent through setBuf, in the
 * forms that BytesReadStream decodes. Writes ask ensureCanWrite for room first, which grows the
 * buffer or reports that a fixed one is full. An object's size is not known in advance:
 * startWriteObj notes where it begins, and endWriteObj moves the body up and puts the length in
 * front, so the two must be paired. Packed booleans share a byte that is reserved at the first of
 * them and filled in later.
 */
#include "vorna-framework/engine/core/BytesWriteStream.h"

#include "vorna-framework/engine/collections/ObjectPool.h"
#include "vorna-framework/engine/core/BaseData.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-platform/engine/Math.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>
#include <limits>

namespace VornaEngine {

namespace {

constexpr int signBit = 0x80;
constexpr int pooledStreams = 256;

uint64_t magnitudeOf(int64_t value) {
    // Negating in unsigned arithmetic gives 2^63 for the smallest int64_t, where signed negation
    // would overflow.
    return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

ObjectPool<BytesWriteStream>& streamPool() {
    static ObjectPool<BytesWriteStream> pool([] { return make<BytesWriteStream>(); }, pooledStreams);
    return pool;
}

}  // namespace

BytesWriteStream::BytesWriteStream(int size) : _owned(BytesUtils::getCapacitySize(size)) {}

BytesWriteStream::BytesWriteStream(std::span<uint8_t> buf) : _canGrow(false) { setBuf(buf); }

void BytesWriteStream::setBuf(std::span<uint8_t> buf) {
    BytesWriteStream::clear();
    _borrowed = buf;
    _length = static_cast<int>(buf.size());
}

Bytes BytesWriteStream::getByteArray() const {
    const ByteSpan written = bytes();
    return {written.begin(), written.end()};
}

// Only lengthens: a smaller value changes nothing. Capacity goes up in powers of two, so 100 asks
// for 128.
void BytesWriteStream::setLength(int len) {
    if (len > _length) {
        if (len >= std::ssize(getBuf())) {
            grow(len);
        }
        _length = len;
    }
}

void BytesWriteStream::setPosition(int pos) {
    if (pos < 0) {
        _position = 0;
        throwError("位置不能小于0");
    } else if (pos > _length) {
        tailError();
    } else {
        _position = pos;
    }
}

void BytesWriteStream::grow(int len) {
    const int capacity = BytesUtils::getCapacitySize(len);
    if (capacity > std::ssize(getBuf())) {
        // Lent memory cannot be resized, so its content moves to _owned and the lender's span gets
        // no further writes.
        if (_borrowed) {
            _owned.assign(_borrowed->begin(), _borrowed->end());
            _borrowed.reset();
        }
        _owned.resize(capacity);
    }
}

bool BytesWriteStream::ensureCanWrite(int len) {
    // The largest power of two that an int can hold, so the rounded-up capacity still fits.
    // Comparing with maxLength - _position also keeps _position + len from overflowing.
    constexpr int maxLength = 1 << 30;
    if (len <= _length - _position) {
        return true;
    }
    if (!_canGrow || len > maxLength - _position) {
        tailError();
        return false;
    }
    setLength(_position + len);
    return true;
}

void BytesWriteStream::clear() {
    _length = _position = _writeLenLimit = 0;
    _booleans = {};
    _writeStack.clear();
}

// Dropping everything goes through clear, which resets the length limit as well; a count outside
// the written length is ignored. Starts in _writeStack are not shifted, so no object may be open.
void BytesWriteStream::removeFront(int len) {
    if (len == _length) {
        clear();
    } else if (len > 0 && len < _length) {
        std::memmove(data(), data() + len, _length - len);
        _length -= len;
        _position = std::max(_position - len, 0);
        // A boolean byte that was itself removed ends at -1, and the next boolean starts a new
        // one: with 4 bytes removed, position 2 gives -1 and position 6 gives 2.
        _booleans.position = std::max(_booleans.position - len, -1);
    }
}

void BytesWriteStream::compress() {
    Bytes packed = BytesUtils::compressByteArr(bytes());
    clear();
    _borrowed.reset();
    _owned = std::move(packed);
    _length = static_cast<int>(_owned.size());
}

void BytesWriteStream::writeBigEndian(uint64_t bits, int count) {
    if (ensureCanWrite(count)) {
        uint8_t* out = data() + _position;
        for (int i = count - 1; i >= 0; --i, bits >>= 8) {
            out[i] = static_cast<uint8_t>(bits);
        }
        _position += count;
    }
}

void BytesWriteStream::writeTagged(int tag, uint64_t bits, int count) {
    // Room for tag and value is claimed together, so a full fixed buffer is not left with a tag
    // alone.
    if (ensureCanWrite(1 + count)) {
        writeByte(tag);
        writeBigEndian(bits, count);
    }
}

void BytesWriteStream::writeBoolean(bool value) {
    if (!_useBitBoolean) {
        writeByte(value ? 1 : 0);
        return;
    }
    if (_booleans.position < 0) {
        if (!ensureCanWrite(1)) {
            return;
        }
        // The byte is claimed now and later booleans return to it, even after other values were
        // written behind it. It must start as 0, because bits are only OR-ed in.
        _booleans = {_position, 0};
        writeByte(0);
    }
    data()[_booleans.position] |= (value ? 1 : 0) << _booleans.nextBit;
    if (++_booleans.nextBit == 8) {
        clearBooleanPos();
    }
}

void BytesWriteStream::writeFloat(float value) { writeRawInt(std::bit_cast<int>(value)); }

void BytesWriteStream::writeDouble(double value) { writeRawLong(std::bit_cast<int64_t>(value)); }

/// The one- and two-byte forms that short, int and long share. False when the magnitude needs more.
bool BytesWriteStream::writeSmall(int sign, uint64_t magnitude) {
    // Magnitude 63 still fits beside the marker 0x40 in one byte, 0x7F; 64 takes two, 0x20 0x40.
    if (magnitude < 0x40) {
        writeBigEndian(sign | 0x40 | magnitude, 1);
    } else if (magnitude < 0x2000) {
        writeBigEndian((sign << 8) | 0x2000 | magnitude, 2);
    }
    return magnitude < 0x2000;
}

void BytesWriteStream::writeSigned(int64_t value, uint64_t nineByteFrom) {
    const int sign = value < 0 ? signBit : 0;
    const uint64_t magnitude = magnitudeOf(value);
    if (writeSmall(sign, magnitude)) {
        return;
    }
    if (magnitude < 0x10000000) {
        writeBigEndian((static_cast<uint64_t>(sign) << 24) | 0x10000000 | magnitude, 4);
    } else if (magnitude < nineByteFrom) {
        writeTagged(sign | 0x08, magnitude, 4);
    } else {
        writeTagged(sign | 0x04, magnitude, 8);
    }
}

// Tag 0x10 leads two more bytes here but three in writeSigned: 10000 is 0x10 0x27 0x10 as a short
// and 0x10 0x00 0x27 0x10 as an int.
void BytesWriteStream::writeShort(int value) {
    const int sign = value < 0 ? signBit : 0;
    if (!writeSmall(sign, magnitudeOf(value))) {
        writeTagged(sign | 0x10, magnitudeOf(value), 2);
    }
}

// The threshold is out of reach, so an int never takes the nine-byte form, which readInt does not
// accept.
void BytesWriteStream::writeInt(int value) { writeSigned(value, std::numeric_limits<uint64_t>::max()); }

void BytesWriteStream::writeLong(int64_t value) {
    // One earlier than it need be; existing files are written so.
    writeSigned(value, std::numeric_limits<int>::max());
}

void BytesWriteStream::writeUnsignedShort(int value) {
    value &= 0xFFFF;
    if (value < 0x80) {
        writeByte(0x80 | value);
    } else if (value < 0x4000) {
        writeRawShort(0x4000 | value);
    } else {
        writeTagged(0x20, value, 2);
    }
}

// Must keep the same thresholds as writeLen, because insertLenToPos makes a gap of this size for
// writeLen to fill. 127 takes 1 byte, 128 takes 2, 16384 takes 4.
int BytesWriteStream::getLenSize(int value) {
    if (value < 0) {
        Ctrl::throwError("长度不能小于0", value);
    }
    if (value < 0x4000) {
        return value < 0x80 ? 1 : 2;
    }
    return value < 0x20000000 ? 4 : 5;
}

void BytesWriteStream::writeLen(int value) {
    if (_writeLenLimit > 0 && value >= _writeLenLimit && VornaSetting::needBytesLenLimitError) {
        throwError(fmt::format("writeLen,超过长度限制:{}", value));
    }
    if (value < 0) {
        writeByte(0);
    } else if (value < 0x80) {
        writeByte(0x80 | value);
    } else if (value < 0x4000) {
        writeRawShort(0x4000 | value);
    } else if (value < 0x20000000) {
        writeRawInt(0x20000000 | value);
    } else {
        writeTagged(0x10, value, 4);
    }
}

void BytesWriteStream::writeUTF(std::string_view text) {
    // The length counts bytes, not characters.
    writeLen(static_cast<int>(text.size()));
    writeUTFBytes(text);
}

void BytesWriteStream::writeUTFBytes(std::string_view text) {
    writeByteArr({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

void BytesWriteStream::writeByteArr(ByteSpan source) {
    const auto count = static_cast<int>(source.size());
    if (count > 0 && ensureCanWrite(count)) {
        std::memmove(data() + _position, source.data(), count);
        _position += count;
    }
}

void BytesWriteStream::writeBytesStream(const BytesWriteStream& stream, int pos, int length) {
    if (length > stream.length() - pos) {
        tailError();
    } else if (ensureCanWrite(length)) {  // Room first, since `stream` may be this one.
        writeByteArr(stream.bytes(), pos, length);
    }
}

void BytesWriteStream::writeVector3(const platform::Vec3& vector) {
    writeFloat(vector.x);
    writeFloat(vector.y);
    writeFloat(vector.z);
}

void BytesWriteStream::startWriteObj() { _writeStack.push_back({_position, std::exchange(_booleans, {})}); }

void BytesWriteStream::endWriteObj() {
    if (_writeStack.empty()) {
        throwError("不该出现的");
        return;
    }
    const OpenObject object = _writeStack.back();
    _writeStack.pop_back();
    // The outer boolean byte lies before object.start, so moving the body leaves its position
    // valid.
    _booleans = object.booleans;
    insertLenToPos(object.start);
}

// With pos 10, len 300 and the position at 310, the prefix takes 2 bytes: the body moves to 12,
// the length goes to 10 and the position ends at 312.
void BytesWriteStream::insertLenToPos(int pos, int len) {
    const int end = _position;
    const int prefix = getLenSize(len);
    setPosition(pos);
    insertVoidBytes(prefix, len);
    writeLen(len);
    _position = std::min(end + prefix, _length);
}

void BytesWriteStream::insertVoidBytes(int num, int length) {
    if (num > 0 && length >= 0 && ensureCanWrite(num + length)) {
        std::memmove(data() + _position + num, data() + _position, length);
    }
}

// The -1 keeps the place of the id, and createByStoredID reads it as no record; false tells the
// caller to write no fields.
bool BytesWriteStream::writeDataID(const BaseData& data) {
    const bool known = data.getDataID() > 0;
    if (!known) {
        Ctrl::log("不该找不到dataID", data.getDataID());
    }
    writeShort(known ? data.getDataID() : -1);
    return known;
}

void BytesWriteStream::writeDataFull(const Ref<BaseData>& data) {
    writeBoolean(data != nullptr);
    if (data) {
        writeDataFullNotNull(data);
    }
}

void BytesWriteStream::writeDataFullNotNull(const Ref<BaseData>& data) {
    BaseData& record = *data;
    startWriteObj();
    if (writeDataID(record)) {
        record.writeBytesFullWithoutLen(*this);
    }
    endWriteObj();
}

void BytesWriteStream::writeDataSimple(const Ref<BaseData>& data) {
    writeBoolean(data != nullptr);
    if (data) {
        writeDataSimpleNotNull(data);
    }
}

// No length goes in front, unlike the full form, so a reader cannot skip fields it does not know.
void BytesWriteStream::writeDataSimpleNotNull(const Ref<BaseData>& data) {
    if (writeDataID(*data)) {
        data->writeBytesSimple(*this);
    }
}

void BytesWriteStream::throwError(std::string_view text) { Ctrl::throwError(text); }

void BytesWriteStream::tailError() {
    throwError(fmt::format("遇到文件尾,pos:{} length:{}", std::exchange(_position, _length), _length));
}

Ref<BytesWriteStream> BytesWriteStreamPool::create() { return streamPool().getOne(); }

void BytesWriteStreamPool::release(const Ref<BytesWriteStream>& stream) {
    // Streams whose buffer outgrew the setting are not taken back, so the pool does not hold on to
    // large blocks.
    if (std::ssize(stream->getBuf()) <= VornaSetting::bytesWriteStreamPoolKeepSize) {
        streamPool().back(stream);
    }
}

}  // namespace VornaEngine
