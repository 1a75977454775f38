#pragma once

#include "vorna-framework/app/flow/config/ConfigTable.h"

namespace Vorna {

/// A piece of equipment at one stage.
struct GEquipConfig : ConfigTable<GEquipConfig> {
    int id = 0;
    std::string name;
    int place = 0;  ///< the slot
    int stage = 0;
    std::string icon;
    int levelmax = 0;
    int next = 0;  ///< the piece it advances to, keeping its level; 0 at the top
    int equipUnlock = 0;
    std::vector<std::vector<int>> initialAttribute;  ///< [attribute, base, increase]: base + increase * (level - 1)
    std::string desc1;
    BOOST_DESCRIBE_CLASS(GEquipConfig, (),
                         (id, name, place, stage, icon, levelmax, next, equipUnlock, initialAttribute, desc1), (), ())
};

/// The cost of advancing a piece.
struct GEquipAdvancedConfig : ConfigTable<GEquipAdvancedConfig> {
    int id = 0;          ///< the piece's stage
    int goldUnlock = 0;  ///< advancement stones
    BOOST_DESCRIBE_CLASS(GEquipAdvancedConfig, (), (id, goldUnlock), (), ())
};

/// The cost of enhancing a piece by one level.
struct GEquipEnhanceConfig : ConfigTable<GEquipEnhanceConfig> {
    int id = 0;  ///< the level it has
    int addStone = 0;
    BOOST_DESCRIBE_CLASS(GEquipEnhanceConfig, (), (id, addStone), (), ())
};

/// An equipment slot.
struct GEquipTypeConfig : ConfigTable<GEquipTypeConfig> {
    int id = 0;
    std::string name;
    std::string describe;
    int initial = 0;  ///< the piece given when the slot opens; below 1 keeps it closed
    int openOr = 0;
    BOOST_DESCRIBE_CLASS(GEquipTypeConfig, (), (id, name, describe, initial, openOr), (), ())
};

}  // namespace Vorna
