#pragma once

#include "vorna-framework/engine/collections/SMap.h"
#include "vorna-framework/engine/core/JsonData.h"
#include "vorna-framework/engine/core/JsonReader.h"
#include "vorna-framework/engine/core/JsonWriter.h"
#include "vorna-framework/engine/core/Prelude.h"
#include "vorna-framework/engine/core/ValueText.h"

#include <boost/describe/bases.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <array>
#include <optional>
#include <span>
#include <typeinfo>
#include <utility>

/// How each type is written as JSON and read back. Callers use `JsonMapper`.
namespace VornaEngine::JsonMapping {

template <class T>
void write(const T& value, JsonWriter& writer);
/// Reads the value that begins at the reader's current token.
template <class T>
void read(T& target, JsonReader& reader);

template <class T>
concept Reference = std::is_base_of_v<Ref<typename T::element_type>, T>;
template <class T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;
template <class T>
concept Vector = std::is_same_v<T, std::vector<typename T::value_type>>;

// The steps that are the same for every type.

/// One member of a record, with the record's type erased.
struct Member {
    std::string_view name;
    void (*write)(const void* record, JsonWriter& writer);
    void (*read)(void* record, JsonReader& reader);
};

void writeMembers(const void* record, std::span<const Member> members, JsonWriter& writer);
/// The member lists of the polymorphic records, by type, so that a record passed as one of its bases is written as what
/// it is. Every such record that is mapped anywhere in the program is entered before `main`.
void addRecordType(const std::type_info& type, std::span<const Member> members);
/// Throws for a type that was never entered: writing its base's members alone would lose the rest.
std::span<const Member> membersOf(const std::type_info& type);
void readMembers(void* record, std::span<const Member> members, const std::type_info& type, JsonReader& reader);

[[noreturn]] void failTooDeep(const std::type_info& type);
/// `wanted` says in plain words what the type takes, for a reader who knows no type names.
[[noreturn]] void failToAssign(const JsonReader& reader, const std::type_info& type, std::string_view wanted);
int64_t parseKey(std::string_view name, int64_t min, int64_t max);
/// For the key that a map of this kind keeps for its empty slots.
[[noreturn]] void refuseEmptyKey(std::string_view name);
float nearestFloat(double value);

using ExporterFunc = Callback<void(const void* value, JsonWriter& writer)>;
using ImporterFunc = Callback<void(void* target, const JsonData& scalar)>;

/// False when no exporter is registered for the type.
bool exportCustom(const void* value, const std::type_info& type, JsonWriter& writer);
/// For a token that the type does not take by itself: a registered importer converts it, or else this throws.
void importOrFail(void* target, const std::type_info& type, std::string_view wanted, JsonReader& reader);
/// Runs `read`; a failure in it leaves with `name` added to its place. A map's key may be of any length, and the place
/// holds as much of it as a value is quoted with.
template <class Read>
void within(std::string_view name, const Read& read) {
    try {
        read();
    } catch (JsonException& failure) {
        failure.place.push_back(ValueText::shortened(name));
        throw;
    }
}

// The member list of a record: properties, then fields, and in each group a class before its bases.

namespace describe = boost::describe;
namespace mp11 = boost::mp11;

template <class T, unsigned Kind, class Bases = describe::describe_bases<T, describe::mod_public>>
struct Described;

template <class T, unsigned Kind>
constexpr auto describedList() {
    if constexpr (describe::has_describe_members<T>::value) {
        return typename Described<T, Kind>::Type();
    } else {
        return mp11::mp_list<>();
    }
}

template <class T, unsigned Kind, template <class...> class List, class... Bases>
struct Described<T, Kind, List<Bases...>> {
    using Type = mp11::mp_append<mp11::mp_list<>, describe::describe_members<T, describe::mod_public | Kind>,
                                 decltype(describedList<typename Bases::type, Kind>())...>;
};

template <class T>
using Functions = decltype(describedList<T, describe::mod_function>());
template <class T>
using Fields = decltype(describedList<T, 0>());

/// Whether `setter` is "setValue" for the getter "value".
constexpr bool isSetterOf(std::string_view setter, std::string_view getter) {
    constexpr char lowerCaseBit = 0x20;
    return setter.starts_with("set") && setter.size() == getter.size() + 3 &&
           (setter[3] | lowerCaseBit) == (getter[0] | lowerCaseBit) && setter.substr(4) == getter.substr(1);
}

template <class T, class Field>
struct FieldAccess {
    static void write(const void* record, JsonWriter& writer) {
        JsonMapping::write(static_cast<const T*>(record)->*Field::pointer, writer);
    }
    static void read(void* record, JsonReader& reader) {
        JsonMapping::read(static_cast<T*>(record)->*Field::pointer, reader);
    }
};

template <class T, class Getter>
struct PropertyAccess {
    template <class Function>
    using IsSetter = mp11::mp_bool<isSetterOf(Function::name, Getter::name)>;
    using Setters = mp11::mp_filter<IsSetter, Functions<T>>;

