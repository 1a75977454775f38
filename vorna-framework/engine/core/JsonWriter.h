#pragma once

#include "vorna-framework/engine/core/JsonException.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace VornaEngine {

/// Writes JSON text token by token: compact and pure ASCII unless told otherwise.
class JsonWriter {
public:
    void WriteObjectStart() { open('{', Place::Object); }
    void WritePropertyName(std::string_view name);
    void WriteObjectEnd();
    void WriteArrayStart() { open('[', Place::Array); }
    void WriteArrayEnd();

    void Write(std::nullptr_t) { writeScalar("null"); }
    void Write(bool value) { writeScalar(value ? "true" : "false"); }
    void Write(int value);
    void Write(int64_t value);
    void Write(uint64_t value);
    /// 7 significant digits. A number that is not finite has no JSON form, and throws.
    void Write(float value);
    /// 15 significant digits, and ".0" behind a whole number, so that it reads back as a double.
    void Write(double value);
    void Write(std::string_view text);
    void Write(const char* text) { text ? Write(std::string_view(text)) : Write(nullptr); }

    /// How many containers are open.
    int depth() const { return static_cast<int>(_outer.size()); }

    /// Drops the text and keeps the settings.
    void Reset();
    std::string ToString() const { return _buffer.substr(0, _used); }

    /// One item a line, indented by `IndentValue` spaces a level.
    bool PrettyPrint = false;
    int IndentValue = 4;
    /// Characters outside printable ASCII are written as they are, and not as \u escapes.
    bool NotIntToHex = false;
    /// A token that would make the text malformed throws.
    bool Validate = true;
    bool LowerCaseProperties = false;

private:
    enum class Place : uint8_t { Top, Object, Array };

    struct WriterContext {
        Place place = Place::Top;
        bool expectingValue = false;
        int count = 0;
        int padding = 0;  ///< The longest member name so far, for the indented layout.
    };

    void require(bool condition, const char* message) const;
    void beginItem();
    void beginScalar();
    void open(char bracket, Place place);
    void close(char bracket);
    void writeScalar(std::string_view text);
    template <class Integer>
    void writeInteger(Integer value);

    char* room(size_t size);
    void put(char c);
    void put(std::string_view text);
    void putLineBreak();
    void putString(std::string_view text);
    void putEscaped(std::string_view text);

    std::string _buffer;  ///< Longer than the text, which is its first `_used` bytes.
    size_t _used = 0;
    WriterContext _context;
    std::vector<WriterContext> _outer;
    bool _hasReachedEnd = false;
};

}  // namespace VornaEngine
