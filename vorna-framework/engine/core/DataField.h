/*
 * Turns one field of a record into bytes, back again, into an independent copy, a comparison or a
 * dump, choosing the treatment at compile time from the field's type. `DataRecord` visits its
 * fields and hands each to `Writer`, `Reader` or one of the free functions here, which unwrap
 * references and collections by recursion until they reach a plain value or another record.
 * Nothing in the bytes names a field or its kind, so `Writer` and `Reader` must stay exact
 * mirrors: a change to one branch needs the same change in the other. Both pass their `Form` down
 * to nested records.
 */
#pragma once

#include "vorna-framework/engine/collections/SMap.h"
#include "vorna-framework/engine/core/BaseData.h"
#include "vorna-framework/engine/core/BytesReadStream.h"
#include "vorna-framework/engine/core/BytesWriteStream.h"
#include "vorna-framework/engine/core/ValueText.h"

#include <optional>

namespace VornaEngine {

/// A reference field that says how it is stored. A plain `Ref<T>` is required, and of exactly the class `T`.
template <class T, bool IsNullable, bool IsVarying>
struct FieldRef : Ref<T> {
    using Ref<T>::Ref;
    // Implicit on purpose of assignment: the results of `make`, `narrow` and `as`, which are plain
    // `Ref<T>`, go straight into a field of this type.
    FieldRef(Ref<T> ref) : Ref<T>(std::move(ref)) {}
};

/// May be empty; a boolean in front tells.
template <class T>
using NullableRef = FieldRef<T, true, false>;
/// Holds any subclass of `T`; the data id travels with it.
template <class T>
using VaryingRef = FieldRef<T, false, true>;
template <class T>
using NullableVaryingRef = FieldRef<T, true, true>;

/// How each kind of field is written, read, copied, compared and dumped. The kinds are numbers, enumerations, bool,
/// text, `std::vector`, the framework's lists and maps, the references above, and `std::optional` of any of these.
namespace DataField {

// `Full` lets a record enclose its fields in an object frame on the stream, while `Simple` writes
// the bare fields one after another.
enum class Form { Full, Simple };

// Matches a plain `Ref` as well as every `FieldRef`, since the latter derives from it.
template <class T>
concept Reference = std::is_base_of_v<Ref<typename T::element_type>, T>;
template <class T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;
template <class T>
concept Sequence = ISList<T> || std::is_same_v<T, std::vector<typename T::value_type>>;
template <class T>
concept Record = std::is_base_of_v<BaseData, T>;

// Decides whether a presence flag goes on the wire. A plain `Ref` falls to this general case and
// counts as required.
template <class T>
constexpr bool nullable = Optional<T>;
template <class T, bool N, bool V>
inline constexpr bool nullable<FieldRef<T, N, V>> = N;
template <class T>
constexpr bool varying = false;
template <class T, bool N, bool V>
inline constexpr bool varying<FieldRef<T, N, V>> = V;

/// The field at hand, for the report about a required reference that is empty.
struct Place {
    const BaseData& owner;
    std::string_view field;
    bool isElement = false;
    /// What follows the field's name when one of its elements is empty: "V" while writing, "U" while copying.
    std::string_view elementMark = "V";

    // Marks do not pile up with depth: an empty reference two lists down in a field `rows` is
    // still reported as "rowsV".
    Place element() const { return {owner, field, true, elementMark}; }
    void reportEmpty() const { owner.nullObjError(std::string(field) + std::string(isElement ? elementMark : "")); }
};

struct Writer {
    BytesWriteStream& stream;
    Form form;

    void write(bool value, Place) { stream.writeBoolean(value); }
    void write(uint8_t value, Place) { stream.writeByte(value); }
    void write(int value, Place) { stream.writeInt(value); }
    void write(int64_t value, Place) { stream.writeLong(value); }
    void write(float value, Place) { stream.writeFloat(value); }
    void write(double value, Place) { stream.writeDouble(value); }
    void write(const std::string& value, Place) { stream.writeUTF(value); }

