/*
 * Builds the parameter dictionary that an analytics record sends. Every onSetParams here calls its
 * base's version first and then adds its own fields, so the player's id is in each event whatever
 * its shape. The set methods only store values; nothing reaches the dictionary until onSetParams
 * runs.
 */
#include "vorna-data/event/BIEvents.h"

#include "vorna-data/save/GPlayer.h"

namespace Vorna {

void BIGameData::onSetParams(BIParams& paramDict) {
    BIDictDynamicData::onSetParams(paramDict);
    // The id is read when the parameters are collected, not when the record is created, so
    // GPlayer::data must exist by then.
    paramDict.add("userId", GPlayer::data->saveDid);
}

void BIAdFields::set(int type, std::string name, int scene) {
    adType = type;
    adName = std::move(name);
    adScene = scene;
}

void BIAdFields::onSetParams(BIParams& paramDict) {
    BIGameData::onSetParams(paramDict);
    paramDict.add("adType", adType);
    paramDict.add("adName", adName);
    paramDict.add("adScene", adScene);
}

void BIAdFailFields::set(int type, std::string name, int scene, std::string why) {
    BIAdFields::set(type, std::move(name), scene);
    detail = std::move(why);
}

void BIAdFailFields::onSetParams(BIParams& paramDict) {
    BIAdFields::onSetParams(paramDict);
    paramDict.add("detail", detail);
}

void BILevelFields::onSetParams(BIParams& paramDict) {
    BIGameData::onSetParams(paramDict);
    paramDict.add("level", level);
}

void BINumFields::set(int first, int second) {
    level = first;
    num = second;
}

void BINumFields::onSetParams(BIParams& paramDict) {
    BILevelFields::onSetParams(paramDict);
    // numKey is virtual: create(3, 7) gives level 3 and num 7 for BIWudaogeData, but level 3 and
    // number 7 for BIGuankaData.
    paramDict.add(numKey(), num);
}

void BIInitFields::set(int id, std::string name, std::string net) {
    initid = id;
    initname = std::move(name);
    network = std::move(net);
}

void BIInitFields::onSetParams(BIParams& paramDict) {
    BIGameData::onSetParams(paramDict);
    paramDict.add("initid", initid);
    paramDict.add("initname", initname);
    paramDict.add("network", network);
}

void BIIdFields::onSetParams(BIParams& paramDict) {
    BIGameData::onSetParams(paramDict);
    paramDict.add("id", id);
}

}  // namespace Vorna