    static void write(const void* record, JsonWriter& writer) {
        JsonMapping::write((static_cast<const T*>(record)->*Getter::pointer)(), writer);
    }
    static void read([[maybe_unused]] void* record, JsonReader& reader) {
        std::remove_cvref_t<std::invoke_result_t<decltype(Getter::pointer), const T&>> value{};
        JsonMapping::read(value, reader);
        if constexpr (!mp11::mp_empty<Setters>::value) {
            (static_cast<T*>(record)->*mp11::mp_front<Setters>::pointer)(std::move(value));
        }
    }
};

template <class T>
struct Record {
    static_assert(describe::has_describe_members<T>::value, "a record lists its members with BOOST_DESCRIBE_CLASS");

    template <class Function>
    using IsGetter = std::is_invocable<decltype(Function::pointer), const T&>;

    template <class... Getters, class... Plain>
    static constexpr auto list(mp11::mp_list<Getters...> /*getters*/, mp11::mp_list<Plain...> /*fields*/) {
        return std::array<Member, sizeof...(Getters) + sizeof...(Plain)>{
            Member{Getters::name, &PropertyAccess<T, Getters>::write, &PropertyAccess<T, Getters>::read}...,
            Member{Plain::name, &FieldAccess<T, Plain>::write, &FieldAccess<T, Plain>::read}...};
    }

