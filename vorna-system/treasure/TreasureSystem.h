#pragma once

#include "vorna-data/config/TreasureTables.h"
#include "vorna-system/common/GameSystem.h"

namespace Vorna {

/// A view of one treasure, owned or not; it reads and writes the save live.
class TreasureInfo {
public:
    explicit TreasureInfo(int id) : config(GTreasureConfig::getG(id)) {}

    int id() const { return config->id; }
    const std::string& name() const { return config->name; }
    const std::string& desc() const { return config->desc; }
    /// The icon's address.
    std::string icon() const;

    /// 0 when not owned.
    int level() const;
    /// Stores an owned treasure's level, and obtains the next of the chain when that is high enough.
    void setLevel(int value) const;
    int levelmax() const { return config->starMax; }
    bool isUnlock() const { return level() > 0; }
    void setIsUnlock(bool value) const { setLevel(value ? 1 : 0); }

    /// The skill that it lends in fights, at every level.
    int skill() const { return config->skill.at(0); }
    /// The skill shown for a level, from 1.
    int getSkillId(int level) const { return config->skill.at(level - 1); }
    int skillId() const { return getSkillId(level()); }
    int getAttrType() const { return config->attribute.at(0); }
    int getAttr(int level) const { return config->attribute.at(1) + level * config->attribute.at(2); }
    int getAttr() const { return getAttr(level()); }

    /// The item that levels it.
    int itemid() const { return config->consumeReform1.at(0); }
    /// How many the next level takes.
    int itemMax() const { return config->consumeReform1.at(1) + level() * config->consumeReform1.at(2); }
    /// How many the bag holds.
    int itemNum() const;
    bool isCanUpLevel() const { return level() < levelmax() && itemNum() >= itemMax(); }

    /// The treasure whose level obtains this one; 0 for none.
    int unlockID() const;
    /// That level; 0 for none.
    int unlockLevel() const;

    Row<GTreasureConfig> config;
};

/// Keeps the treasures' chain, sums and red dots current.
class TreasureSystem final : public GameSystem<TreasureSystem, SDTreasureData> {
public:
    static constexpr int firstTreasure = 1001;  ///< every player owns it

    TreasureSystem();
    void onInitSystem() override;

private:
    void bindEvents(EventBinder& events) override;
    template <class Event>
    void handleChange(Event& event);
    void refreshDots();
};

struct TreasureSystemUtils {
    static TreasureInfo getTreasure(int id) { return TreasureInfo(id); }
    /// Every treasure of the table, ascending.
    static std::vector<int> getTreasureIds() { return GTreasureConfig::getGDic().getSortedMapKeys(); }
    /// The treasure obtained last; it lays out the board walk.
    static int curTreasureId() { return GPlayer::data->treasure->curtreasureid; }
    /// Obtains a treasure at level 1 unless it is owned.
    static void addTreasure(int id);
    /// Takes a treasure away, without an event.
    static void removeTreasure(int id);

    /// An `Attribute`, summed over the owned treasures; 0 while the feature is locked.
    static int getAttr(int type);
    /// Their skills; none while the feature is locked.
    static std::vector<int> getSkills();

    static void _initAttr();
    /// Indexes the chain and makes the owned treasures agree with it.
    static void _initUnlock();
    static void _initSkill();
};

}  // namespace Vorna