    template <class T>
    requires std::is_enum_v<T>
    void write(T value, Place) { stream.writeInt(static_cast<int>(value)); }

    template <Sequence T>
    void write(const T& values, Place place) {
        // The count goes first because the reader has no end mark to look for.
        stream.writeLen(static_cast<int>(values.size()));
        for (const typename T::value_type& value : values) {
            write(value, place.element());
        }
    }

    template <ISMap T>
    void write(const T& map, Place place) {
        stream.writeLen(map.size());
        map.forEachObject([&](const auto& key, const auto& value) {
            // Keys keep the bare field name and only values carry the element mark, so a report
            // tells which of the two was empty.
            write(key, place);
            write(value, place.element());
        });
    }

    template <class T>
    requires Reference<T> || Optional<T>
    void write(const T& value, Place place) {
        if constexpr (nullable<T>) {
            // The flag must precede the content, as the reader decides by it whether any content
            // follows.
            stream.writeBoolean(static_cast<bool>(value));
        }
        if (!value) {
            // No bytes stand for an empty required reference, so it has to be set before the
            // record is written.
            if constexpr (!nullable<T>) {
                place.reportEmpty();
            }
        } else if constexpr (varying<T>) {
            form == Form::Full ? stream.writeDataFullNotNull(value) : stream.writeDataSimpleNotNull(value);
        } else if constexpr (Record<std::remove_cvref_t<decltype(*value)>>) {
            // No data id is written here, because the reader creates the object from the field's
            // declared class. That is why a subclass needs `VaryingRef`.
            form == Form::Full ? value->writeBytesFull(stream) : value->writeBytesSimple(stream);
        } else {
            // Reached by references to collections or text and by optionals. The place is passed
            // unchanged, since the wrapper is still the field itself and not an element of it.
            write(*value, place);
        }
    }
};

/// Whether `data` is of the class `T` or of one of its bases, as in a file written before a field's class was narrowed.
template <class T>
bool isOfBaseClass(const BaseData& data) {
    // Climbs one `BaseRecord` at a time and compares exact classes. With C derived from B, a B
    // record passes for C, but a sibling that also derives from B does not.
    if constexpr (requires { typename T::BaseRecord; }) {
        return typeid(data) == typeid(T) || isOfBaseClass<typename T::BaseRecord>(data);
    } else {
        return typeid(data) == typeid(T);
    }
}

struct Reader {
    BytesReadStream& stream;
    Form form;

    void read(bool& value) { value = stream.readBoolean(); }
    void read(uint8_t& value) { value = stream.readByteB(); }
    void read(int& value) { value = stream.readInt(); }
    void read(int64_t& value) { value = stream.readLong(); }
    void read(float& value) { value = stream.readFloat(); }
    void read(double& value) { value = stream.readDouble(); }
    void read(std::string& value) { value = stream.readUTF(); }

    template <class T>
    requires std::is_enum_v<T>
    void read(T& value) { value = static_cast<T>(stream.readInt()); }

    template <class T>
    T next() {
        // Each element starts from a fresh value, so nothing of the previous element can remain in
        // it.
        T value{};
        read(value);
        return value;
    }

    template <Sequence T>
    void read(T& values) {
        values.clear();
        // A count of zero or less leaves the collection empty.
        for (int left = stream.readCount(); left > 0; --left) {
            if constexpr (ISList<T>) {
                values.add(next<typename T::value_type>());
            } else {
                values.push_back(next<typename T::value_type>());
            }
        }
    }

    template <ISMap T>
    void read(T& map) {
        map.clear();
        const int count = stream.readCount();
        map.ensureCapacity(count);
        for (int i = 0; i < count; ++i) {
            // The key is read in a statement of its own, because the order in which call arguments
            // are evaluated is not fixed and the key comes first in the stream.
            const auto key = next<typename T::Key>();
            map.put(key, next<typename T::Value>());
        }
    }

