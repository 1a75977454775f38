#pragma once

#include "vorna-data/config/LeisureTables.h"
#include "vorna-system/common/GameSystem.h"
#include "vorna-system/reward/RewardInfo.h"

#include <array>

namespace Vorna {

/// The pet. Food raises its level; at the last level of a stage it waits for a stage-up, which is a roll of chance.
/// Callers test the bag's counts and the wait after a failure.
class PetSystem final : public GameSystem<PetSystem, SDPetData> {
public:
    /// One tier of a lucky feed.
    struct CriticalTier {
        float chance = 0;
        float multiplier = 1;
    };

    static constexpr std::array lvupitems{ItemId::petFood};
    static constexpr std::array stageupitems{1301, 1302, 1303, 1304};

    PetSystem();

    /// From 1.
    int stage() const;
    Row<GPet1Config> stageConfig() const { return GPet1Config::getG(stage()); }
    /// The level that the rules read: the saved one, held at the last level that the tables have, which they may have
    /// lowered since the pet reached it.
    int level() const;
    /// The row of its level.
    Row<GPet2Config> config() const { return GPet2Config::getG(level()); }
    /// The experience at which its level began.
    int expStart() const;
    /// False while it waits for a stage-up.
    bool isLevelUp() const;
    bool haveNextStage() const { return stage() < GPet1Config::getGDic().size(); }

    /// Feeds one item. Gives the experience gained, and in `isBaoji` the lucky tier from 1, or 0.
    int useItem(int id, int& isBaoji);
    /// One level up from the level that the rules read.
    void lvup();

    /// How many slots hold an item.
    int getItemNumUsed(int itemid) const;
    /// Slotted items stay in the bag, so they may have been sold since.
    void emptyUncoveredSlots();
    /// Whether the wait after a failed stage-up is over.
    bool stageUPTimeAble() const;
    /// The chance of a stage-up with the slotted items; may pass 1.
    float stageUPJilv() const;
    /// Uses up the slotted items and rolls.
    bool stageUP();

    /// What the pet gives of an `Attribute` at a level; 0 where the level does not list it.
    int getAttValue(int type, int lv) const;
    /// What the pet adds to an `Attribute` of the role.
    int getUserAttValue(int type) const;
    /// The skills of the stages reached.
    std::vector<int> getSkills() const;

    void onRegist() override;
    void onInitSystem() override;
    void onUpdate(int dt) override;

    std::array<int, 4> itemsid{};  ///< the items chosen for the next stage-up; 0 is an empty slot
    std::vector<CriticalTier> consts;
    const int constTimePlus;  ///< the seconds that a video takes off the wait

private:
    /// The last level of its stage that the tables have.
    int lastLevelOfStage() const;
    void bindEvents(EventBinder& events) override;
    void handleSetBagItemNum(EventSetBagItemNumData& event);
    void refreshPetDot();
    int rollCriticalTier() const;
};

/// A view of one pet of the park: each stage reached adds one, and each makes a box on a countdown.
class PetInof {
public:
    explicit PetInof(int id = 0) : _id(id) {}

    int id() const { return _id; }
    Row<GPet1Config> config() const { return GPet1Config::getG(_id); }
    bool isUnlock() const { return PetSystem::instance->stage() >= _id; }

    /// The present box; asking makes the first, which is ready at once.
    int getParkBoxId() const;
    /// Draws the next box and starts its countdown.
    int createNewBox() const;
    /// The icon's address.
    std::string getBoxIcon() const;
    /// A fresh draw of what the box holds.
    RewardList parkReward() const;
    /// The box's countdown; empty before the first box.
    Ref<SDTimeItemData> getDownTime() const;
    /// Whether the box is ready.
    bool isCanBox() const;
    /// Brings the box nearer by one speed-up.
    void upSpeedDownTime() const;

private:
    /// A box id drawn by the weights of the pet's stage.
    int drawBox() const;
    int _id;
};

struct PetSystemUtils {
    static PetInof getPet(int id) { return PetInof(id); }
    /// The speed-ups used today.
    static int getRarkRefreshNum();
    /// Whether some pet's box is not ready.
    static bool isCanUpSpeed();
    /// Counts a speed-up and applies it to every pet.
    static void boxUpSpeed();
    /// A draw of all present boxes together.
    static RewardList getParkReward();
    static bool isParkReward();
};

}  // namespace Vorna
