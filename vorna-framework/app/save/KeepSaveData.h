#pragma once

#include "vorna-framework/engine/collections/PrimitiveMap.h"
#include "vorna-framework/engine/collections/SMap.h"
#include "vorna-framework/engine/core/DataRecord.h"
#include "vorna-framework/engine/core/VornaDataType.h"

namespace Vorna {

/// The content of the local save.
struct KeepSaveData : DataRecord<KeepSaveData> {
    static constexpr int dataID = BaseDataType::KeepSave;

    Ref<IntBooleanMap> booleanDic = make<IntBooleanMap>();
    Ref<IntIntMap> intDic = make<IntIntMap>();
    Ref<IntLongMap> longDic = make<IntLongMap>();
    Ref<SMap<std::string, std::string>> stringDic = make<SMap<std::string, std::string>>();
    BOOST_DESCRIBE_CLASS(KeepSaveData, (), (booleanDic, intDic, longDic, stringDic), (), ())
};

/// The data versions of the framework and the game, for a save that records both.
struct SaveVersionData : DataRecord<SaveVersionData> {
    static constexpr int dataID = BaseDataType::SaveVersion;

    int cVersion = 0;
    int gVersion = 0;
    BOOST_DESCRIBE_CLASS(SaveVersionData, (), (cVersion, gVersion), (), ())
};

}  // namespace Vorna
