#pragma once

#include "vorna-framework/app/flow/DataControl.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/engine/core/PooledRecord.h"

namespace Vorna {

/// Keys of the shared data control. They have nothing to do with the system events of the same numbers.
struct EnumDynamicType {
    static constexpr int battle = 10001;
    static constexpr int addItem = 10002;
    static constexpr int removeItem = 10003;
};

struct DyBattleData final : PooledRecord<DyBattleData, BaseDynamicData> {
    DyBattleData() : PooledRecord(EnumDynamicType::battle) {}
};

/// A pooled record that can also be looked up in `GameC::data`, once a creator is registered there for its type.
template <int type>
struct SharedDynamicData final : PooledRecord<SharedDynamicData<type>, BaseDynamicData> {
    /// The number is not used: the record always takes its own type. Its pool makes records with 0.
    explicit SharedDynamicData(int /*type*/ = 0) : PooledRecord<SharedDynamicData, BaseDynamicData>(type) {}

    static Ref<SharedDynamicData> shareData() { return GameC::data->getShareData<SharedDynamicData>(type); }
    static void clearShareData() { GameC::data->clearShareData(type); }
    static Ref<SharedDynamicData> serialData(int64_t serialID) {
        return GameC::data->getSerialData<SharedDynamicData>(type, serialID);
    }
    static void clearSerialData(int64_t serialID) { GameC::data->clearSerialData(serialID); }
};

using DYAddItemData = SharedDynamicData<EnumDynamicType::addItem>;
using DYRemoveItemData = SharedDynamicData<EnumDynamicType::removeItem>;

}  // namespace Vorna
