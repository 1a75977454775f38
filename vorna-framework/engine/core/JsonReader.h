#pragma once

#include "vorna-framework/engine/core/JsonException.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace VornaEngine {

enum class JsonToken {
    None,
    ObjectStart,
    PropertyName,
    ObjectEnd,
    ArrayStart,
    ArrayEnd,
    Int,
    Long,
    Double,
    String,
    Boolean,
    Null,
};

/// A pull parser over a text that outlives it. The top level must be an object or an array, and nothing behind that is
/// looked at. Beyond plain JSON it takes comments, single quotes and raw control characters.
class JsonReader {
public:
    explicit JsonReader(std::string_view json) : _next(json.data()), _end(json.data() + json.size()) {}

    /// Moves to the next token; false at the end of the top-level value, and for a blank text.
    bool Read();
    /// Moves to the last token of the value that begins at the current one.
    void skipValue();
    void Close();

    JsonToken Token() const { return _token; }
    bool EndOfJson() const { return _expect == Expect::Nothing; }
    bool EndOfInput() const { return _next == _end; }

    /// Of a `String` or a `PropertyName`, good until the next `Read`. Of a number or a boolean, its source text.
    std::string_view text() const { return _text; }
    bool boolean() const { return _integer != 0; }
    /// Of an `Int` or a `Long`. While `isUnsigned`, these are the bits of a number above the signed range.
    int64_t integer() const { return _integer; }
    bool isUnsigned() const { return _isUnsigned; }
    /// Of a `Double`, which is also what a whole number beyond 64 bits becomes. Always finite.
    double real() const { return _real; }

    /// A member that the record does not have is skipped, and not an error.
    bool SkipNonMembers = true;
    bool AllowComments = true;
    bool AllowSingleQuotedStrings = true;
    /// Whether null reads as an empty map where no `Ref` or `std::optional` holds the map. The save turns it off: there
    /// such a null is a map whose entries were lost.
    bool NullMapsAsEmpty = true;

private:
    enum class Expect : uint8_t { Top, FirstItem, NextItem, MemberValue, Nothing };

    char peek() const;
    char peekToken();
    void skipBlanks();
    void skipComment();
    bool isQuote(char c) const { return c == '"' || (c == '\'' && AllowSingleQuotedStrings); }
    [[noreturn]] void failAtCharacter() const;
    [[noreturn]] void failAtToken();

    bool readTop();
    void readItem();
    void readValue();
    void open(JsonToken token, char closer);
    void readWord(std::string_view word, JsonToken token);
    void readString();
    void readEscapedString(char quote);
    char32_t readEscape();
    char32_t readHexUnit();
    void skipDigits();
    void readNumber();
    void convertNumber(bool isWhole);

    const char* _next;
    const char* _end;
    Expect _expect = Expect::Top;
    int _depth = 0;
    std::array<char, max_nesting_depth + 1> _closers{};  ///< The bracket that ends each open container.

    JsonToken _token = JsonToken::None;
    std::string_view _text;
    std::string _unescaped;
    int64_t _integer = 0;
    bool _isUnsigned = false;
    double _real = 0;
};

}  // namespace VornaEngine
