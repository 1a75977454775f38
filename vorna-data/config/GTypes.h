/*
 * Names the fixed ids by which code and config tables refer to the same thing. Table rows store
 * the bare numbers, so a constant and the data that uses it must change together. Each struct
 * numbers its own set, and since nearly all are plain ints the compiler does not notice a value
 * taken from the wrong one: Shop is 4 as an ad point, 19 as a feature and 1 as a panel. Only in
 * GAdvertType is size one past the highest id; elsewhere it is 0 and gives no bound for a loop or
 * an array.
 */
#pragma once

#include <string_view>

namespace Vorna {

/// Ad points: ids of GAdvertTypeConfig.
struct GAdvertType {
    // GHousevideoConfig::advert holds one of these ids for the video that a visitor offers.
    static constexpr int PlayerRelive = 1;
    static constexpr int Gloft = 2;
    static constexpr int GtreasureLoft = 3;
    static constexpr int Shop = 4;
    static constexpr int OfflineConstant = 5;
    static constexpr int Shopgy = 6;
    static constexpr int Shopjy = 7;
    static constexpr int Petzoo = 8;
    static constexpr int BoatRose = 9;
    static constexpr int Sign = 10;
    static constexpr int Petcd = 11;
    static constexpr int GtreasureLoftbuff = 12;
    static constexpr int Sellitem = 13;
    static constexpr int Signagain = 14;
    static constexpr int Tourbus = 15;
    static constexpr int Wastefactory = 16;
    static constexpr int Ferriswheel = 17;
    static constexpr int Videocxg = 18;
    static constexpr int Videosmbx = 19;
    static constexpr int Videojs = 20;
    static constexpr int Videodouble = 21;
    static constexpr int Ferriswheel2 = 22;
    // One past the highest id, 22, so an array of this size can be indexed by the id itself, with
    // slot 0 unused. A new ad point has to raise it.
    static constexpr int size = 23;
};

/// The fighting attributes. Frenzy is the critical strike; Deblocking breaks a block.
struct GAttrType {
    static constexpr int Hp = 1;
    static constexpr int Ap = 2;
    static constexpr int Def = 3;
    // From here on the attributes come in pairs, the attacker's side first: Hit against Dodge,
    // Frenzy against Defrenzy, Deblocking against Blocking.
    static constexpr int Hit = 4;
    static constexpr int Dodge = 5;
    static constexpr int Frenzy = 6;
    static constexpr int Defrenzy = 7;
    static constexpr int Deblocking = 8;
    static constexpr int Blocking = 9;
    static constexpr int size = 0;
};

/// Analytics types.
struct GBIType {
    static constexpr int Gongfu = 1;
    static constexpr int Guanka = 2;
    static constexpr int Shengwangta = 3;
    static constexpr int Zhuangban = 4;
    static constexpr int Senlingongyuan = 5;
    static constexpr int Wudaoge = 6;
    static constexpr int Chongwuleyuan = 7;
    static constexpr int Lianai = 8;
    static constexpr int Init = 9;
    static constexpr int Login = 10;
    static constexpr int Logout = 11;
    // The number in the name is not the value: Swt_id_16 is sent as 12 and Swt_id_40 as 13.
    static constexpr int Swt_id_16 = 12;
    static constexpr int Swt_id_40 = 13;
    static constexpr int Choujiang = 14;
    static constexpr int size = 0;
};

/// Distribution channels: keys of GChannelTypeConfig.
struct GChannelType {
    // Channels are text, and comparing string_view values is exact, so case and underscores count:
    // "StandaloneWindows" keeps its capitals while the others are lower case.
    static constexpr std::string_view Appstore = "appstore";
    static constexpr std::string_view Overseas = "overseas";
    static constexpr std::string_view Android = "android";
    static constexpr std::string_view Googleplay = "googleplay";
    static constexpr std::string_view Taptap = "taptap";
    static constexpr std::string_view Pellan = "pellan";
    static constexpr std::string_view Pellan_ios = "pellan_ios";
    static constexpr std::string_view Qv = "qv";
    static constexpr std::string_view Webgl = "webgl";
    static constexpr std::string_view StandaloneWindows = "StandaloneWindows";
    static constexpr int size = 0;
};

/// Client platforms.
struct GClientPlatformType {
    static constexpr int Windows = 1;
    static constexpr int Mac = 2;
    // An int, unlike GChannelType::Android, which is the text "android"; the two cannot be
    // compared with each other.
    static constexpr int Android = 3;
    static constexpr int Ios = 4;
    static constexpr int size = 0;
};

/// Equipment slots.
struct GEquipType {
    // GEquipConfig::place holds the slot of a piece. The field defaults to 0, which is no slot, as
    // numbering starts at 1. Whether a slot opens with a piece is set by
    // GEquipTypeConfig::initial.
    static constexpr int Equip1 = 1;
    static constexpr int Equip2 = 2;
    static constexpr int Equip3 = 3;
    static constexpr int Equip4 = 4;
    static constexpr int Equip5 = 5;
    static constexpr int Equip6 = 6;
    static constexpr int Equip7 = 7;
    static constexpr int Equip8 = 8;
    static constexpr int size = 0;
};

/// Features, each a red-dot position: ids of GEventTypeConfig.
struct GEventType {
    // GWayTypeConfig::unlock names a feature by this id and takes values below 1 as no condition,
    // so no feature may be numbered 0.
    static constexpr int UnlockAll = 1;
    // The values run one ahead of the names: MainMenu1 is 2 and MainMenu5 is 6.
    static constexpr int MainMenu1 = 2;
    static constexpr int MainMenu2 = 3;
    static constexpr int MainMenu3 = 4;
    static constexpr int MainMenu4 = 5;
    static constexpr int MainMenu5 = 6;
    static constexpr int UnlockKF = 7;
    static constexpr int UplevelKF = 8;
    static constexpr int UplevelKF_gold = 9;
    static constexpr int Pretend = 10;
    static constexpr int MoveHome = 11;
    static constexpr int UnlockFurnture = 12;
    static constexpr int Battle = 13;
    static constexpr int Renown = 14;
    static constexpr int Role = 15;
    static constexpr int Kfs = 16;
    static constexpr int Sz = 17;
    static constexpr int Tj = 18;
    static constexpr int Shop = 19;
    static constexpr int Love = 20;
    static constexpr int Wdg = 21;
    static constexpr int Gy = 22;
    static constexpr int Petpark = 23;
    static constexpr int Zp = 24;
    // Role1 to Role4 follow one another, but Role itself is 15, so the third is Role1 + 2 = 27 and
    // not Role + 3 = 18, which is Tj.
    static constexpr int Role1 = 25;
    static constexpr int Role2 = 26;
    static constexpr int Role3 = 27;
    static constexpr int Role4 = 28;
    static constexpr int Mgc = 29;
    static constexpr int Equip = 30;
    static constexpr int BjKF = 31;
    static constexpr int Task = 32;
    static constexpr int Trump = 33;
    static constexpr int BattleTower = 34;
    static constexpr int SignDay7 = 35;
    static constexpr int Model = 36;
    static constexpr int Addgold = 37;
    static constexpr int Adddiamonds = 38;
    static constexpr int Artifact = 39;
    static constexpr int ArtifactUnlock = 40;
    static constexpr int Bus = 41;
    static constexpr int FactoryBad = 42;
    static constexpr int RewardBattleDouble = 43;
    static constexpr int Zp2 = 44;
    static constexpr int Invitation = 45;
    static constexpr int Youjian = 46;
    static constexpr int size = 0;
};

/// Values of CommonSetting::languageType.
struct GLanguageType {
    // Numbering starts at 1, so a languageType of 0 matches no language.
    static constexpr int Zh_CN = 1;
    static constexpr int En_US = 2;
    static constexpr int Zh_TW = 3;
    static constexpr int size = 0;
};

/// Quality levels.
struct GQualityType {
    // Name and value agree, so a quality column can be compared directly; the 0 that
    // GItemConfig::quality defaults to lies below the lowest level.
    static constexpr int Quality_1 = 1;
    static constexpr int Quality_2 = 2;
    static constexpr int Quality_3 = 3;
    static constexpr int Quality_4 = 4;
    static constexpr int Quality_5 = 5;
    static constexpr int size = 0;
};

/// What a reward names: an item, a currency, a treasure, a currency box, a practical prop.
struct GRewardType {
    // The first number of each row in GRewardConfig::pack and packShow; it decides which table the
    // id after it belongs to. A pack row [4, 7, 1, 50] is one currency box with id 7 at weight 50,
    // while [5, 7, 1, 50] is practical prop 7.
    static constexpr int RewardType_1 = 1;
    static constexpr int RewardType_2 = 2;
    static constexpr int RewardType_3 = 3;
    static constexpr int RewardType_4 = 4;
    static constexpr int RewardType_5 = 5;
    static constexpr int size = 0;
};

/// The actions that quests count.
struct GTaskType {
    // GTaskConfig::evt selects the action and eventNum the count needed: a quest with evt 4 and
    // eventNum 3 is met by three counts of Shop.
    static constexpr int UnlockKF = 1;
    static constexpr int JjKF = 2;
    static constexpr int Zb = 3;
    static constexpr int Shop = 4;
    static constexpr int Kgg = 5;
    static constexpr int EquipQH = 6;
    static constexpr int EquipJJ = 7;
    static constexpr int PetSJ = 8;
    static constexpr int PetHX = 9;
    static constexpr int TreasureJH = 10;
    static constexpr int TreasureGL = 11;
    static constexpr int TreasureSX = 12;
    static constexpr int BattleWDG = 13;
    static constexpr int BattlePark = 14;
    static constexpr int BattleZX = 15;
    static constexpr int RewardPpark = 16;
    static constexpr int Zp = 17;
    static constexpr int Yj = 18;
    static constexpr int Dt = 19;
    static constexpr int Love = 20;
    static constexpr int LoveWY = 21;
    static constexpr int LoveYQ = 22;
    // Stands apart from the other treasure actions, 10 to 12, so a range test on those misses it.
    static constexpr int TreasureStar = 23;
    static constexpr int Bus = 24;
    static constexpr int ArtifactConsume = 25;
    static constexpr int ArtifactAdvanced = 26;
    static constexpr int Factory = 27;
    static constexpr int size = 0;
};

/// Panels that the game can jump to: ids of GWayTypeConfig.
struct GWayType {
    // GTaskConfig::jump, GItemConfig::jump and GItemConfig::jump1 hold these ids.
    static constexpr int Shop = 1;
    static constexpr int Swt = 2;
    static constexpr int Wdg = 3;
    static constexpr int Slgy = 4;
    static constexpr int Bus = 5;
    static constexpr int Cwly = 6;
    static constexpr int Mgh = 7;
    // The panel is 8 but the feature GEventType::Battle is 13. A GWayTypeConfig row uses both
    // numberings, the panel in id and the feature in unlock.
    static constexpr int Battle = 8;
    static constexpr int Zhuangbei = 9;
    static constexpr int Chongwu = 10;
    static constexpr int Zhenbao = 11;
    static constexpr int Liangongfang = 12;
    static constexpr int Jinjie = 13;
    static constexpr int Lianai = 14;
    static constexpr int Zhuangban = 15;
    static constexpr int Shenqi = 16;
    static constexpr int Fqgc = 17;
    static constexpr int size = 0;
};

}  // namespace Vorna
