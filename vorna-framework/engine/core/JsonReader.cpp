/*
 * Pulls JSON tokens one at a time out of a text bounded by two pointers, without building a tree.
 * `_expect` remembers what the grammar allows next, so `Read` can return after a token and resume
 * there, while `_depth` and `_closers` stand in for a call stack. A token's value lands in
 * `_text`, `_integer` or `_real`, where a later token may overwrite it. `peek` throws at the end
 * of the text, so code that has just peeked may use `*_next` directly.
 */
#include "vorna-framework/engine/core/JsonReader.h"

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

namespace VornaEngine {

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }

bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

// Only the error code is checked, not where parsing stopped: "1.5" read as an integer gives 1 and
// succeeds. The caller must know the form of the text.
template <class Number>
bool parse(std::string_view text, Number& result) {
    return std::from_chars(text.begin(), text.end(), result).ec == std::errc();
}

/// The nearest finite double. The largest one is itself written with 15 digits, which round it up beyond the range.
double nearestDouble(std::string_view text) {
    // Out of range, `from_chars` leaves `value` alone, so "1e-400" stays 0. A minus sign past the
    // first character belongs to the exponent, which tells such numbers from "-1e999", which
    // becomes the lowest finite double.
    double value = 0;
    const bool isTiny = text.find('-', 1) != std::string_view::npos;
    if (!parse(text, value) && !isTiny) {
        value = (text.starts_with('-') ? -1 : 1) * std::numeric_limits<double>::max();
    }
    return value;
}

[[noreturn]] void failAtEnd() { throw JsonException("Input doesn't evaluate to proper JSON text"); }

}  // namespace

inline char JsonReader::peek() const {
    if (_next == _end) [[unlikely]] {
        failAtEnd();
    }
    return *_next;
}

/// The first character of the next token.
inline char JsonReader::peekToken() {
    if (const char c = peek(); c > ' ' && c != '/') [[likely]] {
        return c;
    }
    skipBlanks();
    return peek();
}

void JsonReader::skipBlanks() {
    while (_next != _end) {
        if (*_next == ' ' || (*_next >= '\t' && *_next <= '\r')) {
            ++_next;
        } else if (*_next == '/' && AllowComments) {
            skipComment();
        } else {
            return;
        }
    }
}

void JsonReader::skipComment() {
    ++_next;
    if (peek() != '/' && peek() != '*') {
        failAtCharacter();
    }
    const std::string_view closer = *_next++ == '/' ? "\n" : "*/";
    // An unclosed comment runs to the end of the text. Inside a container the next `peek` then
    // throws; before the top-level value it counts as blank, and `Read` returns false.
    const size_t found = std::string_view(_next, _end).find(closer);
    _next = found == std::string_view::npos ? _end : _next + found + closer.size();
}

void JsonReader::failAtCharacter() const {
    const char* last = _next + 1;
    while (last != _end && (*last & 0xC0) == 0x80) {  // The rest of a UTF-8 sequence.
        ++last;
    }
    throw JsonException(fmt::format("Invalid character '{}' in input string", std::string_view(_next, last)));
}

/// Fails at something that may be a token, but not here. A word or number is named by its kind, a sign by its code.
void JsonReader::failAtToken() {
    const char c = peek();
    std::string name;
    if (isQuote(c) || std::string_view("{}[],:").find(c) != std::string_view::npos) {
        // `std::to_string` takes the character as an int, so a stray '}' is reported as "125" and
        // either quote as "34".
        name = std::to_string(isQuote(c) ? '"' : c);
    } else if (c == '-' || isDigit(c)) {
        name = "Number";
    } else if (c == 't' || c == 'f' || c == 'n') {
        // Reads the whole word first, so a misspelt one such as "nul]" fails as an invalid
        // character instead.
        readValue();
        name = c == 'n' ? "Null" : (boolean() ? "True" : "False");
    } else {
        failAtCharacter();
    }
    throw JsonException(fmt::format("Invalid token '{}' in input string", name));
}

