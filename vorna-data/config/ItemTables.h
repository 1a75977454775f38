#pragma once

#include "vorna-framework/app/flow/config/ConfigTable.h"

namespace Vorna {

/// Something kept in the bag.
struct GItemConfig : ConfigTable<GItemConfig> {
    int id = 0;
    std::string name;
    int quality = 0;
    std::string icon;
    int sort = 0;
    int price = 0;        ///< gold for selling one
    int typeItemTab = 0;  ///< bag tab
    std::string wayDesc;
    std::string desc;
    std::vector<int> jump;  ///< the ways to obtain it
    int jump1 = 0;          ///< the way to where it is used
    BOOST_DESCRIBE_CLASS(GItemConfig, (),
                         (id, name, quality, icon, sort, price, typeItemTab, wayDesc, desc, jump, jump1), (), ())
};

/// A toggle of the bulk-sell board.
struct GItemTypeConfig : ConfigTable<GItemTypeConfig> {
    int id = 0;
    std::string name;
    BOOST_DESCRIBE_CLASS(GItemTypeConfig, (), (id, name), (), ())
};

/// What using an item does.
struct GItemEffectConfig : ConfigTable<GItemEffectConfig> {
    int id = 0;        ///< the item
    int typeItem = 0;  ///< 140 marks a gift for the girls
    int typeNum = 0;
    float num = 0;  ///< experience, or a chance to add
    BOOST_DESCRIBE_CLASS(GItemEffectConfig, (), (id, typeItem, typeNum, num), (), ())
};

/// A practical prop (reward type 5).
struct GPracticalityConfig : ConfigTable<GPracticalityConfig> {
    int id = 0;
    std::string name;
    int quality = 0;
    std::string icon;
    int sort = 0;
    std::string wayDesc;
    std::string desc;
    BOOST_DESCRIBE_CLASS(GPracticalityConfig, (), (id, name, quality, icon, sort, wayDesc, desc), (), ())
};

/// A reward pack.
struct GRewardConfig : ConfigTable<GRewardConfig> {
    int id = 0;
    int type = 0;  ///< 1 gives every row, 2 draws num rows by weight
    int num = 0;
    std::vector<std::vector<int>> packShow;  ///< the preview: [reward type, id, count]
    std::vector<std::vector<int>> pack;      ///< [reward type, id, count, weight]
    BOOST_DESCRIBE_CLASS(GRewardConfig, (), (id, type, num, packShow, pack), (), ())
};

/// No rule reads it.
struct GRewardTypeConfig : ConfigTable<GRewardTypeConfig> {
    int id = 0;
    std::string name;
    std::string describe;
    BOOST_DESCRIBE_CLASS(GRewardTypeConfig, (), (id, name, describe), (), ())
};

/// No rule reads it.
struct GTypeRewardConfig : ConfigTable<GTypeRewardConfig> {
    int id = 0;
    std::string name;
    BOOST_DESCRIBE_CLASS(GTypeRewardConfig, (), (id, name), (), ())
};

/// An activity box of the quests.
struct GRewardActivityConfig : ConfigTable<GRewardActivityConfig> {
    int id = 0;
    int mailType = 0;  ///< 1 daily, 2 weekly
    int needActivity = 0;
    int rewardActivity = 0;  ///< the reward pack
    BOOST_DESCRIBE_CLASS(GRewardActivityConfig, (), (id, mailType, needActivity, rewardActivity), (), ())
};

/// A currency.
struct GCurrencyConfig : ConfigTable<GCurrencyConfig> {
    int id = 0;
    std::string name;
    std::string icon;
    int quality = 0;
    BOOST_DESCRIBE_CLASS(GCurrencyConfig, (), (id, name, icon, quality), (), ())
};

/// A box of gold worth a span of offline income (reward type 4).
struct GCurrencyBoxConfig : ConfigTable<GCurrencyBoxConfig> {
    int id = 0;
    std::string name;
    int quality = 0;
    std::string icon;
    int time = 0;       ///< seconds of income
    int videogold = 0;  ///< seconds added by each earlier claim of the day
    BOOST_DESCRIBE_CLASS(GCurrencyBoxConfig, (), (id, name, quality, icon, time, videogold), (), ())
};

/// A panel that the game can jump to (GWayType).
struct GWayTypeConfig : ConfigTable<GWayTypeConfig> {
    int id = 0;
    std::string name;
    std::string describe;
    int unlock = 0;     ///< feature that must be open; below 1 for none
    std::string name1;  ///< the title
    BOOST_DESCRIBE_CLASS(GWayTypeConfig, (), (id, name, describe, unlock, name1), (), ())
};

}  // namespace Vorna
