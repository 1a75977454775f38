/*
 * Works out the player's attributes, combat power, rewards and skill texts. The power is kept
 * between calls: `initCapacity` sums the attributes of the role into it, and `getCapacity` only
 * scales what is kept, so a change in strength shows once `EventSetCapacityData` is dispatched.
 * Rewards start as table rows, become a `RewardList`, and reach the player only through
 * `receiveReward`. The stage is derived from the tower's saved index and copied into this system's
 * save when it is announced.
 */
#include "vorna-system/user/UserSystem.h"

#include "vorna-data/config/BattleTables.h"
#include "vorna-data/config/ItemTables.h"
#include "vorna-data/config/TowerTables.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/RandomWeightTool.h"
#include "vorna-platform/engine/Preferences.h"
#include "vorna-system/artifact/ShenqiSystem.h"
#include "vorna-system/common/Constants.h"
#include "vorna-system/equip/EquipSystem.h"
#include "vorna-system/house/HouseSystem.h"
#include "vorna-system/kungfu/MartialSystem.h"
#include "vorna-system/love/LoveSystem.h"
#include "vorna-system/offline/OfflineSystem.h"
#include "vorna-system/pet/PetSystem.h"
#include "vorna-system/time/TimeManageSystem.h"
#include "vorna-system/treasure/TreasureSystem.h"

#include <fmt/format.h>

#include <array>

