#pragma once

#include "vorna-framework/app/flow/config/ConfigTable.h"

namespace Vorna {

/// A place of the game that plays a rewarded video (GAdvertType).
struct GAdvertTypeConfig : ArrayConfigTable<GAdvertTypeConfig> {
    int id = 0;
    std::string name;
    std::string describe;
    std::string ad_position_type;
    int ad_position_cd = 0;  ///< seconds between two videos of a countdown button
    std::string ad_position;
    std::string content;
    std::string tip;
    std::string word;
    std::string noAdContent;
    std::string noAdWord;
    int dayCount = 0;
    int param = 0;
    BOOST_DESCRIBE_CLASS(GAdvertTypeConfig, (),
                         (id, name, describe, ad_position_type, ad_position_cd, ad_position, content, tip, word,
                          noAdContent, noAdWord, dayCount, param),
                         (), ())
};

/// A distribution channel.
struct GChannelTypeConfig : TextConfigTable<GChannelTypeConfig> {
    std::string id;
    std::string name;
    std::string lianjie;  ///< link opened by the settings screen
    int qqid = 0;         ///< the players' chat group
    BOOST_DESCRIBE_CLASS(GChannelTypeConfig, (), (id, name, lianjie, qqid), (), ())
};

/// No rule reads it.
struct GClientPlatformTypeConfig : ConfigTable<GClientPlatformTypeConfig> {
    int id = 0;
    std::string name;
    BOOST_DESCRIBE_CLASS(GClientPlatformTypeConfig, (), (id, name), (), ())
};

/// No rule reads it.
struct GBITypeConfig : ConfigTable<GBITypeConfig> {
    int id = 0;
    std::string name;
    std::string describe;
    std::string level;
    std::string namepellan;
    std::string number;
    BOOST_DESCRIBE_CLASS(GBITypeConfig, (), (id, name, describe, level, namepellan, number), (), ())
};

/// No rule reads it.
struct GMaidianConfig : ConfigTable<GMaidianConfig> {
    int id = 0;
    std::string name;
    std::string level;
    std::string number;
    std::string des;
    BOOST_DESCRIBE_CLASS(GMaidianConfig, (), (id, name, level, number, des), (), ())
};

}  // namespace Vorna
