#pragma once

#include "vorna-platform/io/Bytes.h"

namespace VornaEngine {

using platform::Bytes, platform::ByteSpan;

/// Operations on whole byte buffers. A range outside its buffer throws `std::out_of_range`.
struct BytesUtils {
    static inline const Bytes EmptyByteArr;

    /// No file of the game comes near this size, so compressed data that claims more is damaged.
    static constexpr size_t maxInflatedSize = size_t{256} << 20;

    static ByteSpan range(ByteSpan bytes, int off, int length);

    /// The checksum of the checked file format.
    static int getHashCheck(ByteSpan bytes);
    static int getHashCheck(ByteSpan bytes, int off, int length) { return getHashCheck(range(bytes, off, length)); }

    /// One zlib stream at the default level.
    static Bytes compressByteArr(ByteSpan bytes);
    static Bytes compressByteArr(ByteSpan bytes, int off, int len) { return compressByteArr(range(bytes, off, len)); }

    /// Throws `std::runtime_error` for data that is damaged or cut short.
    static Bytes uncompressByteArr(ByteSpan bytes);
    static Bytes uncompressByteArr(ByteSpan bytes, int off, int len) {
        return uncompressByteArr(range(bytes, off, len));
    }

    /// Two lower-case hexadecimal digits a byte.
    static std::string bytesToString(ByteSpan bytes);
    static std::string bytesToString(ByteSpan bytes, int off, int length) {
        return bytesToString(range(bytes, off, length));
    }

    /// 0 for 0, else the smallest power of two that is at least `size`.
    static int getCapacitySize(int size);
};

/// Keeps casual eyes off a cloud save. It is no cipher.
struct Encrypt {
    /// XORs `data` with the repeating key, so a second call undoes the first. An empty key is reported.
    static void signData(std::span<uint8_t> data, ByteSpan sign);
};

}  // namespace VornaEngine
