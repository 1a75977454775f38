/*
 * Runs the pet's growth and the boxes of the park. One saved level drives both: `stage` is derived
 * from it, and the stage decides which park pets exist. `useItem` adds experience and raises
 * levels up to the last level of the stage, where `stageUP` has to succeed before feeding raises
 * levels again. A `PetInof` holds just an id; its box and countdown live in the save and the
 * timers, and asking for a box may create one.
 */
#include "vorna-system/pet/PetSystem.h"

#include "vorna-data/config/DailyTables.h"
#include "vorna-data/config/ItemTables.h"
#include "vorna-data/save/SavedRows.h"
#include "vorna-framework/engine/core/RandomWeightTool.h"
#include "vorna-framework/engine/core/StringUtils.h"
#include "vorna-platform/engine/Random.h"
#include "vorna-system/bag/BagSystem.h"
#include "vorna-system/common/Constants.h"
#include "vorna-system/common/SystemUtils.h"
#include "vorna-system/quest/QuestSystem.h"
#include "vorna-system/time/TimeManageSystem.h"
#include "vorna-system/unlock/RedPositionSystem.h"
#include "vorna-system/user/UserSystem.h"

#include <algorithm>
#include <charconv>

namespace Vorna {

namespace {

using Timers = TimeManageSystemUtils;

constexpr float chancePerFailure = 0.05f;
constexpr double failureWaitMillis = 6 * TimeUtils::hourTime;

// The text is trimmed first because `from_chars` does not skip leading spaces. The whole of it
// must be a number: " 0.5 " gives 0.5, while "0.5x" and an empty text throw.
float parseFloat(std::string_view padded) {
    const std::string text = StringUtils::trim(padded);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) throw std::invalid_argument("not a number: " + text);
    return value;
}

std::vector<PetInof> unlockedPets() {
    const int stage = PetSystem::instance->stage();
    std::vector<PetInof> pets;
    for (const auto& row : GPet1Config::getGDic()) {
        if (row->id <= stage) pets.emplace_back(row->id);
    }
    return pets;
}

Ref<SDTimeItemData> parkRewardCountdown() {
    return Timers::getShowFixedTime(TimerKey::parkReward, {Timers::daySeconds});
}

}  // namespace

PetSystem::PetSystem() : constTimePlus(Constants::petVideoSeconds()) {}

void PetSystem::onRegist() {
    IBSystem::onRegist();
    Timers::setShowTimeStr(parkRewardCountdown(), Timers::daySeconds, true);
}

void PetSystem::onInitSystem() {
    IBSystem::onInitSystem();
    // A tier is a chance and a multiplier: "0.1,2;0.05,5" gives tier 1 with chance 0.1 and tier 2
    // with chance 0.05. An empty piece, as after a trailing semicolon, is passed over.
    for (const std::string& tier : StringUtils::split(Constants::petCriticalTiers(), ';')) {
        if (tier.empty()) continue;
        const auto numbers = StringUtils::split(tier, ',');
        consts.push_back({parseFloat(numbers.at(0)), parseFloat(numbers.at(1))});
    }
    refreshPetDot();
}

void PetSystem::onUpdate(int /*dt*/) {
    redPosition& dot = redDot(RedDot::petPark);
    const int reached = stage();
    bool isWaiting = false;
    for (const auto& row : GPet1Config::getGDic()) {
        const bool isUnlocked = row->id <= reached;
        const bool isReady = isUnlocked && PetInof(row->id).isCanBox();
        isWaiting = isWaiting || (isUnlocked && !isReady);
        dot.setRedPositionNum(row->id, isReady);
    }
    const bool isFree = saveData->parknum < GFrequencyConfig::getG(AttemptRule::petPark)->freeNum;
    dot.setRedPositionNum("upspeed", isWaiting && isFree);
}

void PetSystem::bindEvents(EventBinder& events) { events.on(this, &PetSystem::handleSetBagItemNum); }

void PetSystem::handleSetBagItemNum(EventSetBagItemNumData& event) {
    if (event.id == ItemId::petFood) refreshPetDot();
}

void PetSystem::refreshPetDot() {
    const bool canGrow = isLevelUp() ? BagSystemUtils::getItem(ItemId::petFood).num() > 0 : haveNextStage();
    redDot(RedDot::pet).setRedPositionNum(1, canGrow);
}

