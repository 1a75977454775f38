#pragma once

#include "vorna-data/config/LeisureTables.h"
#include "vorna-system/common/GameSystem.h"

namespace Vorna {

/// A view of one girl; it reads and writes the save live. Affection raises her love stage, each stage brings keys,
/// each key opens a fragment, and the last fragment marries her.
class girlInfo {
public:
    // What `state` gives.
    static constexpr int locked = 0;
    static constexpr int courted = 1;
    static constexpr int married = 2;
    static constexpr int debrisMax = 12;

    explicit girlInfo(int id) : config(GLoveConfig::getG(id)) {}

    int id() const { return config->id; }
    const std::string& name() const { return config->name; }
    const std::string& model() const { return config->model; }
    /// The icon's address.
    std::string icon() const;
    /// The skill that she lends once married.
    int skill() const { return config->initialSkill; }
    /// The stage at which she appears.
    int needReputation() const;

    int state() const;
    bool isUnlock() const { return state() != locked; }
    bool isMarry() const { return state() == married; }

    /// All her affection so far.
    int exp() const;
    /// Stores it, and raises her by at most one stage. Nothing while she is locked.
    void setExp(int value) const;
    /// The affection at which her stage ends.
    int expMax() const { return GLoveStageConfig::getG(stage())->exp; }
    /// From 1: the saved one, held at the last that the tables have, which they may have lowered since she reached it.
    int stage() const;
    std::string stageName() const;
    bool isStageMax() const { return stage() >= GLoveStageConfig::getGDic().size(); }
    int canMarryStage() const { return config->marry; }
    std::string canMarryStageName() const;
    bool isCanMarry() const { return stage() >= canMarryStage(); }

    int keyNum() const;
    /// The fragments open.
    int debrisNum() const;
    /// `index` runs from 0.
    bool isOpenDebris(int index) const;
    /// Spends a key unless the fragment is open; the caller tests that one is left.
    void openDebris(int index) const;

    int attrType() const { return config->initialAttribute.at(0); }
    /// What each fragment adds.
    int addAttr() const { return config->initialAttribute.at(2); }
    /// What her marriage adds, at any stage.
    int getAttr(int /*stage*/ = 0) const { return isMarry() ? config->initialAttribute.at(1) : 0; }
    int getAttr1(int count) const { return count * addAttr(); }
    /// All that she adds now.
    int attr() const { return getAttr() + getAttr1(debrisNum()); }

    Row<GLoveConfig> config;

private:
    Ref<LoveData> entry() const { return GPlayer::data->love->girls.get(id()); }
};

/// Unlocks girls as the stage rises, and follows their events with red dots, quests and analytics.
class LoveSystem final : public GameSystem<LoveSystem, SDLoveData> {
public:
    void onInitSystem() override;

private:
    void bindEvents(EventBinder& events) override;
    void unlockGirls();
    void handleSetGirlExp(EventSetGirlExpData& event);
    void handleSetGirlKeynum(EventSetGirlKeynumData& event);
    void handleSetGirlStage(EventSetGirlStageData& event);
    void handleMarryGirl(EventMarryGirlData& event);
    void handleUnLockGirl(EventUnLockGirlData& event);
    void handleSetItemNum(EventSetBagItemNumData& event);
    void refreshDots();
};

struct LoveSystemUtils {
    static girlInfo getGirlInfo(int id) { return girlInfo(id); }
    /// The girls in a state, ascending.
    static std::vector<int> getGirlIds(int state);
    static int getItemNum(int itemid);
    /// The affection that an item gives; 0 unless it is a gift.
    static int getItemExp(int itemid);
    /// The stage that so much affection amounts to.
    static int getStage(int exp);
    static std::string getStageName(int stage) { return GLoveStageConfig::getG(stage)->nameLove; }
    /// The icon's address.
    static std::string getStageIcon(int stage);

    /// An `Attribute`, summed over the unlocked girls.
    static int getAttr(int attrtype);
    /// The skills of the married girls.
    static std::vector<int> getSkills();

    static void _initAttr();
    static void _initSkill();
};

}  // namespace Vorna
