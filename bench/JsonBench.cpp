// The yardstick runs as it would in a release build, without its assertions.
#define RAPIDJSON_ASSERT(condition) static_cast<void>(0)

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <rapidjson/document.h>
#include <rapidjson/writer.h>

#include <boost/describe/class.hpp>
#include <random>

#include "vorna-framework/engine/core/JsonMapper.h"

namespace {

using namespace VornaEngine;

struct Skill {
    int level = 0;
    int64_t unlockTime = 0;
    bool isAwarded = false;
    double progress = 0;
    std::string balance;
    SList<int> slots;
    // Boost.Describe sees only the members listed here. A new field has to be added to this list,
    // and by hand to writeWithRapidJson and readWithRapidJson, or the two rows stop doing the same
    // work.
    BOOST_DESCRIBE_CLASS(Skill, (), (level, unlockTime, isAwarded, progress, balance, slots), (), ())
};

/// Shaped like a save: small records by id.
struct Save {
    SMap<int, Ref<Skill>> skills;
    BOOST_DESCRIBE_CLASS(Save, (), (skills), (), ())
};

Save saveOf50Kilobytes() {
    std::mt19937 random(1);
    // Gives 0 to limit - 1: below(200) is at most 199.
    const auto below = [&](unsigned limit) { return static_cast<int>(random() % limit); };
    Save save;
    for (int id = 1001; id <= 1372; ++id) {
        // Braces evaluate their items from left to right, so the fixed seed gives the same 372
        // records in each run. Dividing by 8 keeps progress exact in binary and short in text: 7
        // becomes 0.875.
        save.skills.put(id, make<Skill>(Skill{below(200),
                                              1'700'000'000'000 + below(1'000'000'000),
                                              below(2) == 0,
                                              below(1000) / 8.0,
                                              std::to_string(uint64_t{random()} * random()),
                                              {below(10), below(100), below(1000), below(10000)}}));
    }
    return save;
}

// Streams straight into the buffer without building a document first. JSON keys are strings, so id
// 1001 goes out as "1001", and readWithRapidJson turns it back with stoi.
std::string writeWithRapidJson(const Save& save) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("skills");
    writer.StartObject();
    save.skills.forEachObject([&](int id, const Ref<Skill>& skill) {
        writer.Key(std::to_string(id).c_str());
        writer.StartObject();
        writer.Key("level");
        writer.Int(skill->level);
        writer.Key("unlockTime");
        writer.Int64(skill->unlockTime);
        writer.Key("isAwarded");
        writer.Bool(skill->isAwarded);
        writer.Key("progress");
        writer.Double(skill->progress);
        writer.Key("balance");
        // The explicit length spares the writer a search for the terminating zero.
        writer.String(skill->balance.data(), skill->balance.size());
        writer.Key("slots");
        writer.StartArray();
        for (const int slot : skill->slots.getValues()) writer.Int(slot);
        writer.EndArray();
        writer.EndObject();
    });
    writer.EndObject();
    writer.EndObject();
    return {buffer.GetString(), buffer.GetSize()};
}

// Parses the whole text into a document, then copies each field out of it. The text must have the
// shape that writeWithRapidJson gives, as no look-up here checks that a member exists or has the
// right type.
Save readWithRapidJson(const std::string& text) {
    rapidjson::Document document;
    document.Parse(text.c_str());
    Save save;
    for (const auto& member : document["skills"].GetObject()) {
        const auto skill = make<Skill>();
        skill->level = member.value["level"].GetInt();
        // Needs 64 bits: the times start at 1,700,000,000,000, far above the largest int.
        skill->unlockTime = member.value["unlockTime"].GetInt64();
        skill->isAwarded = member.value["isAwarded"].GetBool();
        skill->progress = member.value["progress"].GetDouble();
        skill->balance = member.value["balance"].GetString();
        for (const auto& slot : member.value["slots"].GetArray()) skill->slots.add(slot.GetInt());
        save.skills.put(std::stoi(member.name.GetString()), skill);
    }
    return save;
}

/// Left alone, the C library gives a parser's big blocks back to the system after every round, and the page faults that
/// follow would be measured in place of the parser.
void keepTheHeap(const benchmark::State& /*state*/) {
    // 16 << 20 is 16,777,216 bytes. Blocks below that size come from the heap, and free memory at
    // its top stays with the process up to the same amount. Both settings hold for the whole
    // process, so they outlast the row that made them.
    constexpr int threshold = 16 << 20;
    mallopt(M_TRIM_THRESHOLD, threshold);
    mallopt(M_MMAP_THRESHOLD, threshold);
}

void ours(benchmark::State& state) {
    const Save save = saveOf50Kilobytes();
    for ([[maybe_unused]] auto round : state) {
        // The save is built before the loop, so a round covers only the writing, the reading and
        // the freeing of their results.
        benchmark::DoNotOptimize(JsonMapper::ToObject<Save>(JsonMapper::ToJson(save)));
    }
    // Writes the save once more to get its size, after the loop and so outside the measured time.
    state.SetLabel(std::to_string(JsonMapper::ToJson(save).size()) + " bytes");
}

void rapid(benchmark::State& state) {
    const Save save = saveOf50Kilobytes();
    for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(readWithRapidJson(writeWithRapidJson(save)));
    state.counters["limit"] = 1.5;
}

}  // namespace

BENCHMARK(ours)->Setup(keepTheHeap)->Name("JSON, 50 KB record: write and read");
BENCHMARK(rapid)->Setup(keepTheHeap)->Name("JSON, 50 KB record: write and read vs RapidJSON");
