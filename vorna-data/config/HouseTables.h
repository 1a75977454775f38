#pragma once

#include "vorna-framework/app/flow/config/ConfigTable.h"

namespace Vorna {

/// One house of the chain that the player moves through.
struct GHouseConfig : ConfigTable<GHouseConfig> {
    int id = 0;  ///< the house level
    std::string name;
    std::vector<int> furnitureids;  ///< in buying order
    int egm = 0;                    ///< diamonds paid to leave this house
    int nexthouse = 0;              ///< below 1 in the highest house
    std::string uiname;             ///< component of the "house" package
    int unlock = 0;                 ///< tower floor to win before moving in; 0 for none
    BOOST_DESCRIBE_CLASS(GHouseConfig, (), (id, name, furnitureids, egm, nexthouse, uiname, unlock), (), ())
};

/// A piece of furniture. Its id also names its skeleton.
struct GFurnitureConfig : ConfigTable<GFurnitureConfig> {
    int id = 0;
    std::string name;
    int egm = 0;                            ///< price in diamonds
    int layer = 0;                          ///< 0 stands behind the practising figure, anything else in front
    int addspeed = 0;                       ///< practice speed added
    std::vector<std::vector<int>> addattr;  ///< [attribute, percent] added to what kungfu gives
    int itemabc = 0;
    std::vector<float> pos;  ///< x, y of the skeleton in its scene object
    BOOST_DESCRIBE_CLASS(GFurnitureConfig, (), (id, name, egm, layer, addspeed, addattr, itemabc, pos), (), ())
};

/// A visitor of the house who offers a reward for a video.
struct GHousevideoConfig : ConfigTable<GHousevideoConfig> {
    int id = 0;
    std::string name;
    std::vector<std::string> icon;  ///< one is picked at random
    std::vector<int> timecd;        ///< [min, max) seconds until the next visit
    int nexthouse = 0;              ///< the reward pack
    std::string talkid;             ///< the visitor's line
    int timedel = 0;                ///< seconds the visitor stays
    int max = 0;                    ///< visits a day
    int advert = 0;                 ///< ad point
    BOOST_DESCRIBE_CLASS(GHousevideoConfig, (), (id, name, icon, timecd, nexthouse, talkid, timedel, max, advert), (),
                         ())
};

/// Furniture needs no index.
struct GFurnitureConfigEx final : IConfigEx {
    void onInit() override {}
};

}  // namespace Vorna