// Counts up from 1 past each stage whose last level lies below the saved level. With last levels
// 10 and 20, level 10 is still stage 1 and level 11 is stage 2. The count stops at the number of
// rows, so the row ids must run from 1 without gaps.
int PetSystem::stage() const {
    int stage = 1;
    while (stage < GPet1Config::getGDic().size() && GPet1Config::getG(stage)->levelmax < saveData->level) ++stage;
    return stage;
}

int PetSystem::level() const { return std::clamp(saveData->level, 1, SavedRows::highest(&GPet2Config::lv)); }

void PetSystem::lvup() { saveData->level = SavedRows::raised(level()); }

// Experience is a running total that a level-up does not reset, so a level begins where the row
// before it ends: with `exp1` of 100 and 250 in the first two rows, level 2 runs from 100 to 250.
int PetSystem::expStart() const { return level() <= 1 ? 0 : GPet2Config::getG(level() - 1)->exp1; }

int PetSystem::lastLevelOfStage() const {
    return std::min(stageConfig()->levelmax, SavedRows::highest(&GPet2Config::lv));
}

// At the last level of a stage the pet can still be fed until that level's experience is full;
// only then is the stage-up due.
bool PetSystem::isLevelUp() const { return level() != lastLevelOfStage() || saveData->exp < config()->exp1; }

int PetSystem::rollCriticalTier() const {
    for (int tier = 1; tier <= std::ssize(consts); ++tier) {
        if (platform::Random::value() < consts.at(tier - 1).chance) return tier;
    }
    return 0;
}

int PetSystem::useItem(int id, int& isBaoji) {
    isBaoji = rollCriticalTier();
    const int gain = toInt((isBaoji > 0 ? consts.at(isBaoji - 1).multiplier : 1) * GItemEffectConfig::getG(id)->num);
    BagSystemUtils::removeItem(id, 1);
    // The whole fed stays the highest that it can be, rather than wrap round below zero.
    SavedRows::raise(saveData->exp, gain);
    // One feed may raise several levels, so the row is read anew on each turn. At the last level
    // of the stage the loop stops and the surplus experience stays saved for feeds after the
    // stage-up.
    while (saveData->exp >= config()->exp1 && level() < lastLevelOfStage()) {
        lvup();
        QuestSystem::onQuestEvent(QuestEvent::petLevel);
    }
    return gain;
}

int PetSystem::getItemNumUsed(int itemid) const { return static_cast<int>(std::ranges::count(itemsid, itemid)); }

void PetSystem::emptyUncoveredSlots() {
    // Counts anew after each emptied slot, so only the excess goes: with one item in three slots
    // and two of it in the bag, the last slot is emptied and the other two stay.
    for (auto slot = itemsid.rbegin(); slot != itemsid.rend(); ++slot) {
        if (*slot > 0 && getItemNumUsed(*slot) > BagSystemUtils::getItem(*slot).num()) *slot = 0;
    }
}

bool PetSystem::stageUPTimeAble() const { return SystemUtils::getNowTime() > saveData->timeJinjieAble; }

float PetSystem::stageUPJilv() const {
    float chance = stageConfig()->goldUnlock + chancePerFailure * static_cast<float>(saveData->upStageCount);
    for (int item : itemsid) {
        if (item > 0) chance += GItemEffectConfig::getG(item)->num;
    }
    return chance;
}

bool PetSystem::stageUP() {
    emptyUncoveredSlots();
    // The chance has to be taken before the slots are emptied below, since it reads them. The
    // items are spent whether the roll succeeds or fails.
    const float chance = stageUPJilv();
    for (int& slot : itemsid) {
        if (slot > 0) BagSystemUtils::removeItem(std::exchange(slot, 0), 1);
    }
    if (platform::Random::value() >= chance) {
        saveData->timeJinjieAble = SystemUtils::getNowTime() + failureWaitMillis;
        SavedRows::raise(saveData->upStageCount);
        saveData->isLastJinjieSuccess = false;
        return false;
    }
    // Going one level past the stage's last is what moves `stage` on; no stage number is set here.
    lvup();
    UserSystemUtils::announceCapacity();
    saveData->upStageCount = 0;
    saveData->isLastJinjieSuccess = true;
    announce<EventPetStageupData>();
    QuestSystem::onQuestEvent(QuestEvent::petStage);
    return true;
}

