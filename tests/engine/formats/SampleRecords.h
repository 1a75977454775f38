/*
 * Supplies the records that the binary and JSON tests share. NodeData and RichData are binary
 * records with a dataID; they have to be registered through registerRecords before they can be
 * made from their ids. Room, Named and House are the JSON side, and houseJson is the exact text
 * that a House must be read from and written back to.
 */
#pragma once

#include "vorna-framework/engine/core/BaseSerialData.h"
#include "vorna-framework/engine/core/BytesControl.h"
#include "vorna-framework/engine/core/DIntData.h"
#include "vorna-framework/engine/core/JsonData.h"
#include "vorna-framework/engine/core/SafeInt.h"

/// Records with a field of every kind, for the tests and the fuzzers of the two formats.
namespace samples {

using namespace VornaEngine;

// The values have a gap and do not start at zero, so writing a position instead of the value would
// show.
enum class Mood { Calm = 1, Angry = 7 };

struct NodeData : DataRecord<NodeData> {
    static constexpr int dataID = 600;
    int id = 0;
    // Declared as the base, yet richData stores a RichData here, so the actual type has to survive
    // the round trip.
    NullableVaryingRef<NodeData> next;
    BOOST_DESCRIBE_CLASS(NodeData, (), (id, next), (), ())
};

struct RichData : DataRecord<RichData, NodeData> {
    static constexpr int dataID = 601;
    int64_t big = 0;
    bool flag = false;
    float ratio = 0;
    Mood mood = Mood::Calm;
    std::string name;
    std::vector<std::vector<int>> grid;
    IntBooleanMap seen;
    SMap<std::string, Ref<DIntData>> pairs;
    std::optional<SList<std::string>> tags;
    NullableRef<BigNumberData> number;
    BOOST_DESCRIBE_CLASS(RichData, (), (big, flag, ratio, mood, name, grid, seen, pairs, tags, number), (), ())
};

inline void registerRecords() {
    BytesControl::init();
    DataMaker maker;
    maker.add<NodeData, RichData>();
    BytesControl::addDataMaker(maker);
}

// Calls itself for next, so the chain has depth + 1 records: two by default, one for a depth of
// zero or less.
inline Ref<RichData> richData(int depth = 1) {
    auto data = make<RichData>();
    // The numbers are chosen for their width: -70000 needs more than 16 bits and 1 << 40 more than
    // 32. The grid has an empty row in the middle.
    data->id = -70000;
    data->next = depth > 0 ? richData(depth - 1) : nullptr;
    data->big = int64_t{1} << 40;
    data->flag = true;
    data->ratio = 1.5f;
    data->mood = Mood::Angry;
    data->name = "剑";
    data->grid = {{1, 2}, {}, {300}};
    data->seen = {{0, true}, {9, false}};
    data->pairs = {{"a", DIntData::create(1, 2)}};
    data->tags = {"x", ""};
    data->number = make<BigNumberData>();
    data->number->values = make<IntList>(IntList{1, 70000});
    return data;
}

struct Room : BaseSerialData {
    SMap<int, bool> locks;
    BOOST_DESCRIBE_CLASS(Room, (BaseSerialData), (locks), (), ())
};

struct Named : BaseSerialData {
    std::string name = "unnamed";
    BOOST_DESCRIBE_CLASS(Named, (BaseSerialData), (name), (), ())
};

struct House : Named {
    int level = 1;
    int64_t time = 0;
    float speed = 0;
    double luck = 0;
    Mood mood = Mood::Calm;
    SafeInt coins;
    std::optional<std::string> team;
    std::optional<std::vector<int>> slots;
    SList<SList<int>> grid;
    SMap<int, Ref<Room>> rooms;
    SMap<std::string, int> counts;
    Ref<House> annex;
    JsonData extra;
    BOOST_DESCRIBE_CLASS(House, (Named),
                         (level, time, speed, luck, mood, coins, team, slots, grid, rooms, counts, annex, extra), (),
                         ())
};

inline constexpr std::string_view houseJson =
    R"({"serialID":7,"level":2,"time":-5000000000,"speed":2.5,"luck":5.0,"mood":7,"coins":{"v":12},"team":"",)"
    R"("slots":null,"grid":[[1,2],[]],"rooms":{"3":{"serialID":8,"locks":{"-5":false,"1":true}}},"counts":{"Count":4},)"
    R"("annex":null,"extra":{"b":[1,null,"x"],"a":1.5},"name":"\u5251\uD83D\uDE00\"\\/\n\u007F"})";

}  // namespace samples
