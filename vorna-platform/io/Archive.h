/*
 * Passes the members of a record one by one through a stream of 32-bit numbers, with the same code
 * for writing and reading. The writer hands back the number it was given, so storing the result
 * changes nothing; the reader ignores its argument and hands back what it decoded. The bytes hold
 * no names or types, so both sides must visit the same members in the same order.
 */
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

/// Takes records apart into whole numbers, which `Stream::exchange` either writes or overwrites. A record
/// lists its stored members once, in a function `members(io, record)` of its own namespace.
template <class Stream>
class Archive {
public:
    explicit Archive(Stream& stream) : _stream(stream) {}

    template <class... T>
    void operator()(T&... values) {
        (transfer(values), ...);
    }

private:
    template <class T>
    void transfer(T& value) {
        if constexpr (std::is_class_v<T>) {
            // The reader counts these levels, so damaged bytes cannot drive a record that contains
            // itself into endless recursion.
            _stream.enter();
            members(*this, value);
            _stream.leave();
        } else {
            // Members must fit in 32 bits. A negative number survives the round trip but takes
            // five bytes.
            value = static_cast<T>(_stream.exchange(static_cast<uint32_t>(value)));
        }
    }

    /// With the bytes reversed, round numbers become small ones.
    void transfer(float& value) {
        // 1.0F is 0x3f800000, which would take five bytes; reversed it is 0x803f and takes three.
        value = std::bit_cast<float>(
            __builtin_bswap32(_stream.exchange(__builtin_bswap32(std::bit_cast<uint32_t>(value)))));
        // The test runs in both directions, so a NaN or an infinity cannot be written either.
        if (!std::isfinite(value)) throw std::range_error("not a number");
    }

    void transfer(std::string& text) {
        text.resize(_stream.exchangeCount(text.size()));
        for (char& letter : text) letter = static_cast<char>(_stream.exchange(static_cast<uint8_t>(letter)));
    }

    template <class T>
    void transfer(std::vector<T>& list) {
        const size_t count = _stream.exchangeCount(list.size());
        // A missing element is appended before it is filled. When writing, the count equals the
        // size and nothing is appended.
        for (size_t i = 0; i < count; ++i) transfer(i < list.size() ? list[i] : list.emplace_back());
    }

    template <class T>
    void transfer(std::optional<T>& value) {
        // The flag comes first as a number of its own, and an empty optional stores nothing else.
        if (_stream.exchange(value.has_value())) transfer(value ? *value : value.emplace());
    }

    Stream& _stream;
};

/// Numbers take seven bits a byte, low first.
struct ArchiveWriter {
    static constexpr uint32_t LowBits = 0x7f, MoreFollow = 0x80;

    uint32_t exchange(uint32_t value) {
        uint32_t rest = value;
        // 300 becomes 0xac, its low seven bits with the mark, and then 0x02. Zero still takes one
        // byte.
        for (; rest > LowBits; rest >>= 7) bytes.push_back(static_cast<uint8_t>(rest | MoreFollow));
        bytes.push_back(static_cast<uint8_t>(rest));
        return value;
    }
    size_t exchangeCount(size_t count) { return exchange(static_cast<uint32_t>(count)); }
    void enter() {}
    void leave() {}

    std::vector<uint8_t> bytes;
};

/// Raises `std::range_error` for damaged bytes.
struct ArchiveReader {
    static constexpr int MaxDepth = 64;

    uint32_t exchange(uint32_t) {
        uint32_t value = 0;
        // The shifts are 0, 7, 14, 21 and 28, so a number has at most five bytes. A fifth byte
        // that still promises more ends in the same error as running out.
        for (int shift = 0; shift < 32 && !rest.empty(); shift += 7) {
            const uint32_t byte = rest.front();
            rest = rest.subspan(1);
            value |= (byte & ArchiveWriter::LowBits) << shift;
            if (!(byte & ArchiveWriter::MoreFollow)) return value;
        }
        throw std::range_error("cut short");
    }
    size_t exchangeCount(size_t) {
        const size_t count = exchange(0);
        // Checked before a string is resized, so a damaged count cannot ask for more letters than
        // there are bytes left.
        if (count > rest.size()) throw std::range_error("count beyond the end");
        return count;
    }
    void enter() {
        if (++depth > MaxDepth) throw std::range_error("nested too deeply");
    }
    void leave() { --depth; }

    std::span<const uint8_t> rest;
    int depth = 0;
};

}  // namespace platform
