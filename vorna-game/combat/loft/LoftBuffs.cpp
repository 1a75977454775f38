/*
 * Deals loft buffs as cards, hands over the chosen ones and lists those already taken. refresh
 * draws cards by weight and keeps the filled ones in hand. A tap on one card and the video for the
 * whole hand both build their action with taking, which adds the buffs before the cards fly off to
 * the floors screen and the window closes.
 */
#include "vorna-game/combat/loft/LoftBuffs.h"

#include "vorna-game/app/Screen.h"
#include "vorna-game/combat/loft/UILouLogic.h"
#include "vorna-platform/engine/Random.h"
#include "vorna-system/loft/BattleLouSystem.h"

namespace Vorna {
namespace {

constexpr int TakeAllAd = 12;
constexpr int CommonBuff = 1;

}  // namespace

void LouBuffItemLogic::setData(const Ref<const GBuffConfig>& row) {
    buff = row;
    LouBuffItem& card = model();
    card.namelb->setText(buff->eventName);
    card.infolb->setText(buff->eventInfo);
    card.picture->setUrl("ui://battle/loubuff" + buff->icon);
    card.pinzhi0->setVisible(buff->type == CommonBuff);
    card.pinzhi1->setVisible(buff->type != CommonBuff);
}

// Each index owns a stretch of the roll as wide as its weight: with weights 5, 3 and 2, a roll of
// 6 becomes 1, then -2, and gives index 1. Indexes already drawn weigh 0 and can't be picked; if
// all weights are 0, the result is -1.
int UILouBuffSelectLogic::getRandom(const std::vector<std::vector<int>>& arr, const std::vector<int>& indexs) {
    const auto weightOf = [&](int index) { return std::ranges::count(indexs, index) ? 0 : arr.at(index).at(1); };
    int total = 0;
    for (int i = 0; i < std::ssize(arr); ++i) total += weightOf(i);

    int roll = platform::Random::range(0, total);
    for (int i = 0; i < std::ssize(arr); ++i) {
        roll -= weightOf(i);
        if (roll < 0) return i;
    }
    return -1;
}

void UILouBuffSelectLogic::onShow() {
    UILouBuffSelect& m = model();
    refresh();
    m.refreshbtn->title1->setText(std::to_string(BattleLouSystem::refreshBuffNeedGemNum));
    m.refreshbtn->onClick.set(bind(this, &UILouBuffSelectLogic::onRefresh));
    m.adbtn->onClick.set(bind(this, &UILouBuffSelectLogic::onTakeAll));
    m.alist->onClickItem.set(guarded(this, [this](ui::Event& tap) { taking({tap.item.as<LouBuffItem>()})(); }));
}

void UILouBuffSelectLogic::refresh() {
    const std::vector<std::vector<int>>& deck = showData().config->buff;
    std::vector<int> drawn;
    hand.clear();
    for (int i = 0; i < model().alist->numChildren(); ++i) {
        const Ref<LouBuffItem> card = model().alist->getChildAt<LouBuffItem>(i);
        const int index = getRandom(deck, drawn);
        card->setVisible(index >= 0);
        // A card without a buff stays out of hand, so taking the whole hand skips whatever it held
        // before.
        if (index < 0) continue;
        drawn.push_back(index);
        hand.push_back(card);
        card->logic()->setData(GBuffConfig::getG(deck.at(index).at(0)));
    }
    model().deal->play();
}

void UILouBuffSelectLogic::onRefresh() {
    // Without a successful payment the old hand stays.
    if (Utils::pay(ECurrencyType::diamond, BattleLouSystem::refreshBuffNeedGemNum)) refresh();
}

void UILouBuffSelectLogic::onTakeAll() { AdUtils::showRewardVideo(TakeAllAd, EAdScene::GAME, taking(hand)); }

Action UILouBuffSelectLogic::taking(const Cards& cards) {
    std::vector<int> ids;
    for (const auto& card : cards) ids.push_back(card->logic()->buff->id);
    const Action fly = guarded(this, [this, cards] { flyAway(cards); });
    // The action holds the ids and the floor itself, so adding the buffs needs nothing from this
    // window; only the flight goes through guarded.
    return [ids, floor = showData().config, fly] {
        BattleLouSystem::instance->addBuffs(ids, floor);
        fly();
    };
}

void UILouBuffSelectLogic::flyAway(const Cards& cards) {
    model().setTouchable(false);
    // The list closes up behind each card that leaves it, so all places are noted first.
    std::vector<platform::Vec2> places;
    for (const auto& card : cards) places.push_back(card->localToRoot());
    // Of three cards, only the last passes true for isShowDB.
    for (size_t i = 0; i < cards.size(); ++i) flyitem(cards.at(i), places.at(i), i + 1 == cards.size());
    dispose(-1);
}

void UILouBuffSelectLogic::flyitem(const Ref<LouBuffItem>& c, platform::Vec2 from, bool isShowDB) {
    // With the floors screen gone, only the flight is skipped; the buffs are already added.
    if (const auto floors = UILouLogic::instance.lock(); floors && !floors->IsDisposed()) {
        floors->flyBuff(c, from, showData().config, isShowDB);
    }
}

void UILouBuffsLogic::onShow() {
    UILouBuffs& m = model();
    m.onClick.set(bind(this, &UILouBuffsLogic::close));
    m.alist->removeChildrenToPool();
    // buffLevel may be unset, and the list then stays empty.
    if (const auto& byFloor = BattleLouSystem::instance->saveData->buffLevel) {
        for (const auto& ids : *byFloor) {
            for (const int id : ids) m.alist->addItemFromPool<LouBuffItem>()->logic()->setData(GBuffConfig::getG(id));
        }
    }
}

}  // namespace Vorna