bool JsonReader::Read() {
    switch (_expect) {
        case Expect::MemberValue:
            if (peekToken() != ':') {
                failAtToken();
            }
            ++_next;
            readValue();
            return true;
        case Expect::FirstItem:
        case Expect::NextItem: readItem(); return true;
        case Expect::Top: return readTop();
        case Expect::Nothing: break;
    }
    _token = JsonToken::None;
    return false;
}

void JsonReader::skipValue() {
    if (_token == JsonToken::ObjectStart || _token == JsonToken::ArrayStart) {
        // `_depth` already counts the container just opened, so its own closer is what takes the
        // depth below `inside`. In "[[1],2]" the inner bracket only goes from 2 back to 1, and the
        // loop runs on.
        for (const int inside = _depth; _depth >= inside && Read();) {
        }
    }
}

void JsonReader::Close() {
    _next = _end;
    _expect = Expect::Nothing;
}

bool JsonReader::readTop() {
    skipBlanks();
    if (EndOfInput()) {
        Close();
        return false;
    }
    if (*_next != '{' && *_next != '[') {
        failAtToken();
    }
    readValue();
    return true;
}

/// The end of the open container, or else its next element or member name.
inline void JsonReader::readItem() {
    const char closer = _closers[_depth - 1];
    const char c = peekToken();
    // The closer is accepted only before a comma: "[1,]" gets past its comma, then fails in
    // `readValue` on the bracket.
    if (c == closer) {
        ++_next;
        _token = closer == '}' ? JsonToken::ObjectEnd : JsonToken::ArrayEnd;
        // Closing the outermost container still returns true from this `Read`, with the end token;
        // the next one returns false.
        _expect = --_depth == 0 ? Expect::Nothing : Expect::NextItem;
        return;
    }
    if (_expect == Expect::NextItem) {
        if (c != ',') {
            failAtToken();
        }
        ++_next;
    }
    if (closer == ']') {
        return readValue();
    }
    if (!isQuote(peekToken())) {
        failAtToken();
    }
    readString();
    _token = JsonToken::PropertyName;
    _expect = Expect::MemberValue;
}

void JsonReader::readValue() {
    const char c = peekToken();
    // `_closers` has one slot more than `max_nesting_depth`, so this check keeps the write in
    // `open` within the array. A container one level beyond the maximum may be empty, but a value
    // in it throws, even a scalar.
    if (_depth > max_nesting_depth) [[unlikely]] {
        throw JsonException(fmt::format("Max allowed object depth of {} reached while reading", max_nesting_depth));
    }
    _expect = Expect::NextItem;
    if (isDigit(c) || c == '-') {
        return readNumber();
    }
    if (isQuote(c)) {
        _token = JsonToken::String;
        return readString();
    }
    switch (c) {
        case '{': return open(JsonToken::ObjectStart, '}');
        case '[': return open(JsonToken::ArrayStart, ']');
        case 't': return readWord("true", JsonToken::Boolean);
        case 'f': return readWord("false", JsonToken::Boolean);
        case 'n': return readWord("null", JsonToken::Null);
        // `failAtToken` calls back into `readValue` only for 't', 'f' and 'n', which have cases
        // above, so the two can't recurse endlessly.
        default: failAtToken();
    }
}

void JsonReader::open(JsonToken token, char closer) {
    ++_next;
    _closers[_depth++] = closer;
    _token = token;
    _expect = Expect::FirstItem;
}

inline void JsonReader::readWord(std::string_view word, JsonToken token) {
    for (const char letter : word) {
        if (peek() != letter) {
            failAtCharacter();
        }
        ++_next;
    }
    _token = token;
    _text = word;
    _integer = word == "true" ? 1 : 0;
}

/// A string without escapes is handed out where it lies.
inline void JsonReader::readString() {
    const char quote = *_next++;
    const char* stop = _next;
    while (stop != _end && *stop != quote && *stop != '\\') {
        ++stop;
    }
    _text = {std::exchange(_next, stop), stop};
    if (peek() != quote) [[unlikely]] {
        readEscapedString(quote);
    }
    ++_next;
}

