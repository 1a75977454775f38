/*
 * Keeps records made by registered creators in two maps, one by data key and one by serial id. A
 * look-up goes to its map first and turns to the creator only on a miss, and a failed creation
 * leaves the map as it was.
 */
#include "vorna-framework/app/flow/DataControl.h"

#include "vorna-framework/engine/core/Ctrl.h"

namespace Vorna {

void DataControl::dispose() {
    if (!markDisposed()) return;
    // The map is emptied before its records are disposed, so code that runs inside a dispose finds
    // no entry and cannot upset the loop.
    for (const auto& [key, data] : std::exchange(_shareDataDict, {})) data->dispose();
    _dataCreateDict.clear();
    for (const auto& [id, data] : std::exchange(_serialDataDict, {})) data->dispose();
}

Ref<BaseDynamicData> DataControl::create(int dataKey) const {
    if (const auto found = _dataCreateDict.find(dataKey); found != _dataCreateDict.end()) return found->second();
    Ctrl::errorLog("[DataControl] 指定数据key未注册或不存在");
    return nullptr;
}

Ref<BaseDynamicData> DataControl::shareData(int dataKey) {
    if (const auto found = _shareDataDict.find(dataKey); found != _shareDataDict.end()) return found->second;
    Ref<BaseDynamicData> data = create(dataKey);
    if (data) _shareDataDict[dataKey] = data;
    return data;
}

Ref<BaseDynamicData> DataControl::serialData(int dataKey, int64_t serialID) {
    // A hit is decided by the serial id alone; `dataKey` counts only when a record has to be made.
    if (const auto found = _serialDataDict.find(serialID); found != _serialDataDict.end()) return found->second;
    Ref<BaseDynamicData> data = create(dataKey);
    if (data) _serialDataDict[serialID != 0 ? serialID : data->serialID()] = data;
    return data;
}

void DataControl::clearShareData(int dataKey) {
    if (const auto found = _shareDataDict.find(dataKey); found != _shareDataDict.end()) found->second->reset();
}

void DataControl::clearSerialData(int64_t serialID) {
    if (const auto entry = _serialDataDict.extract(serialID)) entry.mapped()->dispose();
}

}  // namespace Vorna
