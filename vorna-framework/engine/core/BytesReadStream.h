#pragma once

#include "vorna-framework/engine/core/BytesUtils.h"
#include "vorna-framework/engine/core/Prelude.h"
#include "vorna-framework/engine/core/VornaSetting.h"

#include <typeinfo>

namespace platform {
struct Vec3;
}

namespace VornaEngine {

class BaseData;
class DataPool;

/// Reads what `BytesWriteStream` writes, from a buffer that it owns.
///
/// Running out of data is reported at the top level. Inside a nested object it is silent: every further read gives its
/// default until the object is closed, which is how a newer build reads an older file.
class BytesReadStream {
public:
    BytesReadStream() = default;
    /// Room for `size` bytes, none of them readable yet.
    explicit BytesReadStream(int size) : _buf(size) {}
    explicit BytesReadStream(Bytes buf) { setBuf(std::move(buf)); }
    BytesReadStream(Bytes buf, int off, int length) { setBuf(std::move(buf), off, length); }

    void setBuf(Bytes buf);
    /// Starts afresh over a range, which is held within the buffer.
    void setBuf(Bytes buf, int off, int length);
    const Bytes& getBuf() const { return _buf; }
    std::span<uint8_t> writableBuf() { return _buf; }
    /// The readable range, whatever the position.
    ByteSpan bytes() const { return ByteSpan(_buf).subspan(_off, _length); }
    /// Leaves nothing readable, and keeps the buffer.
    void clear();

    void setUseBitBoolean(bool value) { _useBitBoolean = value; }
    void setReadLenLimit(int limit) { _readLenLimit = limit; }
    /// Where `createData` takes records from; the pool must outlive the reading.
    void setDataPool(DataPool* pool) { _pool = pool; }

    int getPosition() const { return _position; }
    void setPosition(int pos);
    int length() const { return _length; }
    void setLength(int len);
    int bytesAvailable() const { return _length - _position; }
    bool isEmpty() const { return _position == _length; }
    bool ensureCanRead(int len);
    /// The next packed boolean comes from a new byte.
    void clearBooleanPos() { _booleans = {}; }
    /// Whether the next boolean is read without a byte: it is packed into one already read.
    bool hasPackedBooleanLeft() const { return _useBitBoolean && _booleans.bitsLeft > 0; }

    /// Inflates the whole readable range. Damaged data throws and changes nothing.
    void unCompress();
    /// Takes a raw 4-byte mark, when there is one, and compares it.
    bool checkVersion(int version);

    int getHashCheck() const { return BytesUtils::getHashCheck(bytes()); }
    int getHashCheck(int pos, int length) const { return BytesUtils::getHashCheck(_buf, _off + pos, length); }
    std::string ToString() const { return BytesUtils::bytesToString(bytes()); }

    int readByte() { return readByteB(); }
    int readUnsignedByte() { return readByteB(); }
    uint8_t readByteB() { return static_cast<uint8_t>(readBigEndian(1)); }
    bool readBoolean();
    int readRawShort() { return static_cast<int16_t>(readBigEndian(2)); }
    int readRawUnsignedShort() { return static_cast<int>(readBigEndian(2)); }
    int readRawInt() { return static_cast<int>(readBigEndian(4)); }
    int64_t readRawLong() { return static_cast<int64_t>(readBigEndian(8)); }
    float readFloat();
    double readDouble();
    int readShort() { return static_cast<int>(readSigned(2)); }
    int readUnsignedShort();
    int readInt() { return static_cast<int>(readSigned(4)); }
    int64_t readLong() { return readSigned(8); }
    /// Gives 0, silently, when the data ends within the length.
    int readLen();
    /// `readLen` for the size of a collection: a count that the buffer cannot possibly hold is reported and read as 0.
    int readCount();
    std::string readUTF() { return readUTFBytes(readLen()); }
    std::string readUTFBytes(int length) { return std::string(platform::asText(take(length))); }
    Bytes readByteArr(int len);
    bool readByteArr(std::span<uint8_t> target, int off, int len);
    platform::Vec3 readVector3();

    void startReadObj();
    /// Skips what was not read of the object.
    void endReadObj();
    int openObjects() const { return static_cast<int>(_readStack.size()); }

    /// A record of a fixed class, from the pool when one is set.
    Ref<BaseData> createData(int type);

    // A record of any class, by the data id in the stream.
    Ref<BaseData> readDataFull();
    Ref<BaseData> readDataFullNotNull();
    Ref<BaseData> readDataSimple();
    Ref<BaseData> readDataSimpleNotNull();

    static void throwTypeReadError(const std::type_info& expected, const std::type_info& found);
    static void throwError(std::string_view text);
    /// Handles running out of data.
    void tailError();

private:
    friend class BaseData;

    /// The byte that packed booleans are coming from.
    struct BooleanByte {
        int value = 0;
        int bitsLeft = 0;
    };

    struct OpenObject {
        int outerLength;
        BooleanByte booleans;
    };

    int peek() const { return _buf[_off + _position]; }
    ByteSpan take(int count);
    uint64_t readBigEndian(int count);
    uint64_t readTagged(int count);
    int64_t readSigned(int width);
    int decodeLen();
    Ref<BaseData> createByStoredID();

    Bytes _buf;
    int _off = 0;
    int _length = 0;
    int _position = 0;
    int _readLenLimit = 0;
    int _recordDepth = 0;
    bool _readLock = false;
    bool _useBitBoolean = VornaSetting::bytesUseBitBoolean;
    BooleanByte _booleans;
    std::vector<OpenObject> _readStack;
    DataPool* _pool = nullptr;
};

/// Collects bytes that arrive in pieces.
class BytesBuffer {
public:
    /// Appends `bs[off, end)`.
    void append(ByteSpan bs, int off, int end);
    void grow(int len) { _buf.reserve(BytesUtils::getCapacitySize(len)); }
    int length() const { return static_cast<int>(_buf.size()); }
    BytesReadStream createReadStream() const { return BytesReadStream(_buf); }

private:
    Bytes _buf;
};

}  // namespace VornaEngine