void JsonReader::readEscapedString(char quote) {
    // Starts with the part already scanned, which `_text` still views in the source. Afterwards
    // `_text` views `_unescaped`, which the next escaped string overwrites.
    _unescaped = _text;
    while (peek() != quote) {
        if (const char c = *_next++; c == '\\') {
            utf8::unchecked::append(readEscape(), std::back_inserter(_unescaped));
        } else {
            _unescaped += c;
        }
    }
    _text = _unescaped;
}

char32_t JsonReader::readEscape() {
    if (peek() != 'u') {
        // The two literals run in parallel: 'n' and the line feed it stands for are both at index
        // 6.
        const size_t found = std::string_view("\"'\\/bfnrt").find(*_next);
        if (found == std::string_view::npos) {
            failAtCharacter();
        }
        ++_next;
        return std::string_view("\"'\\/\b\f\n\r\t")[found];
    }
    ++_next;
    const char32_t unit = readHexUnit();
    if (isHighSurrogate(unit) && std::string_view(_next, _end).starts_with("\\u")) {
        const char* afterHigh = std::exchange(_next, _next + 2);
        if (const char32_t low = readHexUnit(); isLowSurrogate(low)) {
            return 0x10000 + ((unit & 0x3FF) << 10) + (low & 0x3FF);
        }
        _next = afterHigh;
    }
    // A lone surrogate is no code point, and the unchecked append would turn it into invalid
    // UTF-8.
    return isHighSurrogate(unit) || isLowSurrogate(unit) ? replacementCharacter : unit;
}

char32_t JsonReader::readHexUnit() {
    char32_t unit = 0;
    for (int i = 0; i < 4; ++i, ++_next) {
        const char c = peek();
        const int letter = (c | 0x20) - 'a';
        if (!isDigit(c) && (letter < 0 || letter > 5)) {
            failAtCharacter();
        }
        unit = unit * 16 + (isDigit(c) ? c - '0' : letter + 10);
    }
    return unit;
}

/// One digit at least.
inline void JsonReader::skipDigits() {
    if (!isDigit(peek())) {
        failAtCharacter();
    }
    _next = std::find_if_not(_next + 1, _end, [](char c) { return isDigit(c); });
}

inline void JsonReader::readNumber() {
    const char* start = _next;
    _next += *_next == '-' ? 1 : 0;
    // Nothing but a fraction or an exponent may follow a leading zero: in "012" the '1' reaches
    // the terminator check below and fails.
    if (peek() == '0') {
        ++_next;
    } else {
        skipDigits();
    }
    const char* wholeEnd = _next;
    if (peek() == '.') {
        ++_next;
        skipDigits();
    }
    if (peek() == 'e' || *_next == 'E') {
        ++_next;
        _next += peek() == '+' || *_next == '-' ? 1 : 0;
        skipDigits();
    }
    if (const char c = peek(); c > ' ' && c != ',' && c != '}' && c != ']' && c != '/') {
        failAtCharacter();
    }
    _text = {start, _next};
    // Whole means written without fraction or exponent, so "1e5" becomes a `Double`.
    convertNumber(_next == wholeEnd);
}

inline void JsonReader::convertNumber(bool isWhole) {
    _isUnsigned = false;
    uint64_t large = 0;
    // The narrowest type wins: 2147483648 is a `Long`, 9223372036854775808 an unsigned `Long`,
    // 18446744073709551616 a `Double`. Below the signed range a number becomes a `Double` too,
    // since the unsigned parse takes no minus sign.
    if (isWhole && parse(_text, _integer)) [[likely]] {
        _token = std::in_range<int>(_integer) ? JsonToken::Int : JsonToken::Long;
    } else if (isWhole && parse(_text, large)) {
        _token = JsonToken::Long;
        _integer = static_cast<int64_t>(large);
        _isUnsigned = true;
    } else {
        _token = JsonToken::Double;
        _real = nearestDouble(_text);
    }
}

}  // namespace VornaEngine
