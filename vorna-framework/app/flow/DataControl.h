#pragma once

#include <unordered_map>

#include "vorna-framework/engine/core/BaseDynamicData.h"
#include "vorna-framework/engine/core/Prelude.h"

namespace Vorna {

/// Short-lived records by data key: one shared record for each key, and any number by serial id. A look-up gives
/// nothing for a key without a creator, or when the record is of another class.
class DataControl : public Object {
public:
    using Creator = Callback<Ref<BaseDynamicData>()>;

    virtual void init() { onRegistDataCreator(); }
    void dispose() override;

    void registData(int key, Creator createFunc) { _dataCreateDict[key] = std::move(createFunc); }

    template <class T>
    Ref<T> getShareData(int dataKey) {
        return shareData(dataKey).as<T>();
    }
    /// With `serialID` 0, makes a record and keeps it under its own serial id.
    template <class T>
    Ref<T> getSerialData(int dataKey, int64_t serialID) {
        return serialData(dataKey, serialID).as<T>();
    }
    /// Resets the shared record, which stays.
    void clearShareData(int dataKey);
    void clearSerialData(int64_t serialID);

protected:
    virtual void onRegistDataCreator() {}

private:
    Ref<BaseDynamicData> create(int dataKey) const;
    Ref<BaseDynamicData> shareData(int dataKey);
    Ref<BaseDynamicData> serialData(int dataKey, int64_t serialID);

    std::unordered_map<int, Creator> _dataCreateDict;
    std::unordered_map<int, Ref<BaseDynamicData>> _shareDataDict;
    std::unordered_map<int64_t, Ref<BaseDynamicData>> _serialDataDict;
};

}  // namespace Vorna