namespace Vorna {

namespace {

constexpr int wholePack = 1;
constexpr int drawnPack = 2;
// One weight per attribute, in attribute order: index 0 belongs to type 1. The order must match
// that of `getRoleAttrs`.
constexpr std::array<float, Attribute::count> powerWeights{0.12f, 0.75f, 1, 1.25f, 0.8f, 1, 1.6f, 1, 1};

// The role's power before any restraint. It is 0 until `initCapacity` first runs, and
// `getCapacity` gives 1 until then.
int capacity = 0;

float restraintFactor(int kezhiCount) {
    // Each countering kungfu adds the same gain, without compounding: at a gain of 0.1, three of
    // them give 1.3.
    return kezhiCount == 0 ? 1 : 1 + Constants::restraintGains() * static_cast<float>(kezhiCount);
}

int kungfuShare(int type) {
    const int plain = MartialSystemUtils::getAttr(type);
    // A share of 0 or less is passed on as it is, so the bonus cannot enlarge a negative one.
    if (plain <= 0) return plain;
    // The house rate is in percent and the other bonus is a fraction, hence the division of the
    // first alone. A plain 200 with a rate of 25 and a fraction of 0.25 gets a bonus of 0.5, so
    // 100 is added and the share is 300.
    const float bonus =
        static_cast<float>(HouseSystemUtils::getAttrRate(type)) / 100 + MartialSystem::instance->getJieJiacheng();
    return wrapAdd(plain, toInt(bonus * static_cast<float>(plain)));
}

RewardList toRewards(const std::vector<std::vector<int>>& rows) { return {rows.begin(), rows.end()}; }

RewardList drawRewards(const GRewardConfig& pack) {
    std::vector<RandomWeightTool::Choice> weights;
    // The fourth column is the row's weight, so a drawn pack needs at least four columns in each
    // row. The size before the push is the row's own position, which the draw hands back.
    for (const auto& row : pack.pack) weights.push_back({row.at(3), static_cast<int>(weights.size())});
    IntList drawn;
    RandomWeightTool(weights).randomListNotRepeat(drawn, pack.num);
    if (!drawn.isEmpty()) Ctrl::log("权重随机", drawn.get(0));

    RewardList rewards;
    for (int position : drawn) rewards.emplace_back(pack.pack.at(position));
    return rewards;
}

/// How a skill's effect is worded: what follows its name, if it has one, and what leads each kind of value.
struct EffectWording {
    // Without a value the effect's name is left out too, which makes the shortest text, such as
    // "5%2".
    std::optional<std::string_view> afterName;
    std::array<std::string_view, 3> leads;  // chance, rounds, amount
};

std::string effectText(int id, const EffectWording& wording) {
    const auto skill = GSkillConfig::getG(id);
    if (!skill) return "null";
    std::string text;
    if (wording.afterName) text = GEffectConfig::getG(skill->effectType)->name + std::string(*wording.afterName);
    for (size_t i = 0; i < skill->effectNum.size(); ++i) {
        const float value = skill->effectNum.at(i);
        // A skipped value keeps its index, so later ones keep their own lead: 0.05, 0 and 3 are
        // worded as a chance and an amount, with no rounds.
        if (value <= 0) continue;
        // Values after the third are led like the third, as an amount.
        text += wording.leads.at(std::min(i, wording.leads.size() - 1));
        // The first value is a fraction shown in percent: 0.05 becomes "5%". Seven significant
        // digits hide the rounding noise of a float and drop trailing zeros.
        text += i == 0 ? fmt::format("{:.7g}%", value * 100) : fmt::format("{:.7g}", value);
    }
    return text;
}

}  // namespace

void UserSystem::onRegist() {
    IBSystem::onRegist();
    UserSystemUtils::receiveReward(UserSystemUtils::getRewards(Constants::initialReward()));
}

void UserSystem::onStartUpdate() {
    IBSystem::onStartUpdate();
    UserSystemUtils::initCapacity();
}

void UserSystem::bindEvents(EventBinder& events) {
    events.on(this, &UserSystem::handleSetStage);
    events.on(this, &UserSystem::handleSetCapacity);
}

void UserSystem::handleSetStage(EventSetStageData& event) { saveData->stage = event.stage; }

void UserSystem::handleSetCapacity(EventSetCapacityData& event) {
    // The event is dispatched after the strength has changed, so the kept power is the last trace
    // of the old one. It must be read before `initCapacity` overwrites it.
    event.oldCapacity = UserSystemUtils::getCapacity();
    UserSystemUtils::initCapacity();
    event.newCapacity = UserSystemUtils::getCapacity();
}

int UserSystemUtils::stage() { return GPlayer::data->tabattle->index + 1; }

void UserSystemUtils::setStage() {
    announce<EventSetStageData>([](auto& event) { event.stage = stage(); });
}

std::string UserSystemUtils::getStageName(int stage) { return GTowerReputationConfig::getG(stage)->name; }

namespace {

/// The floor whose row names the present stage, held at the last that the tables have.
Row<GTowerReputationConfig> stageFloor() {
    // The row count serves as the last floor's id, which relies on ids running from 1 without
    // gaps. With 100 rows and all floors won, the stage is 101 and row 100 is used.
    return GTowerReputationConfig::getG(
        std::min(UserSystemUtils::stage(), static_cast<int>(GTowerReputationConfig::getGDic().size())));
}

}  // namespace

std::string UserSystemUtils::stageName() { return stageFloor()->name; }

Row<GLeadConfig> UserSystemUtils::rank() { return GLeadConfig::getG(stageFloor()->type); }

int UserSystemUtils::getRoleAttr(int type) {
    int total = GAttrTypeConfig::getG(type)->AttrInitial;
    for (int share :
         {kungfuShare(type), PetSystem::instance->getUserAttValue(type), ShenqiSystem::instance->getUserAttValue(type),
          EquipSystemUtils::getAttr(type), TreasureSystemUtils::getAttr(type), LoveSystemUtils::getAttr(type)}) {
        total = wrapAdd(total, share);
    }
    return total;
}

std::vector<int> UserSystemUtils::getRoleAttrs() {
    std::vector<int> values;
    for (int type = 1; type <= Attribute::count; ++type) values.push_back(getRoleAttr(type));
    return values;
}

std::string UserSystemUtils::getRoleAttrName(int type) { return GAttrTypeConfig::getG(type)->describe; }

void UserSystemUtils::initCapacity() { capacity = makeCapacity(getRoleAttrs()); }

// The event is sent blank. `handleSetCapacity` recalculates the power and fills in both values.
void UserSystemUtils::announceCapacity() { announce<EventSetCapacityData>(); }

int UserSystemUtils::getCapacity(int kezhiCount) {
    return std::max(1, toInt(static_cast<float>(capacity) * restraintFactor(kezhiCount)));
}

int UserSystemUtils::makeCapacity(const std::vector<int>& values, int kezhiCount) {
    float power = 0;
    // Needs at least nine values, or `at` throws; further ones are ignored. With 1000, 100 and 40
    // in the first three places and 0 elsewhere, the power is 120 + 75 + 40 = 235.
    for (size_t i = 0; i < powerWeights.size(); ++i) power += powerWeights.at(i) * static_cast<float>(values.at(i));
    return toInt(power * restraintFactor(kezhiCount));
}

int UserSystemUtils::makeCapacity(int hp, int ap, int def, int dodge, int hit, int frenzy, int defrenzy, int blocking,
                                  int deblocking, int kezhiCount) {
    return makeCapacity({hp, ap, def, dodge, hit, frenzy, defrenzy, blocking, deblocking}, kezhiCount);
}

RewardList UserSystemUtils::getRewards(int id) {
    const auto pack = GRewardConfig::getG(id);
    // One type of pack gives all its rows, the other a weighted draw from them. A pack of another
    // type gives nothing, like an unknown id.
    if (pack && pack->type == wholePack) return toRewards(pack->pack);
    if (pack && pack->type == drawnPack) return drawRewards(*pack);
    return {};
}

RewardList UserSystemUtils::getShowRewards(int id) {
    const auto pack = GRewardConfig::getG(id);
    return pack ? toRewards(pack->packShow) : RewardList();
}

RewardList UserSystemUtils::getRewardsTotal(const std::vector<int>& ids) {
    RewardList total;
    for (int id : ids) {
        // An id listed twice is worked out twice, so a pack that draws may give different rewards
        // each time.
        for (const RewardInfo& reward : getRewards(id)) mergeReward(total, reward);
    }
    return total;
}

void UserSystemUtils::receiveReward(const RewardList& rewards) {
    for (const RewardInfo& reward : rewards) reward.receive();
}

int UserSystemUtils::getCurrencyBoxNum(int boxid) {
    auto& claims = GPlayer::data->user->currencyBoxNums;
    // The daily reset happens on reading and clears the claims of all boxes together. Read the
    // count before raising it, or a value based on yesterday's claims may be stored.
    if (TimeManageSystemUtils::beginsNewDay(TimerKey::currencyBoxes)) claims.clear();
    return claims.get(boxid);
}

void UserSystemUtils::setCurrencyBoxNum(int boxid, int num) { GPlayer::data->user->currencyBoxNums.put(boxid, num); }

BigInteger UserSystemUtils::getCurrencyBoxGold(int boxid) {
    const auto box = GCurrencyBoxConfig::getG(boxid);
    // Each claim today raises the amount asked for: with a `videogold` of 30, a `time` of 60 and
    // two claims, it is 2 * 30 + 60 = 120.
    return OfflineSystemUtils::getAward(static_cast<double>(getCurrencyBoxNum(boxid)) * box->videogold + box->time,
                                        false);
}

std::string UserSystemUtils::getAddEffectTextSimple(int id) {
    return effectText(id, {"", {"概率+", "回合+", "数值+"}});
}

std::string UserSystemUtils::getAddEffectTextSimple1(int id) {
    return effectText(id, {"", {"概率:", "回合:", "数值:"}});
}

std::string UserSystemUtils::getAddEffectTextSimple2(int id) { return effectText(id, {}); }

std::string UserSystemUtils::getAddEffectText(int id) {
    return effectText(id, {"效果", {"触发几率增加", "持续回合增加", "数值增加"}});
}

std::string UserSystemUtils::getResUrl(std::string_view pkname, std::string_view imgname) {
    return fmt::format("ui://{}/{}", pkname, imgname);
}

bool UserSystemUtils::isUnLockGame() {
    const auto constant = GConstantConfig::getG("unlockgame");
    // The table turns the switch on with "0", not with 1. Without that constant the stored
    // preference alone decides, where a number other than 0 means on.
    return (constant && constant->value == "0") || platform::Preferences::getInt("unlockgame__") != 0;
}

}  // namespace Vorna