    template <Optional T>
    void read(T& value) {
        value = stream.readBoolean() ? T(next<typename T::value_type>()) : std::nullopt;
    }

    template <Reference T>
    void read(T& value) {
        using Target = typename T::element_type;
        // The flag is read only for nullable fields; for a required one the short circuit leaves
        // the stream untouched.
        if (nullable<T> && !stream.readBoolean()) {
            value.reset();
        } else if constexpr (varying<T>) {
            value = narrow<Target>(form == Form::Full ? stream.readDataFullNotNull() : stream.readDataSimpleNotNull());
        } else if constexpr (Record<Target>) {
            // The class comes from the field and not from the stream, matching the writer, which
            // sends no id in this case.
            value = stream.createData(Target::dataID).template as<Target>();
            form == Form::Full ? value->readBytesFull(stream) : value->readBytesSimple(stream);
        } else if constexpr (ISList<Target> || ISMap<Target>) {
            // Filled in place, so that a record that shares the collection sees what was read.
            if (!value) value = make<Target>();
            read(*value);
        } else if constexpr (Sequence<Target>) {
            // An array is kept only when it already has the length that was read.
            Target values = next<Target>();
            // With three elements held and three read, the same array object is refilled and its
            // sharers see the change. With four read, this field gets a new array and the sharers
            // keep the old three.
            if (value && value->size() == values.size()) {
                *value = std::move(values);
            } else {
                value = make<Target>(std::move(values));
            }
        } else {
            value = make<Target>(next<Target>());
        }
    }

    /// The record itself when it is a `Target`; otherwise a new `Target` with what the two have in common.
    template <class Target>
    static Ref<Target> narrow(const Ref<BaseData>& data) {
        Ref<Target> result = data.template as<Target>();
        if (data && !result) {
            // Only a record from the target's own line of bases can be widened; an unrelated class
            // ends the read with an exception.
            if (const BaseData& record = *data; !isOfBaseClass<Target>(record)) {
                BytesReadStream::throwTypeReadError(typeid(Target), typeid(record));
            }
            // Fields that only `Target` has keep the values they have after `make`, as the source
            // has nothing to give them.
            result = make<Target>();
            result->shadowCopy(*data);
        }
        return result;
    }
};

/// Replaces everything that `value` shares with another field by a copy of its own.
template <class T>
void unshare(T& value, [[maybe_unused]] Place place) {
    // Expects `value` to have just been assigned from the source, so that both still refer to the
    // same objects.
    if constexpr (Reference<T>) {
        using Target = typename T::element_type;
        if (!value) {
            if constexpr (!nullable<T>) {
                place.reportEmpty();
            }
        } else if constexpr (Record<Target>) {
            value = value->clone().template as<Target>();
        } else {
            // The container is copied before its elements are unshared. In the other order the new
            // elements would be put into the source's own collection.
            value = make<Target>(*value);
            unshare(*value, place);
        }
    } else if constexpr (Optional<T>) {
        if (value) {
            unshare(*value, place);
        }
    } else if constexpr (ISMap<T>) {
        // The walk offers values as constant, so each is looked up again by key to be replaced in
        // place. Keys are left as they are.
        value.forEach([&](const auto& key, const auto&) { unshare(*value.find(key), place.element()); });
    } else if constexpr (Sequence<T>) {
        // Scalars share nothing. The test also keeps out `std::vector<bool>`, whose elements
        // cannot be bound to `auto&`.
        if constexpr (!std::is_scalar_v<typename T::value_type>) {
            for (auto& element : value) {
                unshare(element, place.element());
            }
        }
    }
}

template <class T>
bool equal(const T& a, const T& b) {
    if constexpr (Reference<T> || Optional<T>) {
        // Two empty values are equal; an empty and a filled one are not.
        if (!a || !b) {
            return !a && !b;
        }
        if constexpr (Record<std::remove_cvref_t<decltype(*a)>>) {
            return a->dataEquals(b);
        } else {
            return DataField::equal(*a, *b);
        }
    } else if constexpr (ISMap<T>) {
        bool same = a.size() == b.size();
        // Equal sizes plus every key of `a` found in `b` leave no room for extra keys in `b`. The
        // key is checked before its value is dereferenced.
        a.forEachObject([&](const auto& key, const auto& value) {
            same = same && b.find(key) && DataField::equal(value, *b.find(key));
        });
        return same;
    } else if constexpr (Sequence<T>) {
        // Giving both ends makes a difference in length count as unequal instead of reading past
        // the shorter one.
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), &DataField::equal<typename T::value_type>);
    } else {
        // Floating-point fields compare exactly, so a NaN differs even from its own copy.
        return a == b;
    }
}

