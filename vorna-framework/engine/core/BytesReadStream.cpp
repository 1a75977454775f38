/*
 * Decodes the stream format from one owned buffer, where _position moves through a window that
 * starts at _off and is _length long. A read that finds too little data ends in tailError or gives
 * a default. Between startReadObj and endReadObj, which must come in pairs, _length is narrowed to
 * the object, while _readStack keeps the outer length and the half-used boolean byte. Records are
 * created from their stored id and then read their own fields from this stream.
 */
#include "vorna-framework/engine/core/BytesReadStream.h"

#include "vorna-framework/engine/core/BytesControl.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-platform/engine/Math.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>

namespace VornaEngine {

namespace {

void reportBadNumber(int tag) { BytesReadStream::throwError(fmt::format("readShort,invalid number:{}", tag)); }

/// Negates within the width of `T`, so that the smallest value of each width survives.
template <class T>
int64_t withSign(bool negative, uint64_t magnitude) {
    return static_cast<T>(negative ? 0 - magnitude : magnitude);
}

}  // namespace

void BytesReadStream::setBuf(Bytes buf) {
    const auto size = static_cast<int>(buf.size());
    setBuf(std::move(buf), 0, size);
}

void BytesReadStream::setBuf(Bytes buf, int off, int length) {
    // This also drops the length limit, so setReadLenLimit has to come after setBuf to take
    // effect.
    clear();
    _buf = std::move(buf);
    const auto size = static_cast<int>(_buf.size());
    _off = std::clamp(off, 0, size);
    // The length is held to what lies behind the offset: 20 bytes asked for at 4 in a buffer of 10
    // become 6.
    _length = std::clamp(length, 0, size - _off);
}

void BytesReadStream::clear() {
    _length = _position = _readLenLimit = 0;
    _readLock = false;
    _booleans = {};
    _readStack.clear();
}

void BytesReadStream::setPosition(int pos) {
    if (pos < 0) {
        _position = 0;
        throwError("位置不能小于0");
    } else if (pos > _length) {
        tailError();
    } else {
        _position = pos;
    }
}

void BytesReadStream::setLength(int len) {
    const int room = static_cast<int>(_buf.size()) - _off;
    if (len > room) {
        tailError();
    }
    _length = std::clamp(len, 0, room);
    _position = std::min(_position, _length);
}

bool BytesReadStream::ensureCanRead(int len) {
    if (_readLock) {
        return false;
    }
    if (len < 0 || len > bytesAvailable()) {
        tailError();
        return false;
    }
    return true;
}

// The inflated copy is complete before setBuf replaces the buffer, and reading then starts again
// at 0.
void BytesReadStream::unCompress() { setBuf(BytesUtils::uncompressByteArr(bytes())); }

bool BytesReadStream::checkVersion(int version) { return bytesAvailable() >= 4 && readRawInt() == version; }

/// The next `count` bytes; none when they are not there.
ByteSpan BytesReadStream::take(int count) {
    if (!ensureCanRead(count)) {
        return {};
    }
    _position += count;
    return {_buf.data() + _off + _position - count, static_cast<size_t>(count)};
}

// When take fails its span is empty, so the loop does not run and the result is 0. This is how the
// fixed-width reads get their default.
uint64_t BytesReadStream::readBigEndian(int count) {
    uint64_t bits = 0;
    for (const uint8_t byte : take(count)) {
        bits = (bits << 8) | byte;
    }
    return bits;
}

/// Skips a tag byte and reads the raw value behind it.
uint64_t BytesReadStream::readTagged(int count) {
    if (!ensureCanRead(1 + count)) {
        return 0;
    }
    ++_position;
    return readBigEndian(count);
}

bool BytesReadStream::readBoolean() {
    if (!_useBitBoolean) {
        return readByte() != 0;
    }
    if (_booleans.bitsLeft == 0) {
        if (!ensureCanRead(1)) {
            return false;
        }
        _booleans = {readByte(), 8};
    }
    // Bits come out lowest first, the order in which writeBoolean fills them: a byte of 5 gives
    // true, false, true and then five times false.
    --_booleans.bitsLeft;
    return (std::exchange(_booleans.value, _booleans.value >> 1) & 1) != 0;
}

float BytesReadStream::readFloat() { return std::bit_cast<float>(readRawInt()); }

double BytesReadStream::readDouble() { return std::bit_cast<double>(readRawLong()); }

/// A variable-length number of a type that is `width` bytes wide.
int64_t BytesReadStream::readSigned(int width) {
    if (!ensureCanRead(1)) {
        return 0;
    }
    // The top bit is the sign, and the highest set bit of the rest tells the size: 0xC5 is -5 in
    // one byte, 0x21 0x2C is 300 in two.
    const bool negative = peek() >= 0x80;
    const int tag = peek() & 0x7F;
    if (tag >= 0x40) {
        return withSign<int>(negative, readBigEndian(1) & 0x3F);
    }
    if (tag >= 0x20) {
        return withSign<int>(negative, readBigEndian(2) & 0x1FFF);
    }
    if (tag >= 0x10) {
        // Tag 0x10 stands for three bytes in a short but four in an int or long, so the width must
        // match the one used for writing.
        return width == 2 ? withSign<int16_t>(negative, readTagged(2))
                          : withSign<int>(negative, readBigEndian(4) & 0x0FFFFFFF);
    }
    if (tag >= 0x08 && width >= 4) {
        return withSign<int>(negative, readTagged(4));
    }
    if (tag >= 0x04 && width == 8) {
        return withSign<int64_t>(negative, readTagged(8));
    }
    reportBadNumber(tag);
    return 0;
}

int BytesReadStream::readUnsignedShort() {
    if (!ensureCanRead(1)) {
        return 0;
    }
    const int first = peek();
    if (first >= 0x80) {
        return readByte() & 0x7F;
    }
    if (first >= 0x40) {
        return readRawUnsignedShort() & 0x3FFF;
    }
    if (first >= 0x20) {
        return static_cast<int>(readTagged(2));
    }
    reportBadNumber(first);
    return 0;
}

// The caller has already ruled out an empty range, which peek needs. A length cut off by the end
// gives 0 and leaves the position where it was.
int BytesReadStream::decodeLen() {
    const int first = peek();
    if (first >= 0x80) {
        return readByte() & 0x7F;
    }
    if (first >= 0x40) {
        return bytesAvailable() < 2 ? 0 : readRawUnsignedShort() & 0x3FFF;
    }
    if (first >= 0x20) {
        return bytesAvailable() < 4 ? 0 : readRawInt() & 0x1FFFFFFF;
    }
    if (first >= 0x10) {
        return bytesAvailable() < 5 ? 0 : static_cast<int>(readTagged(4));
    }
    throwError(fmt::format("readLen,invalid number:{}", first));
    return 0;
}

int BytesReadStream::readLen() {
    if (_readLock || isEmpty()) {
        return 0;
    }
    const int value = decodeLen();
    // The five-byte form can fill all 32 bits; a set top bit makes the length negative and is
    // handled as running out of data.
    if (value < 0) {
        tailError();
        return 0;
    }
    if (_readLenLimit > 0 && value >= _readLenLimit && VornaSetting::needBytesLenLimitError) {
        throwError(fmt::format("readLen,超过长度限制:{}", value));
    }
    return value;
}

int BytesReadStream::readCount() {
    constexpr int densestPacking = 8;  // Booleans, eight to a byte.
    const int count = readLen();
    if (count > std::ssize(_buf) * densestPacking) {
        throwError(fmt::format("a count of {} cannot fit in {} bytes", count, _buf.size()));
        return 0;
    }
    return count;
}

Bytes BytesReadStream::readByteArr(int len) {
    const ByteSpan source = take(len);
    return {source.begin(), source.end()};
}

bool BytesReadStream::readByteArr(std::span<uint8_t> target, int off, int len) {
    // A bad target range throws before the stream moves; when the data runs out, the target is
    // left untouched.
    BytesUtils::range(target, off, len);
    if (!ensureCanRead(len)) {
        return false;
    }
    std::ranges::copy(take(len), target.begin() + off);
    return true;
}

// Braces fix the evaluation order from left to right, so the three reads follow the order of
// writeVector3.
platform::Vec3 BytesReadStream::readVector3() { return {readFloat(), readFloat(), readFloat()}; }

// A size beyond the rest of the outer range makes the object empty, so _length cannot pass the
// outer end. The object starts without packed booleans, because startWriteObj also begins a fresh
// byte.
void BytesReadStream::startReadObj() {
    int size = readLen();
    if (!ensureCanRead(size)) {
        size = 0;
    }
    _readStack.push_back({_length, std::exchange(_booleans, {})});
    _length = _position + size;
}

void BytesReadStream::endReadObj() {
    if (_readStack.empty()) {
        throwError("不该出现的");
        return;
    }
    _position = _length;
    _length = _readStack.back().outerLength;
    _booleans = _readStack.back().booleans;
    // An outer object that had itself run out needs no lock kept for it: its position is already
    // at its end, so the next read there locks it again.
    _readLock = false;
    _readStack.pop_back();
}

Ref<BaseData> BytesReadStream::createData(int type) {
    return _pool ? _pool->createData(type) : BytesControl::getDataByID(type);
}

Ref<BaseData> BytesReadStream::createByStoredID() {
    const int id = readShort();
    if (id < 1) {
        Ctrl::log("不该找不到dataID", id);
        return nullptr;
    }
    return BytesControl::getDataByID(id);
}

Ref<BaseData> BytesReadStream::readDataFull() { return readBoolean() ? readDataFullNotNull() : nullptr; }

Ref<BaseData> BytesReadStream::readDataFullNotNull() {
    if (isEmpty()) {
        return nullptr;
    }
    startReadObj();
    Ref<BaseData> data;
    try {
        data = createByStoredID();
    } catch (...) {
        // The outer length and booleans are restored even when creating the record throws, so a
        // caller that catches can go on behind the object.
        endReadObj();
        throw;
    }
    if (data) {
        data->readBytesFullWithoutLen(*this);
    }
    endReadObj();
    return data;
}

Ref<BaseData> BytesReadStream::readDataSimple() { return readBoolean() ? readDataSimpleNotNull() : nullptr; }

Ref<BaseData> BytesReadStream::readDataSimpleNotNull() {
    Ref<BaseData> data = isEmpty() ? nullptr : createByStoredID();
    if (data) {
        data->readBytesSimple(*this);
    }
    return data;
}

void BytesReadStream::throwTypeReadError(const std::type_info& expected, const std::type_info& found) {
    throwError(fmt::format("读取时，类型升级失败{} {}", BaseData::className(expected), BaseData::className(found)));
}

void BytesReadStream::throwError(std::string_view text) { Ctrl::throwError(text); }

void BytesReadStream::tailError() {
    const int position = std::exchange(_position, _length);
    if (_readStack.empty()) {
        throwError(fmt::format("遇到文件尾,pos:{} length:{}", position, _length));
    } else {
        _readLock = true;
    }
}

void BytesBuffer::append(ByteSpan bs, int off, int end) {
    const ByteSpan piece = BytesUtils::range(bs, off, end - off);
    // Room is rounded up to a power of two, so small pieces need not reallocate each time: 100
    // bytes held and 60 added reserve 256.
    grow(length() + end - off);
    _buf.insert(_buf.end(), piece.begin(), piece.end());
}

}  // namespace VornaEngine
