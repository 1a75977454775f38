#pragma once

#include "vorna-framework/engine/core/JsonException.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace VornaEngine {

class JsonReader;
class JsonWriter;

enum class JsonType { None, Object, Array, String, Int, Long, Double, Boolean };

/// A JSON value of any shape. Members keep the order in which they were first set. A value of the kind `None` stands
/// for null, and becomes an object or an array when it is first used as one. Misuse throws `JsonException`.
class JsonData {
public:
    JsonData() = default;
    // Defined below `Member`: building the variant needs every kind it can hold.
    JsonData(bool value);
    JsonData(int value);
    JsonData(int64_t value);
    JsonData(double value);
    JsonData(std::string text);
    JsonData(std::string_view text);
    JsonData(const char* text);

    /// The tree of a text; of the kind `None` for a blank one.
    static JsonData parse(std::string_view json);
    /// The value that begins at the reader's current token.
    static JsonData read(JsonReader& reader);

    JsonType GetJsonType() const { return static_cast<JsonType>(_value.index()); }
    /// Becomes the empty value of another kind.
    void SetJsonType(JsonType type);

    explicit operator bool() const;
    explicit operator int() const;
    /// Takes an `Int` too.
    explicit operator int64_t() const;
    explicit operator double() const;
    explicit operator std::string() const;

    /// A member, which is appended when it is new. The reference is good until the next member is added.
    JsonData& operator[](std::string_view name);
    const JsonData& operator[](std::string_view name) const;
    /// An element, or the value of a member, by position.
    JsonData& operator[](int index);
    const JsonData& operator[](int index) const;

    /// Appends an element and gives its position.
    int Add(JsonData value);
    int Count() const;
    std::vector<std::string> Keys() const;
    bool ContainsKey(std::string_view name) const;
    /// Removes the member of that name from an object, or the first equal element from an array.
    bool Remove(const JsonData& nameOrElement);
    void Clear();

    bool Equals(const JsonData& other) const;
    bool operator==(const JsonData& other) const { return Equals(other); }

    /// Compact and pure ASCII; the empty text for the kind `None`.
    std::string ToJson() const;
    void ToJson(JsonWriter& writer) const;
    /// A scalar's own text, or a description of the kind.
    std::string ToString() const;

private:
    struct Member;
    using Members = std::vector<Member>;
    using Elements = std::vector<JsonData>;

    template <class T>
    const T& as(const char* kind) const;
    const Members& members() const;
    const JsonData* find(std::string_view name) const;
    static JsonData readObject(JsonReader& reader);

    /// In the order of `JsonType`.
    std::variant<std::monostate, Members, Elements, std::string, int, int64_t, double, bool> _value;
};

struct JsonData::Member {
    std::string name;
    JsonData value;
};

inline JsonData::JsonData(bool value) : _value(value) {}
inline JsonData::JsonData(int value) : _value(value) {}
inline JsonData::JsonData(int64_t value) : _value(value) {}
inline JsonData::JsonData(double value) : _value(value) {}
inline JsonData::JsonData(std::string text) : _value(std::move(text)) {}
inline JsonData::JsonData(std::string_view text) : _value(std::string(text)) {}
inline JsonData::JsonData(const char* text) : _value(std::string(text)) {}

}  // namespace VornaEngine
