#pragma once

#include "vorna-framework/engine/collections/PoolObject.h"
#include "vorna-framework/engine/core/BytesUtils.h"
#include "vorna-framework/engine/core/Prelude.h"
#include "vorna-framework/engine/core/VornaSetting.h"

namespace platform {
struct Vec3;
}

namespace VornaEngine {

class BaseData;

/// Writes the binary format of every file and message. Raw values are big-endian; the others take as few bytes as
/// they need, and the highest set bit of the first byte (after the sign) tells how many.
class BytesWriteStream : public PoolObject {
public:
    BytesWriteStream() : BytesWriteStream(8) {}
    explicit BytesWriteStream(int size);
    /// A stream that cannot grow, over memory that the caller keeps alive. All of it counts as written.
    explicit BytesWriteStream(std::span<uint8_t> buf);

    /// Goes on in the caller's memory, from its start. A growable stream moves out of it when it needs more.
    void setBuf(std::span<uint8_t> buf);
    /// The whole storage; `bytes()` is the written part.
    ByteSpan getBuf() const { return _borrowed ? ByteSpan(*_borrowed) : ByteSpan(_owned); }
    ByteSpan bytes() const { return getBuf().first(_length); }
    Bytes getByteArray() const;
    uint8_t getByte(int index) const { return BytesUtils::range(getBuf(), index, 1).front(); }

    int length() const { return _length; }
    /// Only lengthens.
    void setLength(int len);
    int getPosition() const { return _position; }
    void setPosition(int pos);
    int getWriteLenLimit() const { return _writeLenLimit; }
    /// `writeLen` reports a length that reaches the limit; 0 is no limit.
    void setWriteLenLimit(int limit) { _writeLenLimit = limit; }
    /// Up to eight booleans share a byte. The reader must be in the same mode.
    void setUseBitBoolean(bool value) { _useBitBoolean = value; }

    void grow(int len);
    bool ensureCanWrite(int len);
    /// Empties the stream and keeps its storage.
    void clear() override;
    /// The next packed boolean starts a new byte.
    void clearBooleanPos() { _booleans = {}; }
    void removeFront(int len);
    void compress();

    int getHashCheck() const { return BytesUtils::getHashCheck(bytes()); }
    int getHashCheck(int pos, int length) const { return BytesUtils::getHashCheck(getBuf(), pos, length); }
    std::string ToString() const { return BytesUtils::bytesToString(bytes()); }

    void writeByte(int value) { writeBigEndian(value, 1); }
    void writeUnsignedByte(int value) { writeByte(value); }
    void writeBoolean(bool value);
    void writeRawShort(int value) { writeBigEndian(value, 2); }
    void writeRawUnsignedShort(int value) { writeRawShort(value); }
    void writeRawInt(int value) { writeBigEndian(value, 4); }
    void writeRawLong(int64_t value) { writeBigEndian(value, 8); }
    void writeFloat(float value);
    void writeDouble(double value);
    void writeShort(int value);
    void writeUnsignedShort(int value);
    void writeInt(int value);
    void writeLong(int64_t value);
    /// A length or a count.
    void writeLen(int value);
    void writeUTF(std::string_view text);
    void writeUTFBytes(std::string_view text);
    void writeByteArr(ByteSpan source);
    void writeByteArr(ByteSpan source, int off, int length) { writeByteArr(BytesUtils::range(source, off, length)); }
    void writeBytesStream(const BytesWriteStream& stream, int pos, int length);
    void writeVector3(const platform::Vec3& vector);
    void writeVersion(int version) { writeRawInt(version); }

    /// How many bytes `writeLen(value)` takes.
    static int getLenSize(int value);

    /// Opens a nested object; closing it puts its length in front.
    void startWriteObj();
    void endWriteObj();
    int openObjects() const { return static_cast<int>(_writeStack.size()); }

    void insertLenToPos(int pos) { insertLenToPos(pos, _position - pos); }
    void insertLenToPos(int pos, int len);
    /// Moves the `length` bytes at the position `num` bytes toward the end.
    void insertVoidBytes(int num, int length);

    // A record of any class, with its data id. The forms that allow an empty reference begin with a boolean.
    void writeDataFull(const Ref<BaseData>& data);
    void writeDataFullNotNull(const Ref<BaseData>& data);
    void writeDataSimple(const Ref<BaseData>& data);
    void writeDataSimpleNotNull(const Ref<BaseData>& data);

    static void throwError(std::string_view text);
    /// Reports that there is no room left.
    void tailError();

private:
    /// The byte that packed booleans are filling.
    struct BooleanByte {
        int position = -1;
        int nextBit = 0;
    };

    struct OpenObject {
        int start;
        BooleanByte booleans;
    };

    uint8_t* data() { return const_cast<uint8_t*>(getBuf().data()); }
    void writeBigEndian(uint64_t bits, int count);
    void writeTagged(int tag, uint64_t bits, int count);
    bool writeSmall(int sign, uint64_t magnitude);
    void writeSigned(int64_t value, uint64_t nineByteFrom);
    bool writeDataID(const BaseData& data);

    Bytes _owned;
    std::optional<std::span<uint8_t>> _borrowed;
    int _length = 0;
    int _position = 0;
    int _writeLenLimit = 0;
    bool _canGrow = true;
    bool _useBitBoolean = VornaSetting::bytesUseBitBoolean;
    BooleanByte _booleans;
    std::vector<OpenObject> _writeStack;
};

/// Recycles small write streams, for one thread.
struct BytesWriteStreamPool {
    static Ref<BytesWriteStream> create();
    static void release(const Ref<BytesWriteStream>& stream);
};

}  // namespace VornaEngine
