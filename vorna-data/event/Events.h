#pragma once

#include "vorna-data/event/EnumSysEvent.h"
#include "vorna-data/event/SysEvent.h"
#include "vorna-framework/engine/collections/SList.h"
#include "vorna-framework/engine/core/BigInteger.h"

#include <cstdint>
#include <string>

namespace Vorna {

/// One attachment of a mail.
struct RewardData {
    int resID = 0;
    int count = 0;
    int rewardType = 0;
};

/// A balance on show has changed.
struct EventSetCurrencyData final : SysEvent<EventSetCurrencyData, EnumSysEvent::setCurrency> {
    int tag = 0;
    int type = 0;
    BigInteger oldcurrency;
    BigInteger newcurrency;
};

/// The player moves house. The house system stores the level on delivery.
struct EventSetHouseLevelData final : SysEvent<EventSetHouseLevelData, EnumSysEvent::setHouseLevel> {
    int level = 1;
};

/// A piece of furniture is bought. The house system stores it on delivery.
struct EventUnLockFurnitureData final : SysEvent<EventUnLockFurnitureData, EnumSysEvent::unLockFurniture> {
    int level = 1;
    int id = 1;
};

/// The house bonuses were recomputed.
struct EventRefreshOutputStrengthData final
    : SysEvent<EventRefreshOutputStrengthData, EnumSysEvent::refreshOutputStrength> {
    std::string num;
};

/// A kungfu was unlocked.
struct EventUnlockKungfuData final : SysEvent<EventUnlockKungfuData, EnumSysEvent::unlockKungfu> {
    int id = 0;
};

/// A kungfu changes level. The kungfu system stores it on delivery.
struct EventSetKungfuLvData final : SysEvent<EventSetKungfuLvData, EnumSysEvent::setKungfuLv> {
    int id = 0;
    int lv = 0;
};

/// Another kungfu is practised. The kungfu system stores it on delivery.
struct EventSetCurkungfuData final : SysEvent<EventSetCurkungfuData, EnumSysEvent::setCurkungfu> {
    int id = 1;
};

/// Not raised.
struct EventUplvRoleAttrData final : SysEvent<EventUplvRoleAttrData, EnumSysEvent::uplvRoleAttr> {};

/// Not raised.
struct EventUnlockRoleAttrData final : SysEvent<EventUnlockRoleAttrData, EnumSysEvent::unlockRoleAttr> {
    int type = 0;
};

/// Not raised.
struct EventSetRoleAttrLvData final : SysEvent<EventSetRoleAttrLvData, EnumSysEvent::setRoleAttrLv> {
    int type = 0;
    int value = 0;
};

/// The battle driver with this id has set up a fight.
struct EventStartbattleData final : SysEvent<EventStartbattleData, EnumSysEvent::startbattle> {
    int id = 0;
};

/// The battle driver with this id announces its result.
struct EventBattlecompData final : SysEvent<EventBattlecompData, EnumSysEvent::battlecomp> {
    bool isWin = true;
    int id = 0;
};

/// The house screen switches between practising (0) and furnishing (1).
struct EventSetHouseStateData final : SysEvent<EventSetHouseStateData, EnumSysEvent::setHouseState> {
    int state = 0;
};

/// The one-second tick.
struct EventGlobalDownTimeData final : SysEvent<EventGlobalDownTimeData, EnumSysEvent::globalDownTime> {};

/// A kungfu gained experience; `exp` is the value before the cap.
struct EventSetKungfuExpData final : SysEvent<EventSetKungfuExpData, EnumSysEvent::setKungfuExp> {
    int id = 0;
    int64_t exp = 0;
};

/// A tower floor was settled. The user system stores the stage on delivery.
struct EventSetStageData final : SysEvent<EventSetStageData, EnumSysEvent::setStage> {
    int stage = 0;
};

/// Combat power may have changed. Raised empty: the user system fills it in before the screens see it.
struct EventSetCapacityData final : SysEvent<EventSetCapacityData, EnumSysEvent::setCapacity> {
    int oldCapacity = 0;
    int newCapacity = 0;
};

/// The practice speed changed.
struct EventSetExpSpeedData final : SysEvent<EventSetExpSpeedData, EnumSysEvent::setExpSpeed> {};

/// Offline earnings are due.
struct EventShowOfflineData final : SysEvent<EventShowOfflineData, EnumSysEvent::showOffline> {};

/// A red dot changed.
struct EventSetRedPositionData final : SysEvent<EventSetRedPositionData, EnumSysEvent::setRedPosition> {
    int id = 0;
};

/// A tutorial step is to be shown.
struct EventShowTeachData final : SysEvent<EventShowTeachData, EnumSysEvent::showTeach> {
    int id = 0;
};

/// The tutorial moved on.
struct EventSetTeachIDData final : SysEvent<EventSetTeachIDData, EnumSysEvent::setTeachID> {
    int oldid = 0;
    int id = 0;
};

/// The combat-power board has finished its animation.
struct EventUpdateCapacityData final : SysEvent<EventUpdateCapacityData, EnumSysEvent::updateCapacity> {};

/// A pavilion fight was counted.
struct EventWudaogecompData final : SysEvent<EventWudaogecompData, EnumSysEvent::wudaogecomp> {};

/// A piece of equipment was enhanced.
struct EventUplevelEquipData final : SysEvent<EventUplevelEquipData, EnumSysEvent::uplevelEquip> {
    int slot = 0;
    int level = 0;
};

/// A slot received a piece of equipment.
struct EventSetEquipData final : SysEvent<EventSetEquipData, EnumSysEvent::setEquip> {
    int slot = 0;
    int id = 0;
};

/// A new mail was opened.
struct EventReadEmailData final : SysEvent<EventReadEmailData, EnumSysEvent::readEmail> {
    int emailID = 0;
};

/// Mail has arrived.
struct EventRequestEmailData final : SysEvent<EventRequestEmailData, EnumSysEvent::requestEmail> {};

/// Claims a mail's attachments, by id or else by token.
struct EventGetEmailRewardData final : SysEvent<EventGetEmailRewardData, EnumSysEvent::getEmailReward> {
    int emailID = 0;
    std::string token;
};

/// The attachments of a claimed mail.
struct EventSendRewardData final : SysEvent<EventSendRewardData, EnumSysEvent::sendReward> {
    SList<RewardData> rewardList;
    int type = 0;
};

/// The pet reached its next stage.
struct EventPetStageupData final : SysEvent<EventPetStageupData, EnumSysEvent::petStageup> {};

/// The battle driver with this id has a reward pack to show.
struct EventBattleRewardData final : SysEvent<EventBattleRewardData, EnumSysEvent::battleReward> {
    int id = 0;
    int rewardID = 0;
};

/// An item's count was set.
struct EventSetBagItemNumData final : SysEvent<EventSetBagItemNumData, EnumSysEvent::setBagItemNum> {
    int id = 0;
};

/// Not raised.
struct EventTreasureImprovedData final : SysEvent<EventTreasureImprovedData, EnumSysEvent::treasureImproved> {
    int id = 0;
    int oldAttr = 0;
    int newAttr = 0;
};

/// A treasure changed level.
struct EventTreasureUplevelData final : SysEvent<EventTreasureUplevelData, EnumSysEvent::treasureUplevel> {
    int id = 0;
    int oldAttr = 0;
    int newAttr = 0;
};

/// A treasure was gained.
struct EventAddTreasureData final : SysEvent<EventAddTreasureData, EnumSysEvent::addTreasure> {
    int id = 0;
};

/// A girl's key count changed.
struct EventSetGirlKeynumData final : SysEvent<EventSetGirlKeynumData, EnumSysEvent::setGirlKeynum> {
    int id = 0;
    int num = 0;
};

/// A girl was met.
struct EventUnLockGirlData final : SysEvent<EventUnLockGirlData, EnumSysEvent::unLockGirl> {
    int id = 0;
};

/// A girl reached a love stage, counted from 1.
struct EventSetGirlStageData final : SysEvent<EventSetGirlStageData, EnumSysEvent::setGirlStage> {
    int id = 0;
    int stage = 0;
};

/// A girl's affection changed.
struct EventSetGirlExpData final : SysEvent<EventSetGirlExpData, EnumSysEvent::setGirlExp> {
    int id = 0;
    int exp = 0;
};

/// A girl was married.
struct EventMarryGirlData final : SysEvent<EventMarryGirlData, EnumSysEvent::marryGirl> {
    int id = 0;
};

/// A feature was locked or unlocked.
struct EventSetRedLockData final : SysEvent<EventSetRedLockData, EnumSysEvent::setRedLock> {
    int id = 0;
    bool islock = false;
};

/// Quest progress changed.
struct EventQuestUpdateData final : SysEvent<EventQuestUpdateData, EnumSysEvent::questUpdate> {};

/// A GEventConfig row fired, with its type and number.
struct EventUnLockData final : SysEvent<EventUnLockData, EnumSysEvent::unLock> {
    int type = 0;
    int id = 0;
};

/// Items were sold.
struct EventRefreshBagshowData final : SysEvent<EventRefreshBagshowData, EnumSysEvent::refreshBagshow> {};

/// A visitor came.
struct EventAddVideoRewardData final : SysEvent<EventAddVideoRewardData, EnumSysEvent::addVideoReward> {
    int id = 0;
};

/// A visitor left.
struct EventRemoveVideoRewardData final : SysEvent<EventRemoveVideoRewardData, EnumSysEvent::removeVideoReward> {
    int id = 0;
};

/// The turntable team's members changed.
struct EventWheel2requestMyCodeData final : SysEvent<EventWheel2requestMyCodeData, EnumSysEvent::wheel2requestMyCode> {
};

/// The turntable's activity has arrived.
struct EventGetwheel2DataData final : SysEvent<EventGetwheel2DataData, EnumSysEvent::getwheel2Data> {};

}  // namespace Vorna