    static constexpr auto members = list(mp11::mp_filter<IsGetter, Functions<T>>(), Fields<T>());
};

template <class T>
inline const bool isRecordTypeEntered = (addRecordType(typeid(T), Record<T>::members), true);

template <class T>
void writeRecord(const T& record, JsonWriter& writer) {
    if constexpr (std::is_polymorphic_v<T>) {
        static_cast<void>(isRecordTypeEntered<T>);
        if (typeid(record) != typeid(T)) {
            return writeMembers(dynamic_cast<const void*>(&record), membersOf(typeid(record)), writer);
        }
    }
    writeMembers(&record, Record<T>::members, writer);
}

// Writing.

template <ISMap Map>
void writeMap(const Map& map, JsonWriter& writer) {
    writer.WriteObjectStart();
    map.forEachObject([&]<class Key>(const Key& key, const auto& value) {
        if constexpr (std::is_same_v<Key, std::string>) {
            writer.WritePropertyName(key);
        } else {
            writer.WritePropertyName(std::to_string(static_cast<int64_t>(key)));
        }
        JsonMapping::write(value, writer);
    });
    writer.WriteObjectEnd();
}

template <class T>
void write(const T& value, JsonWriter& writer) {
    if (writer.depth() > max_nesting_depth) [[unlikely]] {
        failTooDeep(typeid(T));
    }
    if constexpr (Reference<T> || Optional<T>) {
        value ? JsonMapping::write(*value, writer) : writer.Write(nullptr);
    } else if constexpr (std::is_same_v<T, JsonData>) {
        value.ToJson(writer);
    } else if constexpr (std::is_same_v<T, uint32_t>) {
        writer.Write(uint64_t{value});
    } else if constexpr (std::is_arithmetic_v<T> || std::is_convertible_v<const T&, std::string_view>) {
        writer.Write(value);
    } else if constexpr (ISList<T>) {
        JsonMapping::write(value.getValues(), writer);
    } else if constexpr (Vector<T>) {
        writer.WriteArrayStart();
        for (const typename T::value_type& element : value) {
            JsonMapping::write(element, writer);
        }
        writer.WriteArrayEnd();
    } else if constexpr (ISMap<T>) {
        writeMap(value, writer);
    } else if (!exportCustom(&value, typeid(T), writer)) {
        if constexpr (std::is_enum_v<T>) {
            JsonMapping::write(static_cast<std::underlying_type_t<T>>(value), writer);
        } else {
            writeRecord(value, writer);
        }
    }
}

// Reading. Each step gives false for a token that its type does not take.

/// What a value of the type is, in plain words.
template <class T>
constexpr std::string_view wantedOf() {
    if constexpr (std::is_same_v<T, bool>) {
        return "true or false";
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return "a whole number";
    } else if constexpr (std::is_floating_point_v<T>) {
        return "a number";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "a text";
    } else if constexpr (ISList<T> || Vector<T>) {
        return "a list";
    } else if constexpr (ISMap<T>) {
        return "a map";
    } else {
        return "a record";
    }
}

template <std::integral T>
bool readInteger(T& target, const JsonReader& reader) {
    constexpr bool takesLong = sizeof(T) == sizeof(int64_t) || std::is_same_v<T, uint32_t>;
    if (reader.Token() != JsonToken::Int && !(takesLong && reader.Token() == JsonToken::Long)) {
        return false;
    }
    if (reader.isUnsigned() ? !std::is_same_v<T, uint64_t> : !std::in_range<T>(reader.integer())) [[unlikely]] {
        failToAssign(reader, typeid(T), wantedOf<T>());
    }
    target = static_cast<T>(reader.integer());
    return true;
}

template <class T>
bool readScalar(T& target, const JsonReader& reader) {
    const JsonToken token = reader.Token();
    if constexpr (std::is_same_v<T, bool>) {
        target = reader.boolean();
        return token == JsonToken::Boolean;
    } else if constexpr (std::is_integral_v<T>) {
        return readInteger(target, reader);
    } else if constexpr (std::is_enum_v<T>) {
        target = static_cast<T>(reader.integer());
        return token == JsonToken::Int || token == JsonToken::Long;
    } else {
        const double value = token == JsonToken::Int ? static_cast<double>(reader.integer()) : reader.real();
        target = std::is_same_v<T, float> ? nearestFloat(value) : static_cast<T>(value);
        return token == JsonToken::Int || token == JsonToken::Double;
    }
}

template <class T>
T next(JsonReader& reader) {
    T value = T();
    JsonMapping::read(value, reader);
    return value;
}

template <class T>
bool readArray(T& target, JsonReader& reader) {
    if (reader.Token() != JsonToken::ArrayStart) {
        return reader.Token() == JsonToken::Null;
    }
    for (size_t index = 0; reader.Read() && reader.Token() != JsonToken::ArrayEnd; ++index) {
        try {
            if constexpr (ISList<T>) {
                target.add(JsonMapping::next<typename T::value_type>(reader));
            } else {
                target.push_back(JsonMapping::next<typename T::value_type>(reader));
            }
        } catch (JsonException& failure) {
            failure.place.push_back(std::to_string(index));
            throw;
        }
    }
    return true;
}

template <class Key>
Key keyOf(std::string_view name) {
    if constexpr (std::is_same_v<Key, std::string>) {
        return Key(name);
    } else if constexpr (std::is_enum_v<Key>) {
        return static_cast<Key>(keyOf<std::underlying_type_t<Key>>(name));
    } else {
        return static_cast<Key>(parseKey(name, std::numeric_limits<Key>::min(), std::numeric_limits<Key>::max()));
    }
}

template <ISMap Map>
bool readMap(Map& target, JsonReader& reader) {
    if (reader.Token() != JsonToken::ObjectStart) {
        return reader.Token() == JsonToken::Null && reader.NullMapsAsEmpty;
    }
    while (reader.Read() && reader.Token() == JsonToken::PropertyName) {
        const std::string name(reader.text());
        within(name, [&] {
            const auto key = keyOf<typename Map::Key>(name);
            if constexpr (!Map::holdsEveryKey) {
                if (key == typename Map::Key{}) refuseEmptyKey(name);
            }
            reader.Read();
            using Value = typename Map::Value;
            // Where the map itself may not be null, neither may a text of it: both would be what was lost.
            if constexpr (std::is_same_v<Value, std::string>) {
                if (reader.Token() == JsonToken::Null && !reader.NullMapsAsEmpty) {
                    importOrFail(nullptr, typeid(Value), wantedOf<Value>(), reader);
                }
            }
            target.put(key, JsonMapping::next<Value>(reader));
        });
    }
    return true;
}

template <class T>
bool readRecord(T& target, JsonReader& reader) {
    if constexpr (std::is_polymorphic_v<T>) static_cast<void>(isRecordTypeEntered<T>);
    if (reader.Token() == JsonToken::ObjectStart) {
        readMembers(&target, Record<T>::members, typeid(T), reader);
        return true;
    }
    if constexpr (std::is_convertible_v<int, T>) {
        if (reader.Token() == JsonToken::Int) {
            target = static_cast<int>(reader.integer());
            return true;
        }
    }
    return reader.Token() == JsonToken::Null;
}

template <class T>
void read(T& target, JsonReader& reader) {
    bool taken = true;
    if constexpr (Reference<T> || Optional<T>) {
        target.reset();
        if (reader.Token() != JsonToken::Null) {
            if constexpr (Reference<T>) {
                target = make<typename T::element_type>();
            } else {
                target = typename T::value_type();
            }
            JsonMapping::read(*target, reader);
        }
    } else if constexpr (std::is_same_v<T, JsonData>) {
        target = JsonData::read(reader);
    } else if constexpr (std::is_scalar_v<T>) {
        taken = readScalar(target, reader);
    } else if constexpr (std::is_same_v<T, std::string>) {
        taken = reader.Token() == JsonToken::String || reader.Token() == JsonToken::Null;
        target = reader.Token() == JsonToken::String ? reader.text() : "";
    } else if constexpr (ISList<T> || Vector<T>) {
        target.clear();
        taken = readArray(target, reader);
    } else if constexpr (ISMap<T>) {
        target.reset();
        taken = readMap(target, reader);
    } else {
        taken = readRecord(target, reader);
    }
    if (!taken) [[unlikely]] {
        importOrFail(&target, typeid(T), wantedOf<T>(), reader);
    }
}

}  // namespace VornaEngine::JsonMapping
