#pragma once

#include "vorna-framework/app/flow/config/ConfigTable.h"

namespace Vorna {

/// A shop group.
struct GShopConfig : ConfigTable<GShopConfig> {
    int id = 0;
    std::string name;
    int place1 = 0;
    std::string desc1;
    int place2 = 0;
    std::string desc2;
    int resetType = 0;
    std::vector<int> levelmax;  ///< the goods, in listing order
    int shaxtime = 0;
    BOOST_DESCRIBE_CLASS(GShopConfig, (), (id, name, place1, desc1, place2, desc2, resetType, levelmax, shaxtime), (),
                         ())
};

/// A good of the shop.
struct GShopGoodsConfig : ConfigTable<GShopGoodsConfig> {
    int id = 0;
    std::string name;
    std::string icon;
    int next = 0;  ///< buy limit between restocks; below 1 for none
    int reward = 0;
    int equipUnlock = 0;  ///< non-zero marks it as hot
    int free = 0;
    int goldUnlock = 0;        ///< currency of the price
    int initialAttribute = 0;  ///< the price
    int towerlayer = 0;        ///< listed once the player's stage is above it
    BOOST_DESCRIBE_CLASS(GShopGoodsConfig, (),
                         (id, name, icon, next, reward, equipUnlock, free, goldUnlock, initialAttribute, towerlayer),
                         (), ())
};

/// A day of the seven-day sign-in.
struct GSignConfig : ConfigTable<GSignConfig> {
    int id = 0;
    int reward = 0;
    BOOST_DESCRIBE_CLASS(GSignConfig, (), (id, reward), (), ())
};

/// A quest.
struct GTaskConfig : ConfigTable<GTaskConfig> {
    int id = 0;
    int type = 0;  ///< 1 daily, 2 weekly
    int evt = 0;   ///< the GTaskType counted
    std::string eventName;
    int eventNum = 0;  ///< count needed
    int jump = 0;      ///< way opened by its button
    int activity = 0;  ///< points that it gives
    int layer = 0;     ///< listed from this stage on
    BOOST_DESCRIBE_CLASS(GTaskConfig, (), (id, type, evt, eventName, eventNum, jump, activity, layer), (), ())
};

/// No rule reads it.
struct GTaskTypeConfig : ConfigTable<GTaskTypeConfig> {
    int id = 0;
    std::string name;
    std::string describe;
    BOOST_DESCRIBE_CLASS(GTaskTypeConfig, (), (id, name, describe), (), ())
};

/// No rule reads it.
struct GMaillConfig : ConfigTable<GMaillConfig> {
    int id = 0;
    int mailType = 0;
    std::string mailName;
    std::string mailDesc;
    BOOST_DESCRIBE_CLASS(GMaillConfig, (), (id, mailType, mailName, mailDesc), (), ())
};

/// A gift code redeemed without the server.
struct GCdkConfig : TextConfigTable<GCdkConfig> {
    std::string id;
    int reward = 0;
    BOOST_DESCRIBE_CLASS(GCdkConfig, (), (id, reward), (), ())
};

/// The daily attempts of a feature: free ones first, then diamonds, then videos.
struct GFrequencyConfig : ConfigTable<GFrequencyConfig> {
    int id = 0;
    int freeNum = 0;
    int diamondBuyNum = 0;
    int diamondNum = 0;  ///< price of one bought attempt
    int adsNum = 0;
    int adType = 0;
    BOOST_DESCRIBE_CLASS(GFrequencyConfig, (), (id, freeNum, diamondBuyNum, diamondNum, adsNum, adType), (), ())
};

}  // namespace Vorna
