#pragma once

// A trigger is a small program written as data: events that start it, conditions that must hold, and actions.

#include "vorna-framework/engine/core/DataRecord.h"

namespace Vorna {

/// Base of the arguments of a call.
struct TriggerObjData : DataRecord<TriggerObjData> {
    static constexpr int dataID = 13;
    BOOST_DESCRIBE_CLASS(TriggerObjData, (), (), (), ())
};

struct TriggerBooleanData : DataRecord<TriggerBooleanData, TriggerObjData> {
    static constexpr int dataID = 5;
    bool value = false;
    BOOST_DESCRIBE_CLASS(TriggerBooleanData, (), (value), (), ())
};

struct TriggerFloatData : DataRecord<TriggerFloatData, TriggerObjData> {
    static constexpr int dataID = 7;
    float value = 0;
    BOOST_DESCRIBE_CLASS(TriggerFloatData, (), (value), (), ())
};

struct TriggerIntData : DataRecord<TriggerIntData, TriggerObjData> {
    static constexpr int dataID = 10;
    int value = 0;
    BOOST_DESCRIBE_CLASS(TriggerIntData, (), (value), (), ())
};

struct TriggerLongData : DataRecord<TriggerLongData, TriggerObjData> {
    static constexpr int dataID = 12;
    int64_t value = 0;
    BOOST_DESCRIBE_CLASS(TriggerLongData, (), (value), (), ())
};

struct TriggerStringData : DataRecord<TriggerStringData, TriggerObjData> {
    static constexpr int dataID = 14;
    std::string value;
    BOOST_DESCRIBE_CLASS(TriggerStringData, (), (value), (), ())
};

struct TriggerListData : DataRecord<TriggerListData, TriggerObjData> {
    static constexpr int dataID = 11;
    Ref<SList<VaryingRef<TriggerObjData>>> value = make<SList<VaryingRef<TriggerObjData>>>();
    BOOST_DESCRIBE_CLASS(TriggerListData, (), (value), (), ())
};

/// One call of a `TriggerFunctionType`.
struct TriggerFuncData : DataRecord<TriggerFuncData, TriggerObjData> {
    static constexpr int dataID = 8;
    int id = 0;
    Ref<std::vector<VaryingRef<TriggerObjData>>> args = make<std::vector<VaryingRef<TriggerObjData>>>();
    BOOST_DESCRIBE_CLASS(TriggerFuncData, (), (id, args), (), ())
};

using TriggerCalls = std::vector<VaryingRef<TriggerFuncData>>;

/// A block of statements: a branch, or the body of a loop.
struct TriggerFuncListData : DataRecord<TriggerFuncListData, TriggerObjData> {
    static constexpr int dataID = 9;
    Ref<TriggerCalls> funcList = make<TriggerCalls>();
    BOOST_DESCRIBE_CLASS(TriggerFuncListData, (), (funcList), (), ())
};

struct TriggerConfigData : DataRecord<TriggerConfigData> {
    static constexpr int dataID = 6;
    int id = 0;
    std::string name;
    int groupType = 0;
    /// Group 0 is shared with every other group of its type.
    int groupID = 0;
    /// Open from the start.
    bool isOpen = false;
    /// Higher hears an event first.
    int priority = 0;
    /// Each names an event type, and the values that the event's first arguments must equal.
    Ref<TriggerCalls> events = make<TriggerCalls>();
    Ref<TriggerCalls> conditions = make<TriggerCalls>();
    Ref<TriggerCalls> actions = make<TriggerCalls>();
    BOOST_DESCRIBE_CLASS(TriggerConfigData, (),
                         (id, name, groupType, groupID, isOpen, priority, events, conditions, actions), (), ())
};

struct TriggerGroupType {
    static constexpr int Scene = 1;
    static constexpr int Guide = 2;
    static constexpr int off = 1;
    static constexpr int count = 3;
};

/// All trigger definitions, by id and by group. The game ships none.
struct TriggerConfig {
    using Dic = IntObjectMap<Ref<TriggerConfigData>>;

    /// Tells the byte streams about the records above.
    static void registRecords();
    static void setDic(Dic dic);
    /// Sorts the definitions into their groups.
    static void afterReadConfigAll();
    /// Empty for a group that no definition names.
    static Ref<const Dic> getGroupDic(int groupType, int groupID);
};

}  // namespace Vorna
