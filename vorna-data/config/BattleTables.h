#pragma once

#include "vorna-framework/app/flow/config/ConfigTable.h"

namespace Vorna {

/// The look of an opponent.
struct GMonsterConfig : ConfigTable<GMonsterConfig> {
    int id = 0;
    std::string name;
    std::string icon;
    int model = 0;
    std::string skin;
    float zoom = 0;
    std::vector<int> move1;  ///< [pixels moved, attack sound] with a kungfu of kind 1
    std::vector<int> move2;
    std::vector<int> move3;
    std::vector<int> move4;
    std::vector<int> move5;
    std::vector<int> move6;
    std::vector<int> move7;
    std::vector<int> move8;
    std::vector<int> move9;
    std::vector<int> move10;
    int talkid = 0;  ///< GBubblesConfig id
    int high = 0;    ///< height at scale 1

    /// The move list for a kungfu kind; empty for a kind outside 1 to 10.
    std::vector<int> move(int kind) const;

    BOOST_DESCRIBE_CLASS(GMonsterConfig, (),
                         (id, name, icon, model, skin, zoom, move1, move2, move3, move4, move5, move6, move7, move8,
                          move9, move10, talkid, high),
                         (), ())
};

/// A battle background.
struct GMapConfig : ConfigTable<GMapConfig> {
    int id = 0;
    std::string name;
    int mapid = 0;
    BOOST_DESCRIBE_CLASS(GMapConfig, (), (id, name, mapid), (), ())
};

/// Raises the battle effect of every kungfu of one kind.
struct GSkillConfig : ConfigTable<GSkillConfig> {
    int id = 0;
    int effectType = 0;            ///< the kungfu kind
    std::vector<float> effectNum;  ///< added to jilv, huihe, value0 and value1
    BOOST_DESCRIBE_CLASS(GSkillConfig, (), (id, effectType, effectNum), (), ())
};

/// A card picked in the treasure loft.
struct GBuffConfig : ConfigTable<GBuffConfig> {
    int id = 0;
    int type = 0;  ///< card frame
    std::string icon;
    std::string eventName;
    std::string eventInfo;
    int eventNum = 0;
    std::vector<float> jump;  ///< [kind, fraction]: kinds 1 to 9 raise that attribute, 10 heals
    BOOST_DESCRIBE_CLASS(GBuffConfig, (), (id, type, icon, eventName, eventInfo, eventNum, jump), (), ())
};

/// A chapter of the main stages. The groups hold lists of [first position, ids...].
struct GRevengelevelConfig : ConfigTable<GRevengelevelConfig> {
    int id = 0;
    std::string name;
    std::vector<int> monsterbh;        ///< the nine attributes at the chapter's first stage
    std::vector<float> nextmonsterbh;  ///< their increase with each stage
    int bosslevel = 0;                 ///< every n-th stage is a boss
    std::vector<int> bossbh;           ///< multiplies the increase on a boss stage
    int downgold = 0;
    int nextdowngold = 0;
    int downgem = 0;
    int downitem = 0;
    int maplevel = 0;
    std::vector<std::vector<int>> modelGroup;
    std::vector<std::vector<int>> modelBossGroup;
    std::vector<std::vector<int>> skillGroup;
    int guankanum = 0;  ///< stages in the chapter
    BOOST_DESCRIBE_CLASS(GRevengelevelConfig, (),
                         (id, name, monsterbh, nextmonsterbh, bosslevel, bossbh, downgold, nextdowngold, downgem,
                          downitem, maplevel, modelGroup, modelBossGroup, skillGroup, guankanum),
                         (), ())
};

/// Events fired on reaching a main stage.
struct GRevengeOpenConfig : ConfigTable<GRevengeOpenConfig> {
    int id = 0;  ///< chapter * 100000 + position
    std::vector<int> unlocknum;
    BOOST_DESCRIBE_CLASS(GRevengeOpenConfig, (), (id, unlocknum), (), ())
};

}  // namespace Vorna
