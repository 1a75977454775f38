/*
 * Builds JSON text in one growing buffer. `_context` describes the container being written and
 * `_outer` keeps the ones around it, which is how an item knows what separator it needs. Opening
 * brackets, names and scalars first check their place with `require`, then let `beginItem` put the
 * separator, then append themselves, so a misplaced token throws before it changes the buffer.
 * With `Validate` off the order of calls is not checked.
 */
#include "vorna-framework/engine/core/JsonWriter.h"

#include "vorna-framework/engine/core/StringUtils.h"

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace VornaEngine {

namespace {

constexpr size_t longestNumber = 32;
constexpr int floatDigits = 7;
constexpr int doubleDigits = 15;

/// The bytes that stand for themselves inside a JSON string.
constexpr auto plainBytes = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c <= 0x7E; ++c) {
        plain.at(c) = c != '"' && c != '\\';
    }
    return plain;
}();

/// The letter of a two-character escape, or 0.
char escapeLetter(char32_t c) {
    switch (c) {
        case '"': return '"';
        case '\\': return '\\';
        case '\b': return 'b';
        case '\t': return 't';
        case '\n': return 'n';
        case '\f': return 'f';
        case '\r': return 'r';
        default: return 0;
    }
}

// `digits` counts significant digits, and trailing zeros are dropped. The float 0.1 widens to
// about 0.1000000015, and 7 digits bring it back to "0.1".
std::string generalForm(double value, int digits) {
    if (!std::isfinite(value)) {
        throw JsonException(fmt::format("The number {} has no JSON form", value));
    }
    std::array<char, longestNumber> text{};
    char* end = std::to_chars(text.begin(), text.end(), value, std::chars_format::general, digits).ptr;
    std::replace(text.begin(), end, 'e', 'E');
    return {text.begin(), end};
}

[[noreturn]] void fail(const char* message) { throw JsonException(message); }

}  // namespace

// Makes space but leaves `_used` alone; the caller advances it by what it really wrote. Growing
// may move the buffer, so the pointer holds only until the next call.
inline char* JsonWriter::room(size_t size) {
    if (_buffer.size() - _used < size) [[unlikely]] {
        _buffer.resize((_used + size) * 2);
    }
    return _buffer.data() + _used;
}

inline void JsonWriter::put(char c) {
    *room(1) = c;
    ++_used;
}

inline void JsonWriter::put(std::string_view text) {
    text.copy(room(text.size()), text.size());
    _used += text.size();
}

inline void JsonWriter::require(bool condition, const char* message) const {
    if (Validate && (_hasReachedEnd || !condition)) [[unlikely]] {
        fail(_hasReachedEnd ? "A complete JSON symbol has already been written" : message);
    }
}

/// Writes what separates a member or an element from the one before. A member's value follows its name directly.
inline void JsonWriter::beginItem() {
    if (_context.expectingValue) {
        _context.expectingValue = false;
        return;
    }
    if (++_context.count > 1) {
        put(',');
    }
    // The top-level container passes here too, so indented text begins with a line break.
    if (PrettyPrint) [[unlikely]] {
        putLineBreak();
    }
}

inline void JsonWriter::beginScalar() {
    require(_context.place == Place::Array || _context.expectingValue, "Can't add a value here");
    beginItem();
}

inline void JsonWriter::putString(std::string_view text) {
    char* out = room(text.size() + 2);
    const char* start = out;
    *out++ = '"';
    for (const char c : text) {
        if (!plainBytes[static_cast<uint8_t>(c)]) [[unlikely]] {
            // `_used` has not moved yet, so `putEscaped` starts over and overwrites the part
            // copied so far.
            return putEscaped(text);
        }
        *out++ = c;
    }
    *out++ = '"';
    _used += out - start;
}

