/*
 * Numbers the tables of config.bin and holds the version that a file must carry to match this
 * build. GConfigReadData writes a table's id as a short ahead of its rows and looks the table up
 * by that id on reading. Renumbering an entry therefore makes existing files load rows into the
 * wrong table or fail.
 */
#pragma once

#include <string_view>

namespace Vorna {

/// The table ids of config.bin. 106, 122, 134 and 160 carry no table.
struct GConfigType {
    // The exception in naming: its single record is a GGlobalReadData, while the row classes of
    // other tables, such as GShopConfig for Shop, add "G" and "Config" to the name.
    static constexpr int Global = 101;
    static constexpr int AdvertType = 102;
    static constexpr int ChannelType = 103;
    static constexpr int ClientPlatformType = 104;
    static constexpr int Language = 105;
    static constexpr int Constant = 107;
    static constexpr int Furniture = 108;
    static constexpr int House = 109;
    static constexpr int Kungfu = 110;
    static constexpr int LanguageType = 111;
    static constexpr int Attribute = 112;
    static constexpr int Fightattribute = 113;
    static constexpr int Unit = 114;
    static constexpr int Lead = 115;
    static constexpr int Map = 116;
    static constexpr int Monster = 117;
    static constexpr int Revengelevel = 118;
    static constexpr int KungfuGroup = 119;
    static constexpr int AttrType = 120;
    static constexpr int KungfuType = 121;
    static constexpr int Skill = 123;
    static constexpr int OfflineConstant = 124;
    static constexpr int TowerReputation = 125;
    static constexpr int Qyd = 126;
    static constexpr int Loft = 127;
    // Related tables are not neighbours: the pieces are here, their costs at 144 and 145 and their
    // slots at 161, so a range of ids does not select a feature.
    static constexpr int Equip = 128;
    static constexpr int KungfuAdvanced = 129;
    static constexpr int TreasureLoft = 130;
    static constexpr int Color = 131;
    static constexpr int Item = 132;
    static constexpr int ItemType = 133;
    static constexpr int Effect = 135;
    static constexpr int ItemEffect = 136;
    static constexpr int Pet1 = 137;
    static constexpr int Pet2 = 138;
    static constexpr int Currency = 139;
    static constexpr int Reward = 140;
    static constexpr int Shop = 141;
    static constexpr int ShopGoods = 142;
    static constexpr int TypeReward = 143;
    static constexpr int EquipAdvanced = 144;
    static constexpr int EquipEnhance = 145;
    static constexpr int FerrisWheel = 146;
    static constexpr int Frequency = 147;
    static constexpr int Treasure = 148;
    static constexpr int TreasureType = 149;
    static constexpr int BoatRose = 150;
    static constexpr int Love = 151;
    static constexpr int Bubbles = 152;
    static constexpr int LoveStage = 153;
    static constexpr int TaskType = 154;
    static constexpr int Event = 155;
    static constexpr int EventBase = 156;
    static constexpr int EventType = 157;
    static constexpr int RewardActivity = 158;
    static constexpr int Task = 159;
    static constexpr int EquipType = 161;
    static constexpr int QualityType = 162;
    static constexpr int BoxPet = 163;
    static constexpr int Buff = 164;
    static constexpr int RevengeOpen = 165;
    static constexpr int Sign = 166;
    static constexpr int CurrencyBox = 167;
    static constexpr int KungfuOpen = 168;
    static constexpr int Maidian = 169;
    static constexpr int BIType = 170;
    static constexpr int Artifact = 171;
    static constexpr int ArtifactConsume = 172;
    static constexpr int ArtifactCommon = 173;
    static constexpr int Factory = 174;
    static constexpr int Housevideo = 175;
    static constexpr int WayType = 176;
    static constexpr int RewardType = 177;
    static constexpr int Practicality = 178;
    static constexpr int Invitation = 179;
    // Its rows are keyed by text, so it cannot be an array table, whose first column must be an
    // int.
    static constexpr int Cdk = 180;
    static constexpr int Kaifuzhuanpan = 181;
    static constexpr int Maill = 182;
    // Equals the first id, so an id minus off is a zero-based slot: Shop gives 141 - 101 = 40.
    static constexpr int off = 101;
    // One past the highest id, not the number of tables: the range spans 183 - 101 = 82 ids, four
    // of them without a table. A table added after Maill has to raise it.
    static constexpr int count = 183;
};

/// Ties config.bin to the row layouts of this build.
struct GCodeCheckRecord {
    // Written by toFile as the second number of the file and compared for equality by
    // checkConfigVersion, so a file with any other value, higher or lower, does not match.
    static constexpr int configVersion = 71697411;
    static constexpr std::string_view configMD5 = "5d1c7a90e3b84f26a7c0492be6f3d815";
};

}  // namespace Vorna