int PetSystem::getAttValue(int type, int lv) const {
    for (const auto& attribute : GPet2Config::getG(lv)->initialAttribute) {
        if (attribute.at(0) == type) return attribute.at(1);
    }
    return 0;
}

int PetSystem::getUserAttValue(int type) const { return getAttValue(type, level()); }

std::vector<int> PetSystem::getSkills() const {
    std::vector<int> skills;
    for (int id = 1, reached = stage(); id <= reached; ++id) skills.push_back(GPet1Config::getG(id)->initialSkill);
    return skills;
}

int PetInof::getParkBoxId() const {
    const auto saved = GPlayer::data->pet->pets.get(_id);
    if (saved && saved->rewardboxid > 0 && GBoxPetConfig::getG(saved->rewardboxid)) return saved->rewardboxid;
    // A box that the tables lost since it was drawn is drawn anew on the countdown that it was on.
    if (saved && saved->rewardboxid > 0 && Timers::getShowLaterTime(TimerKey::parkBox(_id), -1)) {
        return saved->rewardboxid = drawBox();
    }
    return createNewBox();
}

int PetInof::drawBox() const {
    std::vector<RandomWeightTool::Choice> boxes;
    // The box id is the weight's place in the list, from 1: weights 70 and 30 give box 1 in 70 of
    // 100 draws and box 2 in the rest.
    for (int weight : config()->reward) boxes.push_back({weight, static_cast<int>(boxes.size()) + 1});
    return RandomWeightTool(boxes).random();
}

int PetInof::createNewBox() const {
    const auto box = GBoxPetConfig::getG(drawBox());

    const std::string key = TimerKey::parkBox(_id);
    Timers::removeTime(key);
    const auto countdown = Timers::getShowLaterTime(key, box->time);
    auto& pets = GPlayer::data->pet->pets;
    // Must run before `ensureRecord` adds the record, because a missing record marks a first box,
    // whose whole time is taken off at once. The wide type keeps seconds times 1000 from
    // overflowing an int.
    if (!pets.contains(_id)) Timers::setShowTimeStr(countdown, int64_t{box->time} * 1000, true);
    return ensureRecord(pets, _id)->rewardboxid = box->id;
}

std::string PetInof::getBoxIcon() const {
    return UserSystemUtils::getResUrl("petPark", GBoxPetConfig::getG(getParkBoxId())->icon);
}

RewardList PetInof::parkReward() const {
    return UserSystemUtils::getRewards(GBoxPetConfig::getG(getParkBoxId())->rewardBox);
}

Ref<SDTimeItemData> PetInof::getDownTime() const { return Timers::getShowLaterTime(TimerKey::parkBox(_id), -1); }

bool PetInof::isCanBox() const {
    const auto countdown = getDownTime();
    // Without a countdown the box is not ready, so an unlocked pet counts as waiting until its
    // first box is asked for.
    return countdown && countdown->downTime < 1;
}

void PetInof::upSpeedDownTime() const {
    Timers::setShowTimeStr(TimerKey::parkBox(_id), int64_t{Constants::parkSpeedUpSeconds()} * 1000, true);
}

int PetSystemUtils::getRarkRefreshNum() {
    if (Timers::beginsNewDay(TimerKey::parkSpeedUps)) GPlayer::data->pet->parknum = 0;
    return GPlayer::data->pet->parknum;
}

bool PetSystemUtils::isCanUpSpeed() { return !std::ranges::all_of(unlockedPets(), &PetInof::isCanBox); }

void PetSystemUtils::boxUpSpeed() {
    SavedRows::raise(GPlayer::data->pet->parknum);
    for (const PetInof& pet : unlockedPets()) pet.upSpeedDownTime();
}

RewardList PetSystemUtils::getParkReward() {
    RewardList total;
    for (const PetInof& pet : unlockedPets()) {
        for (const RewardInfo& reward : pet.parkReward()) mergeReward(total, reward);
    }
    return total;
}

bool PetSystemUtils::isParkReward() { return parkRewardCountdown()->downTime < 1; }

}  // namespace Vorna
