#pragma once

#include "vorna-framework/app/flow/config/ConfigTable.h"

namespace Vorna {

/// A treasure, with the board that is walked while it is the current one.
struct GTreasureConfig : ConfigTable<GTreasureConfig> {
    int id = 0;
    std::string name;
    std::string desc;
    std::string icon;
    int starMax = 0;
    std::vector<int> unlock;          ///< empty, or [treasure, level]: reaching the level unlocks that treasure
    std::vector<int> attribute;       ///< [attribute, base, increase]: base + level * increase
    std::vector<int> skill;           ///< one for each level
    std::vector<int> consumeReform1;  ///< [item, base, increase]: base + level * increase
    std::vector<int> grid1;  ///< [kind, value]: kind 2 moves (forward when the value is 1), 3 and 4 give a reward pack
    std::vector<int> grid2;
    std::vector<int> grid3;
    std::vector<int> grid4;
    std::vector<int> grid5;
    std::vector<int> grid6;
    std::vector<int> grid7;
    std::vector<int> grid8;
    std::vector<int> grid9;
    std::vector<int> grid10;
    std::vector<int> grid11;
    std::vector<int> grid12;
    std::vector<int> grid13;
    std::vector<int> grid14;
    std::vector<int> grid15;
    std::vector<int> grid16;

    static constexpr int gridCount = 16;
    /// Cell n of the board, counted from 0; empty outside the board.
    std::vector<int> grid(int n) const;

    BOOST_DESCRIBE_CLASS(GTreasureConfig, (),
                         (id, name, desc, icon, starMax, unlock, attribute, skill, consumeReform1, grid1, grid2, grid3,
                          grid4, grid5, grid6, grid7, grid8, grid9, grid10, grid11, grid12, grid13, grid14, grid15,
                          grid16),
                         (), ())
};

/// No rule reads it.
struct GTreasureTypeConfig : ConfigTable<GTreasureTypeConfig> {
    int id = 0;
    std::string nameTab;
    std::string nameTab1;
    BOOST_DESCRIBE_CLASS(GTreasureTypeConfig, (), (id, nameTab, nameTab1), (), ())
};

/// An artifact. Its quality stages are rows of GArtifactConfig.
struct GArtifactCommonConfig : ConfigTable<GArtifactCommonConfig> {
    int id = 0;  ///< the group
    std::string name;
    std::string desc;
    std::string icon;
    BOOST_DESCRIBE_CLASS(GArtifactCommonConfig, (), (id, name, desc, icon), (), ())
};

/// One quality stage of an artifact; a group's rows follow each other by ascending id.
struct GArtifactConfig : ConfigTable<GArtifactConfig> {
    int id = 0;
    int group = 0;
    int quality = 0;                           ///< GColorConfig id
    int qualityLv = 0;                         ///< shown as "+n" from 1 on
    std::vector<std::vector<int>> attribute2;  ///< [attribute, base, increase]: base + level * increase
    int skill = 0;
    int lvMax = 0;
    int consumeQualityId = 0;  ///< item consumed to leave the stage
    int consumeQualityNun = 0;
    BOOST_DESCRIBE_CLASS(GArtifactConfig, (),
                         (id, group, quality, qualityLv, attribute2, skill, lvMax, consumeQualityId, consumeQualityNun),
                         (), ())
};

/// The cost of an artifact level.
struct GArtifactConsumeConfig : ConfigTable<GArtifactConsumeConfig> {
    int id = 0;  ///< the level reached
    int consumeNun = 0;
    BOOST_DESCRIBE_CLASS(GArtifactConsumeConfig, (), (id, consumeNun), (), ())
};

}  // namespace Vorna
