#pragma once

#include "vorna-framework/app/flow/config/ConfigTable.h"

namespace Vorna {

/// A floor of the renown tower, which is also the player's rank.
struct GTowerReputationConfig : ConfigTable<GTowerReputationConfig> {
    int id = 0;
    std::string name;
    std::string describe;
    int type = 0;  ///< rank kind, a GLeadConfig id
    int icon = 0;
    int mapid = 0;
    int reward = 0;              ///< diamonds
    std::vector<int> unlocknum;  ///< events fired by the win
    std::vector<int> attribute;
    float factor = 0;        ///< multiplies every attribute
    std::vector<int> skill;  ///< the guardian's kungfu
    int model = 0;           ///< GMonsterConfig id
    int maxKungfuAdvanced = 0;
    BOOST_DESCRIBE_CLASS(GTowerReputationConfig, (),
                         (id, name, describe, type, icon, mapid, reward, unlocknum, attribute, factor, skill, model,
                          maxKungfuAdvanced),
                         (), ())
};

/// A challenge of the martial-arts pavilion.
struct GLoftConfig : ConfigTable<GLoftConfig> {
    int id = 0;
    int type = 0;  ///< kungfu kind
    std::string name;
    int mapid = 0;
    int difficulty = 0;
    std::vector<int> openTime;  ///< weekdays, 0 being Sunday
    int power = 0;              ///< combat power needed
    std::vector<int> attribute;
    std::vector<int> skill;
    int model = 0;
    int reward = 0;
    BOOST_DESCRIBE_CLASS(GLoftConfig, (),
                         (id, type, name, mapid, difficulty, openTime, power, attribute, skill, model, reward), (), ())
};

/// A floor of the treasure loft.
struct GTreasureLoftConfig : ConfigTable<GTreasureLoftConfig> {
    int id = 0;
    std::string name;
    int mapid = 0;
    int difficulty = 0;
    int checkpoint = 0;  ///< floor within the difficulty; every fifth is a boss
    int power = 0;       ///< combat power needed
    std::vector<int> attribute;
    std::vector<int> skill;
    int model = 0;
    int reward = 0;
    std::vector<std::vector<int>> buff;  ///< [buff, weight] offered after the floor
    BOOST_DESCRIBE_CLASS(GTreasureLoftConfig, (),
                         (id, name, mapid, difficulty, checkpoint, power, attribute, skill, model, reward, buff), (),
                         ())
};

/// A level of the factory battles.
struct GFactoryConfig : ConfigTable<GFactoryConfig> {
    int id = 0;
    std::string name;
    int difficulty = 0;
    int mapid = 0;
    int power = 0;  ///< recommended combat power
    int round = 0;
    std::vector<int> attribute;
    std::vector<int> skill;
    int model = 0;
    std::vector<int> reward;  ///< one pack for each fifth of the hit points taken
    BOOST_DESCRIBE_CLASS(GFactoryConfig, (),
                         (id, name, difficulty, mapid, power, round, attribute, skill, model, reward), (), ())
};

/// Indexes the tower floors by what winning them unlocks.
struct GTowerConfigEx final : IConfigEx {
    static SMap<int, SMap<int, Ref<const GTowerReputationConfig>>> eventconfigs;  ///< by event type, then number

    /// The floor that unlocks the target `num` of an event type, or 0 when none does.
    static int floorOf(int type, int num);

    void onInit() override;
};

}  // namespace Vorna
