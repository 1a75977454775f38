/*
 * Gathers the records of the game systems under one root. The constructor fills them through
 * `makeMissingRecords`, which finds them by walking the described member list and not by naming
 * them. Code that holds a constructed root can therefore follow these references until something
 * sets one to null.
 */
#pragma once

#include "vorna-data/save/BattleRecords.h"
#include "vorna-data/save/DailyRecords.h"
#include "vorna-data/save/GrowthRecords.h"
#include "vorna-data/save/ProgressRecords.h"
#include "vorna-framework/app/save/PlayerBaseSaveData.h"

namespace Vorna {

/// The root of the save: one record for each game system. The member names are those of the save file.
struct PlayerData : PlayerBaseSaveData {
    /// Makes every record with its defaults.
    PlayerData();
    /// Makes every record that is missing.
    void makeMissingRecords();

    Ref<SDTimeManageData> timeManage;
    Ref<SDVideoRewardData> videoReward;
    Ref<SDWheelData> wheel;
    Ref<SDCurrencyData> currency;
    Ref<SDWheel2Data> wheel2;
    Ref<SDSignData> sign;
    // `SDRedPsitionData`, spelt almost the same, is a different type with no fields.
    Ref<SDRedPositionData> redPosition;
    Ref<SDBattleData> battle;
    Ref<SDBagData> bag;
    // `GPlayer` sets `isNewUser` through this without a null test.
    Ref<SDUserData> user;
    Ref<SDLoveData> love;
    Ref<SDCdkData> cdk;
    Ref<SDPetData> pet;
    Ref<SDUnlockData> unlock;
    Ref<SDTeachData> teach;
    Ref<SDSettingsystemData> settingsystem;
    Ref<SDHouseData> house;
    Ref<SDSetTeachIDData> setTeachID;
    Ref<SDMartialData> martial;
    Ref<SDFeiQiGongChangData> feiQiGongChang;
    Ref<SDBattleLouData> battleLou;
    Ref<SDEquipData> equip;
    Ref<SDShenqiData> shenqi;
    Ref<SDTabattleData> tabattle;
    Ref<SDOfflineData> offline;
    // Holds its mails through a further reference, which `makeMissingRecords` fills separately.
    Ref<SDEmailData> email;
    Ref<SDBusData> bus;
    Ref<SDWudaogeData> wudaoge;
    Ref<SDShopData> shop;
    Ref<SDTreasureData> treasure;
    Ref<SDChuanData> chuan;
    Ref<SDQuestData> quest;
    // A record added above must be listed here too, or `makeMissingRecords` passes over it and it
    // stays null.
    BOOST_DESCRIBE_CLASS(PlayerData, (PlayerBaseSaveData),
                         (timeManage, videoReward, wheel, currency, wheel2, sign, redPosition, battle, bag, user, love,
                          cdk, pet, unlock, teach, settingsystem, house, setTeachID, martial, feiQiGongChang, battleLou,
                          equip, shenqi, tabattle, offline, email, bus, wudaoge, shop, treasure, chuan, quest),
                         (), ())
};

}  // namespace Vorna
