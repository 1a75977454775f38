#pragma once

#include "vorna-framework/engine/core/DataRecord.h"

namespace VornaEngine {

/// A pair of ints.
struct DIntData : DataRecord<DIntData> {
    static constexpr int dataID = VornaDataType::DInt;

    static Ref<DIntData> create(int key, int value) {
        auto data = make<DIntData>();
        data->key = key;
        data->value = value;
        return data;
    }

    bool isEmpty() const { return key < 1 && value < 1; }

    int key = -1;
    int value = 0;
    BOOST_DESCRIBE_CLASS(DIntData, (), (key, value), (), ())
};

/// A large number as a server would send it. The game keeps its own as `BigInteger` and decimal text.
struct BigNumberData : DataRecord<BigNumberData> {
    static constexpr int dataID = VornaDataType::BigNumber;

    Ref<IntList> values;
    BOOST_DESCRIBE_CLASS(BigNumberData, (), (values), (), ())
};

}  // namespace VornaEngine