/// Gives a required reference an empty default to refer to.
template <class T>
void fillDefault([[maybe_unused]] T& value) {
    // Nullable fields are left alone. As the new record fills its own required references in turn,
    // a class must not require a reference to itself, directly or through others, or this would
    // never end.
    if constexpr (Reference<T> && !nullable<T>) {
        value = make<typename T::element_type>();
        if constexpr (Record<typename T::element_type>) {
            value->initDefault();
        }
    }
}

// Wrappers leave no trace in the name: a nullable reference to a list of strings gives
// "List<string>", and a map from strings to byte vectors gives "Map<string,Array<byte>>".
template <class T>
std::string typeText() {
    if constexpr (Reference<T>) {
        return typeText<typename T::element_type>();
    } else if constexpr (Optional<T>) {
        return typeText<typename T::value_type>();
    } else if constexpr (ISMap<T>) {
        return "Map<" + typeText<typename T::Key>() + "," + typeText<typename T::Value>() + ">";
    } else if constexpr (Sequence<T>) {
        return (ISList<T> ? "List<" : "Array<") + typeText<typename T::value_type>() + ">";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "string";
    } else {
        return std::is_same_v<T, uint8_t> ? "byte" : BaseData::className(typeid(T));
    }
}

// Declared ahead because it and `dumpValue` call each other.
template <class Label, class T>
void dumpLine(DataWriter& writer, const Label& label, const T& value);

template <class T>
void dumpValue(DataWriter& writer, const T& value) {
    if constexpr (Reference<T> || Optional<T>) {
        if (!value) {
            // Names the declared type, as there is no object to ask: "List<string>=null".
            writer.sb += typeText<T>() + "=null";
        } else if constexpr (Record<std::remove_cvref_t<decltype(*value)>>) {
            value->writeDataString(writer);
        } else {
            dumpValue(writer, *value);
        }
    } else if constexpr (ISMap<T> || Sequence<T>) {
        // A list of two strings begins with "List<string>(2)", followed by a braced block with one
        // line per element.
        writer.sb += typeText<T>() + "(" + std::to_string(value.size()) + ")";
        writer.writeEnter();
        writer.writeLeftBrace();
        if constexpr (ISMap<T>) {
            value.forEachObject([&](const auto& key, const auto& element) { dumpLine(writer, key, element); });
        } else {
            // List elements are labelled with their position from 0, where map entries use their
            // key.
            for (int index = 0; const typename T::value_type& element : value) {
                dumpLine(writer, index++, element);
            }
        }
        writer.writeRightBrace();
    } else {
        ValueText::write(writer.sb, value);
    }
}

template <class Label, class T>
void dumpLine(DataWriter& writer, const Label& label, const T& value) {
    // The label is a field name, a map key or an index. A nested collection writes its block
    // before the closing line break.
    writer.writeTabs();
    ValueText::write(writer.sb, label);
    writer.sb += ':';
    dumpValue(writer, value);
    writer.writeEnter();
}

}  // namespace DataField

}  // namespace VornaEngine
