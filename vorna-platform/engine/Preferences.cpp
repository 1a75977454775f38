/*
 * Keeps the preferences in a map that is read from a text file at first use and written back only
 * by save. Each access goes through store(), which also notices when the persistent folder has
 * changed and loads that folder's file instead. Numbers are held as text beside a type letter, so
 * a getter parses on each call and a setter formats.
 */
#include "vorna-platform/engine/Preferences.h"

#include <fmt/format.h>

#include <charconv>
#include <iomanip>
#include <map>
#include <sstream>

#include "vorna-platform/engine/Console.h"
#include "vorna-platform/engine/Folders.h"
#include "vorna-platform/io/Bytes.h"

namespace platform {

namespace {

enum class Type : char { Int = 'i', Float = 'f', String = 's' };

struct Value {
    Type type;
    std::string text;
};

/// The file has a line for each value: its type's letter, then the key and the value in quotes.
struct Store {
    // Stops at the first entry that does not parse and keeps those before it. Where a key comes
    // twice, the later entry wins. A file that cannot be read gives an empty store.
    void read() {
        std::istringstream lines(std::string(asText(readFile(path).value_or(Bytes()))));
        char type = 0;
        std::string key, text;
        while (lines >> type >> std::quoted(key) >> std::quoted(text)) values[key] = {Type{type}, text};
    }

    // An int 7 under the key volume becomes: i "volume" "7". Quotes and backslashes inside a text
    // are escaped, so that read gets the same text back.
    bool write() const {
        std::ostringstream lines;
        for (const auto& [key, value] : values) {
            lines << static_cast<char>(value.type) << ' ' << std::quoted(key) << ' ' << std::quoted(value.text) << '\n';
        }
        return writeFile(path, toBytes(lines.str()));
    }

    std::string path;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
};

/// The store of the present persistent folder.
Store& store() {
    static auto* const instance = new Store;
    // A new path replaces the whole store: changes not yet saved under the old path are dropped,
    // and pointers got from find no longer hold.
    if (std::string path = Folders::persistent() + "/preferences.txt"; path != instance->path) {
        *instance = {.path = std::move(path)};
        instance->read();
    }
    return *instance;
}

const std::string* find(std::string_view key, Type type) {
    const auto& values = store().values;
    const auto found = values.find(key);
    return found != values.end() && found->second.type == type ? &found->second.text : nullptr;
}

// Parsing leaves the fallback in place when the text does not start with a number or the number
// does not fit the type; 12abc still reads as 12.
template <class Number>
Number findNumber(std::string_view key, Type type, Number value) {
    if (const std::string* text = find(key, type)) std::from_chars(text->data(), text->data() + text->size(), value);
    return value;
}

// Marks the store as changed even if the caller then alters nothing, as when deleteKey gets an
// absent key.
auto& valuesToChange() {
    store().changed = true;
    return store().values;
}

void put(std::string_view key, Type type, std::string text) {
    valuesToChange()[std::string(key)] = {type, std::move(text)};
}

}  // namespace

int Preferences::getInt(std::string_view key, int fallback) { return findNumber(key, Type::Int, fallback); }
float Preferences::getFloat(std::string_view key, float fallback) { return findNumber(key, Type::Float, fallback); }

std::string Preferences::getString(std::string_view key, std::string_view fallback) {
    const std::string* text = find(key, Type::String);
    return text ? *text : std::string(fallback);
}

void Preferences::setInt(std::string_view key, int value) { put(key, Type::Int, fmt::to_string(value)); }
void Preferences::setFloat(std::string_view key, float value) { put(key, Type::Float, fmt::to_string(value)); }
void Preferences::setString(std::string_view key, std::string_view value) {
    put(key, Type::String, std::string(value));
}
bool Preferences::hasKey(std::string_view key) { return store().values.contains(key); }
void Preferences::deleteKey(std::string_view key) { valuesToChange().erase(std::string(key)); }
void Preferences::deleteAll() { valuesToChange().clear(); }

bool Preferences::save() {
    Store& current = store();
    // After a failed write the mark stays, so the next save tries again.
    if (current.changed && !current.write()) {
        Console::error("cannot write " + current.path);
        return false;
    }
    current.changed = false;
    return true;
}

}  // namespace platform
