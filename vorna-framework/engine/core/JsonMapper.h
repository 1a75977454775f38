#pragma once

#include "vorna-framework/engine/core/JsonMapping.h"

namespace VornaEngine {

/// Turns records into JSON text and back. Include it from source files only: a record's own header needs nothing but
/// its member list.
///
///     BOOST_DESCRIBE_CLASS(Player, (BaseSaveData), (name, items, level, setLevel), (), ())
///
/// A listed getter is a property, which is read back through its `setX` when that is listed too. Properties are
/// written first, then fields, a class before its bases. On reading, unknown members are skipped and absent ones keep
/// what the constructor gave them.
///
/// A record with virtual functions is written with the members of the class that it is, also where it is passed as
/// one of its bases.
///
/// Members may be numbers, bool, enumerations, text, `JsonData`, `std::vector`, the framework's lists and maps, and
/// records, each of them also inside `Ref` or `std::optional`. Only those two hold null; a text, list or map takes null
/// as empty. Every failure throws `JsonException`, and any thread may call.
struct JsonMapper {
    /// `obj` must be a record, a list or a map. `isFormat` indents; `inToHex` true turns the \u escapes off.
    template <class T>
    static std::string ToJson(const T& obj, bool isFormat = false, bool inToHex = false) {
        JsonWriter writer;
        writer.PrettyPrint = isFormat;
        writer.NotIntToHex = inToHex;
        ToJson(obj, writer);
        return writer.ToString();
    }

    template <class T>
    static void ToJson(const T& obj, JsonWriter& writer) {
        JsonMapping::write(obj, writer);
    }

    /// A new `T`; empty when the text is blank.
    template <class T>
    static Ref<T> ToObject(std::string_view json) {
        JsonReader reader(json);
        return ToObject<T>(reader);
    }

    template <class T>
    static Ref<T> ToObject(JsonReader& reader) {
        return reader.Read() ? JsonMapping::next<Ref<T>>(reader) : nullptr;
    }

    static JsonData ToObject(std::string_view json) { return JsonData::parse(json); }
    static JsonData ToObject(JsonReader& reader);

    // Custom conversions are registered during start-up, before another thread maps anything.

    /// Gives a record or an enumeration another written form.
    template <class T>
    static void RegisterExporter(Callback<void(const T&, JsonWriter&)> exporter) {
        addExporter(typeid(T),
                    [exporter](const void* value, JsonWriter& out) { exporter(*static_cast<const T*>(value), out); });
    }

    /// Converts the scalars that `T` does not take by itself.
    template <class T>
    static void RegisterImporter(Callback<T(const JsonData&)> importer) {
        addImporter(typeid(T),
                    [importer](void* target, const JsonData& scalar) { *static_cast<T*>(target) = importer(scalar); });
    }

    static void UnregisterExporters();
    static void UnregisterImporters();

private:
    static void addExporter(const std::type_info& type, JsonMapping::ExporterFunc exporter);
    static void addImporter(const std::type_info& type, JsonMapping::ImporterFunc importer);
};

}  // namespace VornaEngine
