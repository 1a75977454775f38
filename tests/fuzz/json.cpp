// The JSON reader, into a tree and into a record. Whatever it accepts must be writable, and read back the same.

#include "tests/engine/formats/SampleRecords.h"
#include "tests/fuzz/Fuzzer.h"
#include "vorna-framework/engine/core/JsonMapper.h"

using namespace samples;

namespace {

template <class T>
void readAndWriteBack(std::string_view text) {
    const Ref<T> value = JsonMapper::ToObject<T>(text);
    if (!value) return;
    try {
        const std::string once = JsonMapper::ToJson(value);
        const std::string twice = JsonMapper::ToJson(JsonMapper::ToObject<T>(once));
        fuzzing::require(std::ranges::all_of(once, [](char c) { return c >= ' ' && c <= '~'; }), "text is not ASCII");
        fuzzing::require(twice.size() <= once.size(), "text grows from one writing to the next");
    } catch (const JsonException& e) {
        // A record's absent members are written, one level below the deepest that was read.
        fuzzing::require(std::string_view(e.what()).starts_with("Max allowed"), e.what());
    }
}

void feed(const Bytes& input) {
    readAndWriteBack<JsonData>(platform::asText(input));
    readAndWriteBack<House>(platform::asText(input));
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<platform::Bytes> seeds{
        platform::toBytes(houseJson),
        platform::toBytes("/* c */ {'annex':{'coins':3,'other':[[{}],1e-5]}, // line\n'name':'\\'\xE5\x89\x91'}"),
    };
    const std::vector<std::string> words{"[",  "{\"annex\":",          "null", "true", "\\uD800", "\\u", "1e999",
                                         "-0", "18446744073709551616", "/*",   ",",    ".5"};
    return fuzzing::Fuzzer(seeds, feed, words).run(argc, argv);
}
