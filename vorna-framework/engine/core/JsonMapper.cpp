/*
 * Carries out the mapping steps that need no concrete type, using tables of type-erased members
 * and three registries keyed by type: record member lists, exporters and importers. Writing walks
 * a table in order. Reading matches each name in the text against the table and hands the value to
 * that member's function. A value that its type does not take ends in importOrFail, which converts
 * it through an importer or throws with a plain description.
 */
#include "vorna-framework/engine/core/JsonMapper.h"

#include "vorna-framework/engine/core/ValueText.h"

#include <fmt/format.h>

#include <charconv>
#include <map>
#include <typeindex>

namespace VornaEngine {

namespace {

// Both are searched by exact type, so an entry for a base class does not serve a derived one.
std::map<std::type_index, JsonMapping::ExporterFunc> customExporters;
std::map<std::type_index, JsonMapping::ImporterFunc> customImporters;

std::string nameOf(const std::type_info& type) {
    return type == typeid(std::string) ? "string" : ValueText::typeName(type);
}

std::string_view scalarTypeName(const JsonReader& reader) {
    switch (reader.Token()) {
        case JsonToken::Int: return "int";
        case JsonToken::Long: return reader.isUnsigned() ? "unsigned long" : "long";
        case JsonToken::Double: return "double";
        case JsonToken::Boolean: return "bool";
        default: return "string";
    }
}

/// Starts at `expected`, since members nearly always come in the order in which they were written.
const JsonMapping::Member* findMember(std::span<const JsonMapping::Member> members, std::string_view name,
                                      size_t expected) {
    if (expected < members.size() && members[expected].name == name) [[likely]] {
        return &members[expected];
    }
    const auto found = std::ranges::find(members, name, &JsonMapping::Member::name);
    return found == members.end() ? nullptr : &*found;
}

using ValueText::shortened;

/// Enough of a value to know it by: a save may hold a text of any length.
std::string quoted(std::string_view text) { return '"' + shortened(text) + '"'; }

// Never returns, which is why the cases in importOrFail need no break after calling it.
[[noreturn]] void misfit(const std::string& message, std::string held, std::string_view wanted) {
    JsonException failure(message);
    failure.held = std::move(held);
    failure.wanted = wanted;
    throw failure;
}

}  // namespace

namespace JsonMapping {

namespace {

/// Filled before `main` and only read afterwards, so it needs no lock.
std::map<std::type_index, std::span<const Member>>& recordTypes() {
    // Being local, the map is built on first use, so records entered during static initialisation
    // find it ready whatever the order of source files.
    static std::map<std::type_index, std::span<const Member>> types;
    return types;
}

}  // namespace

void addRecordType(const std::type_info& type, std::span<const Member> members) {
    // Entering a type again has no effect, as emplace keeps the first list.
    recordTypes().emplace(type, members);
}

std::span<const Member> membersOf(const std::type_info& type) {
    const auto found = recordTypes().find(type);
    if (found == recordTypes().end()) {
        throw JsonException(fmt::format("The type {} has no member list to be written with", nameOf(type)));
    }
    return found->second;
}

void writeMembers(const void* record, std::span<const Member> members, JsonWriter& writer) {
    writer.WriteObjectStart();
    for (const Member& member : members) {
        writer.WritePropertyName(member.name);
        member.write(record, writer);
    }
    writer.WriteObjectEnd();
}

void readMembers(void* record, std::span<const Member> members, const std::type_info& type, JsonReader& reader) {
    size_t expected = 0;
    while (reader.Read() && reader.Token() == JsonToken::PropertyName) {
        const Member* member = findMember(members, reader.text(), expected);
        if (!member && !reader.SkipNonMembers) {
            throw JsonException(fmt::format("The type {} doesn't have the property '{}'", nameOf(type), reader.text()));
        }
        // The name must be matched and reported before this step, because moving on replaces the
        // reader's text with the value's.
        reader.Read();
        if (member) {
            within(member->name, [&] { member->read(record, reader); });
            // The guess resumes after the member just found. With members a, b, c and a text
            // holding a, c, b, it goes 1, then 3 after a search for c; 3 is past the end, so b is
            // searched for too.
            expected = member - members.data() + 1;
        } else {
            // Passes over the whole value, so that names nested in it are not taken for members of
            // this record.
            reader.skipValue();
        }
    }
}

void failTooDeep(const std::type_info& type) {
    throw JsonException("Max allowed object depth reached while trying to export from type " + nameOf(type));
}

void failToAssign(const JsonReader& reader, const std::type_info& type, std::string_view wanted) {
    misfit(fmt::format("Can't assign value '{}' (type {}) to type {}", reader.text(), scalarTypeName(reader),
                       nameOf(type)),
           reader.Token() == JsonToken::String ? "the text " + quoted(reader.text()) : shortened(reader.text()),
           wanted);
}

int64_t parseKey(std::string_view name, int64_t min, int64_t max) {
    int64_t key = 0;
    const auto [end, error] = std::from_chars(name.begin(), name.end(), key);
    // The whole name must be a number in range: "12" passes, while "12x" stops short of the end
    // and an empty name gives an error.
    if (error != std::errc() || end != name.end() || key < min || key > max) {
        misfit(fmt::format("Can't use '{}' as the key of a map of whole numbers", name), "the key " + quoted(name),
               "a whole number");
    }
    return key;
}

void refuseEmptyKey(std::string_view name) {
    misfit(fmt::format("Can't use '{}' as the key of this map, which keeps it for its empty slots", shortened(name)),
           "the key " + quoted(name), "a key other than that");
}

float nearestFloat(double value) {
    constexpr double limit = std::numeric_limits<float>::max();
    // Clamping comes first because converting a double beyond float's range is undefined. 1e300
    // becomes the largest float, about 3.4e38.
    return static_cast<float>(std::clamp(value, -limit, limit));
}

bool exportCustom(const void* value, const std::type_info& type, JsonWriter& writer) {
    const auto found = customExporters.find(type);
    // False leaves the writer untouched, so the caller can still write the default form.
    if (found == customExporters.end()) {
        return false;
    }
    found->second(value, writer);
    return true;
}

void importOrFail(void* target, const std::type_info& type, std::string_view wanted, JsonReader& reader) {
    // Null, lists and records are refused before any importer is looked up, so importers receive
    // scalars only. The target is not touched on these paths, which lets readMap pass a null
    // pointer when the token is Null.
    switch (reader.Token()) {
        case JsonToken::Null: misfit("Can't assign null to an instance of type " + nameOf(type), "null", wanted);
        case JsonToken::ArrayStart:
            misfit(fmt::format("Type {} can't act as an array", nameOf(type)), "a list", wanted);
        case JsonToken::ObjectStart:
            misfit(fmt::format("Type {} can't act as an object", nameOf(type)), "a record", wanted);
        default: break;
    }
    const auto found = customImporters.find(type);
    if (found == customImporters.end()) {
        failToAssign(reader, type, wanted);
    }
    found->second(target, JsonData::read(reader));
}

}  // namespace JsonMapping

JsonData JsonMapper::ToObject(JsonReader& reader) {
    reader.Read();
    return JsonData::read(reader);
}

void JsonMapper::addExporter(const std::type_info& type, JsonMapping::ExporterFunc exporter) {
    // A later registration for the same type replaces the earlier one.
    customExporters[type] = std::move(exporter);
}

void JsonMapper::addImporter(const std::type_info& type, JsonMapping::ImporterFunc importer) {
    customImporters[type] = std::move(importer);
}

void JsonMapper::UnregisterExporters() { customExporters.clear(); }

void JsonMapper::UnregisterImporters() { customImporters.clear(); }

}  // namespace VornaEngine
