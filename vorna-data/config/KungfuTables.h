#pragma once

#include "vorna-framework/app/flow/config/ConfigTable.h"
#include "vorna-framework/engine/collections/SList.h"

namespace Vorna {

/// A martial art. Values at level L are base + increase * (L - 1).
struct GKungfuConfig : ConfigTable<GKungfuConfig> {
    int id = 0;
    std::string name;
    int action = 0;       ///< animation set of the fighter
    int zsmodelid = 0;    ///< GLeadConfig row of the figure that shows it
    int teshuaction = 0;  ///< 1 practises with the second attack animation
    int type = 0;         ///< GKungfuTypeConfig id
    int stage = 0;        ///< tier, from 1
    std::string icon;
    int levelmax = 0;
    int next = 0;                       ///< below 1 in the last kungfu
    std::vector<int> goldunlock;        ///< [currency, amount]; an amount of 0 is free
    int rewardunlock = 0;               ///< reward pack claimed once after the unlock
    std::vector<std::vector<int>> hhd;  ///< [attribute, base, increase]
    int exp = 0;
    int expadd = 0;
    int expspeed = 0;
    int expspeedadd = 0;
    int gold = 0;  ///< level-up price of each missing experience point
    int goldadd = 0;
    std::string desc1;
    std::string desc2;
    float jilv = 0;  ///< chance that the battle effect fires
    int huihe = 0;   ///< rounds that the effect lasts
    float value0 = 0;
    float value1 = 0;
    std::vector<int> move;  ///< [pixels moved, attack sound]
    int lgfmove = 0;        ///< horizontal offset of the figure
    BOOST_DESCRIBE_CLASS(GKungfuConfig, (),
                         (id, name, action, zsmodelid, teshuaction, type, stage, icon, levelmax, next, goldunlock,
                          rewardunlock, hhd, exp, expadd, expspeed, expspeedadd, gold, goldadd, desc1, desc2, jilv,
                          huihe, value0, value1, move, lgfmove),
                         (), ())
};

/// A kind of kungfu.
struct GKungfuTypeConfig : ConfigTable<GKungfuTypeConfig> {
    int id = 0;
    std::string name;
    std::vector<int> pin;  ///< the kinds that this one counters
    std::string icon;      ///< a short mark, shown as text
    std::string icon2;     ///< the kind's picture
    std::string describe;
    BOOST_DESCRIBE_CLASS(GKungfuTypeConfig, (), (id, name, pin, icon, icon2, describe), (), ())
};

/// One advancement step, the same for every kind.
struct GKungfuAdvancedConfig : ConfigTable<GKungfuAdvancedConfig> {
    int id = 0;
    int advancedLevel = 0;
    int depleteNun = 0;      ///< books consumed to reach the step
    float attributeAdd = 0;  ///< fraction added to what kungfu gives
    int model = 0;
    BOOST_DESCRIBE_CLASS(GKungfuAdvancedConfig, (), (id, advancedLevel, depleteNun, attributeAdd, model), (), ())
};

/// Events fired when a kungfu reaches a level.
struct GKungfuOpenConfig : ConfigTable<GKungfuOpenConfig> {
    int id = 0;  ///< kungfu * 10000 + level
    std::vector<int> unlocknum;
    std::string des;  ///< hint shown on the locked feature
    BOOST_DESCRIBE_CLASS(GKungfuOpenConfig, (), (id, unlocknum, des), (), ())
};

/// A named group of kungfu. No rule reads it.
struct GKungfuGroupConfig : ConfigTable<GKungfuGroupConfig> {
    int id = 0;
    std::string name;
    std::string des;
    std::string icon;
    int unlock = 0;
    std::vector<int> kungfu;
    BOOST_DESCRIBE_CLASS(GKungfuGroupConfig, (), (id, name, des, icon, unlock, kungfu), (), ())
};

/// Indexes the kungfu after each full load.
struct GKungfuConfigEx final : IConfigEx {
    using Index = SMap<int, SList<Ref<const GKungfuConfig>>>;

    static Index kungfuStageConfig;  ///< stage to its rows, by ascending type
    static Index kungfuTypeConfig;   ///< type to its rows, by ascending stage

    void onInit() override;
};

}  // namespace Vorna
