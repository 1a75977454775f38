/*
 * Keeps the trigger definitions in one dictionary and again in one per pair of group type and
 * group id, both referring to the same records. setDic replaces only the first, so
 * afterReadConfigAll must follow to rebuild the groups that getGroupDic reads.
 */
#include "vorna-framework/app/trigger/TriggerRecords.h"

#include "vorna-framework/engine/core/BytesControl.h"

namespace Vorna {
namespace {

constexpr int SharedGroup = 0;

TriggerConfig::Dic _dic;
/// By group type and group id.
std::map<std::pair<int, int>, Ref<TriggerConfig::Dic>> _groupDic;

}  // namespace

void TriggerConfig::registRecords() {
    DataMaker maker;
    maker.add<TriggerBooleanData, TriggerConfigData, TriggerFloatData, TriggerFuncData, TriggerFuncListData,
              TriggerIntData, TriggerListData, TriggerLongData, TriggerObjData, TriggerStringData>();
    BytesControl::addDataMaker(maker);
}

void TriggerConfig::setDic(Dic dic) { _dic = std::move(dic); }

void TriggerConfig::afterReadConfigAll() {
    _groupDic.clear();
    _dic.forEachValue([](const Ref<TriggerConfigData>& config) {
        Ref<Dic>& group = _groupDic[{config->groupType, config->groupID}];
        if (!group) group = make<Dic>();
        group->put(config->id, config);
    });
    for (const auto& [key, group] : _groupDic) {
        // Group 0 must be filled before it is merged, hence the second pass. With id 5 in group 0
        // and id 9 in group 7, group 7 ends with both and group 0 keeps 5 alone.
        const Ref<const Dic> shared = getGroupDic(key.first, SharedGroup);
        if (shared && shared != group) group->addAll(*shared);
    }
}

Ref<const TriggerConfig::Dic> TriggerConfig::getGroupDic(int groupType, int groupID) {
    const auto group = _groupDic.find({groupType, groupID});
    return group == _groupDic.end() ? nullptr : group->second;
}

}  // namespace Vorna
