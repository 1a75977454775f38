/*
 * Lists a group's goods, keeps their purchase counts, restocks them and sets the red dots. A
 * `shopItemInfo` reads its row from the table, while purchases, restocks and the free good live in
 * the saved group record. `_createGroup` makes that record on first use, and `isFree` and `buyMax`
 * go through it, so even a read may create it and draw a free good.
 */
#include "vorna-system/shop/ShopSystem.h"

#include "vorna-data/save/SavedRows.h"
#include "vorna-platform/engine/Random.h"
#include "vorna-system/time/TimeManageSystem.h"
#include "vorna-system/unlock/RedPositionSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {

namespace {

constexpr int groupWithFreeGood = 2;

auto& groups() { return GPlayer::data->shop->shopInfo; }

/// All goods of a group in the table's order, locked ones too.
std::vector<shopItemInfo> goodsOf(int group) {
    const auto row = GShopConfig::getG(group);
    std::vector<shopItemInfo> goods;
    // In this table `levelmax` holds the ids of the group's goods.
    for (int id : row->levelmax) goods.emplace_back(group, id);
    return goods;
}

void refreshGoodDot(const shopItemInfo& good) {
    redDot(RedDot::shop).setRedPositionNum(good.id(), good.isFree() && good.isCanBuy());
}

void refreshRestockDot(int group) {
    const bool isFree =
        ShopSystemUtils::_createGroup(group)->num < GFrequencyConfig::getG(AttemptRule::shopRestock(group))->freeNum;
    redDot(RedDot::shop)
        .setRedPositionNum("upspeed" + std::to_string(group), isFree && ShopSystemUtils::isCanUpDate(group));
}

}  // namespace

std::string shopItemInfo::icon() const { return UserSystemUtils::getResUrl("shop", _config->icon); }
// Strictly below: a good with `towerlayer` 5 opens at stage 6.
bool shopItemInfo::isUnlock() const { return _config->towerlayer < UserSystemUtils::stage(); }
bool shopItemInfo::isFree() const {
    return ShopSystemUtils::_createGroup(_group)->freeid == id() || _config->free == 1;
}
// The drawn free good is held to one purchase even where its row allows more.
int shopItemInfo::buyMax() const { return ShopSystemUtils::_createGroup(_group)->freeid == id() ? 1 : _config->next; }

int shopItemInfo::buyNum() const {
    const auto group = groups().get(_group);
    return group ? group->buyNum.get(id()) : 0;
}

void shopItemInfo::setBuyNum(int value) const {
    ensureRecord(groups(), _group)->buyNum.put(id(), value);
    refreshGoodDot(*this);
    refreshRestockDot(_group);
}

const RewardList& shopItemInfo::showRewards() const {
    return _showrewards ? *_showrewards : _showrewards.emplace(UserSystemUtils::getShowRewards(_config->reward));
}

const RewardList& shopItemInfo::rewards() const {
    // The draw is kept in the view, so repeated calls on it give the same rewards; a newly made
    // view of the good draws again.
    return _rewards ? *_rewards : _rewards.emplace(UserSystemUtils::getRewards(_config->reward));
}

void ShopSystem::onInitSystem() {
    IBSystem::onInitSystem();
    for (const auto& group : GShopConfig::getGDic()) {
        for (const shopItemInfo& good : goodsOf(group->id)) refreshGoodDot(good);
        refreshRestockDot(group->id);
    }
}

std::vector<shopItemInfo> ShopSystemUtils::getItemInfos(int group) {
    std::vector<shopItemInfo> listed;
    for (const shopItemInfo& good : goodsOf(group)) {
        // Free goods go in at the front one by one and so end up in reverse order: free goods 3
        // and 7 of the table come out as 7, 3. The others keep the table's order.
        if (good.isUnlock()) listed.insert(good.isFree() ? listed.begin() : listed.end(), good);
    }
    return listed;
}

int ShopSystemUtils::getGroupRefreshNum(int group) {
    const auto saved = _createGroup(group);
    if (TimeManageSystemUtils::beginsNewDay(TimerKey::shopRestocks(group))) saved->num = 0;
    return saved->num;
}

bool ShopSystemUtils::isCanUpDate(int group) {
    return std::ranges::any_of(goodsOf(group), [](const shopItemInfo& good) { return good.buyNum() >= good.buyMax(); });
}

void ShopSystemUtils::updateShop(int group) {
    SavedRows::raise(_createGroup(group)->num);
    for (const shopItemInfo& good : goodsOf(group)) good.setBuyNum(0);
    _randomFree(group);
    // The new free good changes which limits apply, so the restock dot is worked out again after
    // the draw.
    refreshRestockDot(group);
}

Ref<SDShopGroupData> ShopSystemUtils::_createGroup(int group) {
    if (!groups().contains(group)) {
        ensureRecord(groups(), group);
        _randomFree(group);
    }
    return groups().get(group);
}

void ShopSystemUtils::_randomFree(int group) {
    // The record must exist before the loop below: that loop refreshes dots through `isFree`,
    // which asks `_createGroup`, and without a record this would lead back here.
    const auto saved = ensureRecord(groups(), group);
    saved->freeid = 0;
    if (group != groupWithFreeGood) return;

    std::vector<int> unlocked;
    for (const shopItemInfo& good : goodsOf(group)) {
        if (good.isUnlock()) unlocked.push_back(good.id());
        // With the free id at 0, this puts out the dot left by the last drawn good; the new one is
        // lit at the end.
        refreshGoodDot(good);
    }
    if (unlocked.empty()) return;
    saved->freeid = unlocked.at(platform::Random::range(0, static_cast<int>(unlocked.size())));
    redDot(RedDot::shop).setRedPositionNum(saved->freeid, 1);
}

}  // namespace Vorna
