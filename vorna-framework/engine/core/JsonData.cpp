/*
 * Holds a JSON tree as one variant per value and moves it to and from text. Parsing recurses with
 * the reader as a shared cursor: a call starts on the first token of a value and leaves the reader
 * on its last, so the caller's next Read reaches what follows. Objects are vectors searched by
 * name, which keeps their order but makes a lookup linear. Writing and comparing visit the variant
 * and recurse in the same way.
 */
#include "vorna-framework/engine/core/JsonData.h"

#include "vorna-framework/engine/core/JsonReader.h"
#include "vorna-framework/engine/core/JsonWriter.h"
#include "vorna-framework/engine/core/ValueText.h"

#include <fmt/format.h>
#include <boost/mp11/algorithm.hpp>

#include <algorithm>
#include <map>
#include <utility>

namespace VornaEngine {

namespace {

// Merges several lambdas into one callable, so that std::visit picks a branch by ordinary overload
// resolution and a generic lambda catches the rest.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

JsonException missingKey() { return JsonException("The specified key was not found in the JsonData object."); }

}  // namespace

JsonData JsonData::parse(std::string_view json) {
    JsonReader reader(json);
    reader.Read();
    return read(reader);
}

JsonData JsonData::read(JsonReader& reader) {
    switch (reader.Token()) {
        case JsonToken::ObjectStart: return readObject(reader);
        case JsonToken::ArrayStart: {
            JsonData array;
            array.SetJsonType(JsonType::Array);
            while (reader.Read() && reader.Token() != JsonToken::ArrayEnd) {
                array.Add(read(reader));
            }
            return array;
        }
        case JsonToken::String: return reader.text();
        case JsonToken::Int: return static_cast<int>(reader.integer());
        case JsonToken::Long:
            // An unsigned integer does not fit int64_t, so it becomes the nearest double:
            // 18446744073709551615 is kept as 18446744073709551616.
            return reader.isUnsigned() ? JsonData(static_cast<double>(static_cast<uint64_t>(reader.integer())))
                                       : JsonData(reader.integer());
        case JsonToken::Double: return reader.real();
        case JsonToken::Boolean: return reader.boolean();
        default: return {};
    }
}

JsonData JsonData::readObject(JsonReader& reader) {
    JsonData object;
    Members& members = object._value.emplace<Members>();
    std::map<std::string, size_t> positions;  // Keeps an object of very many members from taking quadratic time.
    while (reader.Read() && reader.Token() == JsonToken::PropertyName) {
        // A repeated name keeps its first position but takes the last value: {"a":1,"b":2,"a":3}
        // gives a = 3, then b = 2.
        const auto [place, isNew] = positions.emplace(reader.text(), members.size());
        if (isNew) {
            members.push_back({place->first, {}});
        }
        reader.Read();
        members[place->second].value = read(reader);
    }
    return object;
}

void JsonData::SetJsonType(JsonType type) {
    if (type != GetJsonType()) {
        // Turns the run-time kind into a compile-time index for emplace, which works only while
        // JsonType and the variant list their kinds in the same order. The old content is lost;
        // asking for the present kind changes nothing.
        boost::mp11::mp_with_index<std::variant_size_v<decltype(_value)>>(
            static_cast<size_t>(type), [this](auto index) { _value.emplace<index>(); });
    }
}

template <class T>
const T& JsonData::as(const char* kind) const {
    // The kind must match exactly, with no conversion between numbers: a value of 5 held as Int is
    // refused as a double.
    if (const T* value = std::get_if<T>(&_value)) {
        return *value;
    }
    throw JsonException(fmt::format("Instance of JsonData is not {}", kind));
}

JsonData::operator bool() const { return as<bool>("a boolean"); }

JsonData::operator int() const { return as<int>("an int"); }

JsonData::operator int64_t() const {
    return GetJsonType() == JsonType::Int ? std::get<int>(_value) : as<int64_t>("a long");
}

JsonData::operator double() const { return as<double>("a double"); }

JsonData::operator std::string() const { return as<std::string>("a string"); }

const JsonData::Members& JsonData::members() const {
    // A null value reads as an object without members, so Keys and find work on it. The empty list
    // is static because a reference to it is returned.
    static const Members none;
    return GetJsonType() == JsonType::None ? none : as<Members>("a dictionary");
}

const JsonData* JsonData::find(std::string_view name) const {
    const auto found = std::ranges::find(members(), name, &Member::name);
    return found == members().end() ? nullptr : &found->value;
}

JsonData& JsonData::operator[](std::string_view name) {
    // The lookup also guards the data: on an array or a scalar it throws before SetJsonType below
    // could wipe the content. Only null or an object gets past it.
    if (const JsonData* value = find(name)) {
        return const_cast<JsonData&>(*value);
    }
    SetJsonType(JsonType::Object);
    return std::get<Members>(_value).emplace_back(Member{std::string(name), {}}).value;
}

const JsonData& JsonData::operator[](std::string_view name) const {
    if (const JsonData* value = find(name)) {
        return *value;
    }
    throw missingKey();
}

JsonData& JsonData::operator[](int index) { return const_cast<JsonData&>(std::as_const(*this)[index]); }

const JsonData& JsonData::operator[](int index) const {
    // Count throws for null and scalars, so past this check the value is an array or an object.
    if (index < 0 || index >= Count()) {
        throw JsonException(fmt::format("The JsonData instance has no position {}", index));
    }
    return GetJsonType() == JsonType::Array ? std::get<Elements>(_value)[index] : members()[index].value;
}

int JsonData::Add(JsonData value) {
    if (GetJsonType() == JsonType::None) {
        SetJsonType(JsonType::Array);
    }
    // Only null turns into an array above; an object or a scalar throws here and stays as it was.
    // The cast is sound because this method is not const.
    const_cast<Elements&>(as<Elements>("a list")).push_back(std::move(value));
    return Count() - 1;
}

int JsonData::Count() const {
    if (GetJsonType() != JsonType::Object && GetJsonType() != JsonType::Array) {
        throw JsonException("The JsonData instance has to be initialized first");
    }
    return static_cast<int>(GetJsonType() == JsonType::Array ? std::get<Elements>(_value).size() : members().size());
}

std::vector<std::string> JsonData::Keys() const {
    std::vector<std::string> names;
    for (const Member& member : members()) {
        names.push_back(member.name);
    }
    return names;
}

bool JsonData::ContainsKey(std::string_view name) const { return find(name) != nullptr; }

bool JsonData::Remove(const JsonData& nameOrElement) {
    if (auto* object = std::get_if<Members>(&_value)) {
        // The name is copied first, so the argument may even be a value inside this object. It
        // must be a string, and a missing name throws, whereas an array reports a missing element
        // with false.
        const auto name = static_cast<std::string>(nameOrElement);
        if (std::erase_if(*object, [&](const Member& member) { return member.name == name; }) == 0) {
            throw missingKey();
        }
        return true;
    }
    auto& elements = const_cast<Elements&>(as<Elements>("an object or a list."));
    const auto found = std::ranges::find(elements, nameOrElement);
    if (found == elements.end()) {
        return false;
    }
    elements.erase(found);
    return true;
}

void JsonData::Clear() {
    if (const JsonType type = GetJsonType(); type == JsonType::Object || type == JsonType::Array) {
        // The value has to pass through null, since SetJsonType does nothing when the kind is
        // already the requested one.
        _value = {};
        SetJsonType(type);
    }
}

bool JsonData::Equals(const JsonData& other) const {
    const Overloaded same{
        [&](const Members& mine, const Members& theirs) {
            // Order does not matter: {"a":1,"b":2} equals {"b":2,"a":1}. Names are unique within
            // an object, so equal sizes and a match for each of my members are enough.
            return mine.size() == theirs.size() && std::ranges::all_of(mine, [&](const Member& member) {
                       const JsonData* value = other.find(member.name);
                       return value && *value == member.value;
                   });
        },
        [](int mine, int64_t theirs) { return mine == theirs; },
        [](int64_t mine, int theirs) { return mine == theirs; },
        []<class A, class B>(const A& mine, const B& theirs) {
            if constexpr (std::is_same_v<A, B>) {
                return mine == theirs;
            } else {
                // Apart from Int against Long, different kinds are unequal even for the same
                // number: Int 1 does not equal Double 1.0.
                return false;
            }
        },
    };
    return std::visit(same, _value, other._value);
}

std::string JsonData::ToJson() const {
    JsonWriter writer;
    writer.Validate = false;
    // Only an outermost null gives the empty text; one nested in an object or array is written as
    // null by the overload below.
    if (GetJsonType() != JsonType::None) {
        ToJson(writer);
    }
    return writer.ToString();
}

void JsonData::ToJson(JsonWriter& writer) const {
    const Overloaded write{
        [&](std::monostate) { writer.Write(nullptr); },
        [&](const Members& object) {
            writer.WriteObjectStart();
            for (const Member& member : object) {
                writer.WritePropertyName(member.name);
                member.value.ToJson(writer);
            }
            writer.WriteObjectEnd();
        },
        [&](const Elements& elements) {
            writer.WriteArrayStart();
            for (const JsonData& element : elements) {
                element.ToJson(writer);
            }
            writer.WriteArrayEnd();
        },
        [&](const auto& scalar) { writer.Write(scalar); },
    };
    std::visit(write, _value);
}

std::string JsonData::ToString() const {
    const Overloaded describe{
        [](std::monostate) { return std::string("Uninitialized JsonData"); },
        [](const Members&) { return std::string("JsonData object"); },
        [](const Elements&) { return std::string("JsonData array"); },
        [](const auto& scalar) { return ValueText::join(scalar); },
    };
    return std::visit(describe, _value);
}

}  // namespace VornaEngine
