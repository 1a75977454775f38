#pragma once

#include "vorna-framework/app/flow/config/ConfigTable.h"

namespace Vorna {

/// A look of the player's figure, at a tower rank or for a kungfu.
struct GLeadConfig : ConfigTable<GLeadConfig> {
    int id = 0;
    std::string name;
    int model = 0;
    std::string icon;
    int StageType = 0;
    float zoom = 0;
    int rucksack = 0;            ///< bag capacity before expansions
    std::vector<int> condition;  ///< [kungfu, level] needed for the rank's last floor
    int talkid = 0;              ///< GBubblesConfig id
    int high = 0;                ///< height at scale 1
    BOOST_DESCRIBE_CLASS(GLeadConfig, (), (id, name, model, icon, StageType, zoom, rucksack, condition, talkid, high),
                         (), ())
};

/// One of the nine fighting attributes (GAttrType).
struct GAttrTypeConfig : ConfigTable<GAttrTypeConfig> {
    int id = 0;
    std::string name;
    std::string describe;  ///< the display name
    int AttrLv = 0;
    int AttrInitial = 0;  ///< the role's value before any bonus
    BOOST_DESCRIBE_CLASS(GAttrTypeConfig, (), (id, name, describe, AttrLv, AttrInitial), (), ())
};

/// No rule reads it.
struct GAttributeConfig : ConfigTable<GAttributeConfig> {
    int id = 0;
    std::string name;
    BOOST_DESCRIBE_CLASS(GAttributeConfig, (), (id, name), (), ())
};

/// No rule reads it.
struct GFightattributeConfig : ConfigTable<GFightattributeConfig> {
    int id = 0;
    std::string name;
    int attribute = 0;
    int initialvalue = 0;
    int addvalue = 0;
    int upexpinitial = 0;
    int nextexpinitial = 0;
    int breaklevel = 0;
    int upegm = 0;
    int upbreakegm = 0;
    int breakattribute = 0;
    BOOST_DESCRIBE_CLASS(GFightattributeConfig, (),
                         (id, name, attribute, initialvalue, addvalue, upexpinitial, nextexpinitial, breaklevel, upegm,
                          upbreakegm, breakattribute),
                         (), ())
};

}  // namespace Vorna