void JsonWriter::putEscaped(std::string_view text) {
    const auto putUnit = [this](char32_t unit) {
        constexpr std::string_view hex = "0123456789ABCDEF";
        const std::array escape{'\\',          'u', hex[unit >> 12], hex[(unit >> 8) & 15], hex[(unit >> 4) & 15],
                                hex[unit & 15]};
        put({escape.data(), escape.size()});
    };
    std::string repaired;
    if (!utf8::is_valid(text.begin(), text.end())) {
        // The blank keeps a sequence that is cut short from being the last thing in the text, where it would throw.
        repaired = utf8::replace_invalid(std::string(text) + ' ');
        text = std::string_view(repaired).substr(0, repaired.size() - 1);
    }
    put('"');
    for (const char* next = text.begin(); next != text.end();) {
        const char* start = next;
        // The unchecked decoder relies on valid UTF-8, which the repair above ensures.
        const char32_t c = utf8::unchecked::next(next);
        if (const char letter = escapeLetter(c)) {
            put('\\');
            put(letter);
        } else if (NotIntToHex || (c < plainBytes.size() && plainBytes[c])) {
            put({start, next});
        } else if (c <= 0xFFFF) {
            putUnit(c);
        } else {
            putUnit(0xD800 + ((c - 0x10000) >> 10));
            putUnit(0xDC00 + (c & 0x3FF));
        }
    }
    put('"');
}

void JsonWriter::putLineBreak() {
    put('\n');
    put(std::string(_outer.size() * IndentValue, ' '));
}

void JsonWriter::open(char bracket, Place place) {
    require(_context.place != Place::Object || _context.expectingValue, "Expected a property");
    beginItem();
    put(bracket);
    // Saved after `beginItem` has counted this container, so that the next item beside it gets its
    // comma.
    _outer.push_back(_context);
    _context = {place};
}

void JsonWriter::close(char bracket) {
    // With `Validate` off, a closer may come with nothing open.
    if (!_outer.empty()) {
        _context = _outer.back();
        _outer.pop_back();
    }
    _hasReachedEnd = _outer.empty();
    // The context is already popped, so the bracket is indented like the line that opened the
    // container.
    if (PrettyPrint) {
        putLineBreak();
    }
    put(bracket);
}

void JsonWriter::WriteObjectEnd() {
    require(_context.place == Place::Object && !_context.expectingValue, "Can't close an object here");
    close('}');
}

void JsonWriter::WriteArrayEnd() {
    require(_context.place == Place::Array, "Can't close an array here");
    close(']');
}

void JsonWriter::WritePropertyName(std::string_view name) {
    require(_context.place == Place::Object && !_context.expectingValue, "Can't add a property here");
    beginItem();
    if (LowerCaseProperties) [[unlikely]] {
        putEscaped(StringUtils::toLower(name));
    } else {
        putString(name);
    }
    if (PrettyPrint) [[unlikely]] {
        const auto length = static_cast<int>(name.size());
        // Colons line up with the longest name so far, and earlier lines stay as they are: after
        // "name", "id" gets 4 + 1 - 2 = 3 spaces before its colon. The length is in bytes, before
        // escaping.
        _context.padding = std::max(_context.padding, length);
        put(std::string(_context.padding + 1 - length, ' ') + ": ");
    } else {
        put(':');
    }
    // Set last, because `beginItem` would otherwise take the name itself for a value and leave out
    // its comma.
    _context.expectingValue = true;
}

void JsonWriter::writeScalar(std::string_view text) {
    beginScalar();
    put(text);
}

template <class Integer>
void JsonWriter::writeInteger(Integer value) {
    beginScalar();
    // Fetched after `beginScalar`, which may grow the buffer. A 64-bit integer takes at most 20
    // characters.
    char* out = room(longestNumber);
    _used += std::to_chars(out, out + longestNumber, value).ptr - out;
}

void JsonWriter::Write(int value) { writeInteger(value); }

void JsonWriter::Write(int64_t value) { writeInteger(value); }

void JsonWriter::Write(uint64_t value) { writeInteger(value); }

void JsonWriter::Write(float value) { writeScalar(generalForm(value, floatDigits)); }

void JsonWriter::Write(double value) {
    // Converted before anything is written, so a number that is not finite throws without leaving
    // a stray comma. 3.0 comes out as "3" and gets its ".0", while "1E+20" already reads as a
    // double.
    const std::string text = generalForm(value, doubleDigits);
    writeScalar(text);
    if (text.find_first_of(".E") == std::string::npos) {
        put(".0");
    }
}

void JsonWriter::Write(std::string_view text) {
    beginScalar();
    putString(text);
}

void JsonWriter::Reset() {
    // The buffer keeps its size, so the next text reuses the memory.
    _used = 0;
    _context = {};
    _outer.clear();
    _hasReachedEnd = false;
}

}  // namespace VornaEngine
