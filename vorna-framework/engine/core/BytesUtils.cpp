/*
 * Works on whole byte buffers: range bounds a slice, and the checksum, zlib and hexadecimal
 * functions take the span it gives.
 */
#include "vorna-framework/engine/core/BytesUtils.h"

#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/MathUtils.h"

#include <fmt/format.h>
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace VornaEngine {

ByteSpan BytesUtils::range(ByteSpan bytes, int off, int length) {
    // The sum is taken in 64 bits, so an offset and a length near the int limit cannot wrap round
    // and pass.
    if (off < 0 || length < 0 || int64_t{off} + length > std::ssize(bytes)) {
        throw std::out_of_range(fmt::format("{} bytes at {} are outside a buffer of {}", length, off, bytes.size()));
    }
    return bytes.subspan(off, length);
}

int BytesUtils::getHashCheck(ByteSpan bytes) {
    int h = 0;
    for (const uint8_t byte : bytes) {
        const int b = static_cast<int8_t>(byte);  // NOLINT(bugprone-signed-char-misuse): the hash reads bytes signed
        // Order and sign both matter: bytes 1, 2 give 2 and then 32 ^ 0 ^ 4 ^ 0 = 36, while 0x80
        // counts as -128 and alone gives 224.
        h = wrapMul(h, 16) ^ (h >> 3) ^ (b * 2) ^ (b >> 2);
    }
    return h;
}

Bytes BytesUtils::compressByteArr(ByteSpan bytes) {
    uLongf size = compressBound(bytes.size());
    Bytes result(size);
    if (const int status = compress(result.data(), &size, bytes.data(), bytes.size()); status != Z_OK) {
        throw std::runtime_error(fmt::format("cannot compress: {}", zError(status)));
    }
    result.resize(size);
    return result;
}

Bytes BytesUtils::uncompressByteArr(ByteSpan bytes) {
    z_stream stream{};
    stream.next_in = bytes.data();
    stream.avail_in = static_cast<uInt>(bytes.size());
    int status = inflateInit(&stream);
    // Frees the zlib state on each way out, the throws included.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanUp(&stream, &inflateEnd);

    Bytes result;
    while (status == Z_OK) {
        if (stream.avail_out == 0) {
            if (result.size() == maxInflatedSize) {
                throw std::runtime_error("damaged compressed data: it inflates without end");
            }
            // Room doubles up to the limit: 100 bytes of input start with 328, then 656. Growing
            // may move the buffer, so next_out is set again from total_out.
            result.resize(std::min(std::max(result.size(), bytes.size() + 64) * 2, maxInflatedSize));
            stream.next_out = result.data() + stream.total_out;
            stream.avail_out = static_cast<uInt>(result.size() - stream.total_out);
        }
        // Input that is cut short ends in a call that makes no progress and gives Z_BUF_ERROR,
        // which leaves the loop.
        status = inflate(&stream, Z_NO_FLUSH);
    }
    if (status != Z_STREAM_END) {
        const char* reason = status == Z_BUF_ERROR ? "it ends early" : zError(status);
        throw std::runtime_error(fmt::format("damaged compressed data: {}", stream.msg ? stream.msg : reason));
    }
    result.resize(stream.total_out);
    return result;
}

std::string BytesUtils::bytesToString(ByteSpan bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

int BytesUtils::getCapacitySize(int size) { return MathUtils::getPowerOf2(size); }

void Encrypt::signData(std::span<uint8_t> data, ByteSpan sign) {
    // An empty key would make the modulo below divide by zero.
    if (sign.empty()) {
        Ctrl::throwError("signData: the key is empty");
        return;
    }
    for (size_t i = 0; i < data.size(); ++i) {
        data[i] ^= sign[i % sign.size()];
    }
}

}  // namespace VornaEngine
