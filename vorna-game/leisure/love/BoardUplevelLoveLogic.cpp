/*
 * Runs a girl's own page, where gifts raise her closeness and keys open her fragments. The buttons
 * change the girl and the bag, and most of the page is then redrawn by the handlers of the events
 * that follow. onButton3 spends gifts through the two userItem methods, and each ItemLove5Logic
 * opens one fragment. BoardLovetitleLogic lists the stages with the closeness that each one asks
 * for.
 */
#include "vorna-game/leisure/love/BoardUplevelLoveLogic.h"

#include <cmath>

#include "vorna-data/save/SavedRows.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/app/SkeletonLoader.h"
#include "vorna-game/leisure/boat/UIChuanLogic.h"
#include "vorna-game/leisure/love/GirlLooks.h"
#include "vorna-game/main/UIMainLogic.h"
#include "vorna-system/bag/BagSystem.h"

namespace Vorna {
namespace {

bool hasGifts() {
    return LoveSystemUtils::getItemNum(ItemId::smallGift) > 0 || LoveSystemUtils::getItemNum(ItemId::largeGift) > 0;
}

// Rounds up, since a gift cannot be split: 95 missing points at 30 each take 4 gifts. Nothing
// missing, or a gift worth nothing, gives 0, which also avoids dividing by zero.
int giftsNeeded(int missingExp, int expEach) {
    if (missingExp <= 0 || expEach <= 0) return 0;
    return toInt(std::ceil(static_cast<float>(missingExp) / static_cast<float>(expEach)));
}

}  // namespace

void BoardUplevelLoveLogic::bindEvents(EventBinder& events) {
    events.on(this, &BoardUplevelLoveLogic::handleSetBagItemNum);
    events.on<EventSetGirlExpData>(this, &BoardUplevelLoveLogic::handleSetGirlExp);
    events.on<EventSetGirlKeynumData>(this, &BoardUplevelLoveLogic::handleSetGirlKeynum);
    events.on<EventSetGirlStageData>(this, &BoardUplevelLoveLogic::handleSetGirlStage);
    events.on<EventMarryGirlData>(this, &BoardUplevelLoveLogic::handleMarryGirl);
    events.on(this, &BoardUplevelLoveLogic::handleSetRedPos);
}

void BoardUplevelLoveLogic::onShow() {
    config.isNotFullScreen = false;
    const BoardUplevelLove& m = model();
    m.button1->onClick.add(bind(this, &BoardUplevelLoveLogic::onButton1));
    m.button2->onClick.add(bind(this, &BoardUplevelLoveLogic::onButton2));
    m.button3->onClick.add(bind(this, &BoardUplevelLoveLogic::onButton3));
    m.button4->onClick.add(bind(this, &BoardUplevelLoveLogic::onButton4));

    const girlInfo girl = info();
    sploader = SkeletonLoader::create(m.loader2, girl.model());
    sploader->playAnim("0/idle_01", true);
    m.loader2->setVisible(false);

    initProgressbar();
    initKeyNum();
    initRoseNum();
    initStage();
    initList();
    setRedpos(RedDot::girls);
}

void BoardUplevelLoveLogic::initProgressbar() {
    const BoardUplevelLove& m = model();
    m.progressbar1->setMax(info().expMax());
    m.progressbar1->setValue(info().exp());
    // At the top stage the gift button is switched off for good; nothing in this method turns it
    // on again.
    if (!info().isStageMax()) return;
    m.button3->setText("满级");
    m.button3->setEnabled(false);
}

void BoardUplevelLoveLogic::initRoseNum() {
    model().text3->setText(fmt::format("{}个", LoveSystemUtils::getItemNum(ItemId::smallGift)));
    model().text4->setText(fmt::format("{}个", LoveSystemUtils::getItemNum(ItemId::largeGift)));
}

void BoardUplevelLoveLogic::initStage() { model().loader1->setUrl(LoveSystemUtils::getStageIcon(info().stage())); }

void BoardUplevelLoveLogic::initList() {
    // The fragments are children that the layout already holds, and a child's position is the
    // number of its fragment.
    for (int i = 0; i < model().list1->numChildren(); ++i) {
        model().list1->getChildAt<ItemLove5>(i)->logic()->initItem(showData().id, i);
    }
}

void BoardUplevelLoveLogic::setRedpos(int type) {
    if (type != RedDot::girls) return;
    // The dot calls for giving gifts, so it needs a courted girl, a stage that can still rise and
    // at least one gift in the bag.
    model().red->setVisible(info().state() == girlInfo::courted && !info().isStageMax() && hasGifts());
}

void BoardUplevelLoveLogic::onButton1() { dispose(-1); }

void BoardUplevelLoveLogic::onButton2() {
    const auto data = BoardLovetitleLogic::newData();
    data->id = showData().id;
    BoardLovetitleLogic::show(data);
}

void BoardUplevelLoveLogic::onButton3() {
    // She keeps no closeness before she is met: nothing is given, and the player is told what meets her.
    if (!info().isUnlock()) return Utils::Tip(unlockHint(info()));
    if (!hasGifts()) return Utils::Tip("亲密道具不足");
    playCommonSound("qinmi");
    Utils::playEffect("UI_Lianai_Click", model().button3, {90, 30}, 1);
    userItem();
    // The experience was announced before her stage rose.
    initProgressbar();
}

void BoardUplevelLoveLogic::userItem() {
    // Large gifts go first. Small ones are used only if the large ones run out before the
    // threshold.
    userItem(ItemId::largeGift, guarded(this, [this] { userItem(ItemId::smallGift, nullptr); }));
}

// Gives as many gifts of one kind as the present threshold needs, or all there are if that is
// fewer. The girl's experience is read anew on each call, so the second kind covers only what the
// first has left open.
void BoardUplevelLoveLogic::userItem(int itemid, const Action& callback) {
    const girlInfo girl = info();
    const int threshold = girl.expMax(), exp = girl.exp();
    const BagItemInfo gift = BagSystemUtils::getItem(itemid);
    const int owned = gift.num();
    if (owned < 1) return callback();

    const int value = LoveSystemUtils::getItemExp(itemid);
    const int needed = giftsNeeded(threshold - exp, value);
    // With 90 points missing and gifts worth 50, needed is 2. An owner of 5 uses 2 and keeps 3; an
    // owner of 1 uses that one and goes on to the callback.
    const int used = std::min(owned, needed);
    gift.setNum(owned - used);
    girl.setExp(SavedRows::raised(girl.exp(), used * value));
    // Being short of gifts is the only reason to go on to the next kind; once needed is met, the
    // rest of the bag is left alone.
    if (owned < needed) callback();
}

void BoardUplevelLoveLogic::onButton4() {
    // The girl's id is copied out of the page's data before dispose closes the page.
    const auto outing = make<UIChuanData>();
    outing->girlId = showData().id;
    dispose(-1);
    UIMainLogic::gotoPanel(Way::boat, outing);
}

void BoardUplevelLoveLogic::handleSetBagItemNum(EventSetBagItemNumData& event) {
    // Other items in the bag affect neither the gift counts nor the red dot.
    if (event.id != ItemId::smallGift && event.id != ItemId::largeGift) return;
    initRoseNum();
    setRedpos(RedDot::girls);
}

void BoardUplevelLoveLogic::handleSetGirlStage() {
    initStage();
    setRedpos(RedDot::girls);
}

// A married girl is no longer in the courted state, so this turns the dot off.
void BoardUplevelLoveLogic::handleMarryGirl() { setRedpos(RedDot::girls); }

void BoardUplevelLoveLogic::handleSetRedPos(EventSetRedPositionData& event) { setRedpos(event.id); }

void ItemLove5Logic::bindEvents(EventBinder& events) {
    events.on<EventSetGirlKeynumData>(this, &ItemLove5Logic::handleSetGirlKeynum);
}

void ItemLove5Logic::onShow() { model().button1->onClick.add(bind(this, &ItemLove5Logic::onButton1)); }

void ItemLove5Logic::initItem(int girl, int fragment) {
    info = LoveSystemUtils::getGirlInfo(girl);
    index = fragment;
    // The effect must exist before the page is chosen, because choosing a page ends in initEffect,
    // which shows or hides it.
    effect = Utils::playLoopingEffect("UI_Lianai_2", model().bg);
    initSelectedIndex();
}

// An opened fragment stays Opened whatever the number of keys. A closed one is Openable with at
// least one key and NoKey without. Before initItem there is neither info nor effect, and the early
// return covers that.
void ItemLove5Logic::initSelectedIndex() {
    if (!info) return;
    const Page closed = info->keyNum() < 1 ? NoKey : Openable;
    setSelectedIndex(info->isOpenDebris(index) ? Opened : closed);
}

void ItemLove5Logic::setSelectedIndex(Page page) {
    model().c1->setSelectedIndex(page);
    initEffect();
}

// Only a fragment that can be opened right now glows.
void ItemLove5Logic::initEffect() { effect->setVisible(model().c1->selectedIndex() == Openable); }

void ItemLove5Logic::onButton1() {
    if (info->keyNum() < 1) return Utils::Tip("解锁次数不足");
    // The fragment is opened before isMarry is asked below, so that a marriage brought about by
    // this very fragment is seen there.
    info->openDebris(index);
    setSelectedIndex(Opened);
    model().text1->setText(bonusText(*info, info->addAttr()));
    // The girls' list announces the power that a marriage brings.
    if (info->isMarry()) return;
    // The power is announced when the animation t0 ends. The flag notes that this is still owed.
    _isCapacityDue = true;
    model().t0->play(bind(this, &ItemLove5Logic::announceCapacity));
}

void ItemLove5Logic::announceCapacity() {
    // The exchange clears the flag as it reads it, so a second call announces nothing.
    if (std::exchange(_isCapacityDue, false)) announce<EventSetCapacityData>();
}

void BoardLovetitleLogic::onShow() {
    config.isNotFullScreen = false;
    const int current = LoveSystemUtils::getGirlInfo(showData().id).stage();
    model().button1->onClick.add([] { dispose(-1); });
    model().list1->removeChildrenToPool();
    // Stages are numbered from 1, so the loop includes the size of the table itself.
    for (int stage = 1; stage <= GLoveStageConfig::getGDic().size(); ++stage) {
        model().list1->addItemFromPool<ItemLove3>()->logic()->initItem(current, stage);
    }
}

void ItemLove3Logic::initItem(int curStage, int stage) {
    model().loader1->setUrl(LoveSystemUtils::getStageIcon(stage));
    model().text1->setText(fmt::format("亲密值达到{}", GLoveStageConfig::getG(stage)->exp));
    // For a girl at stage 3, stage 2 is Passed, stage 3 Current and stage 4 Ahead. The value of
    // reached counts only when the stage is not ahead of hers.
    const Page reached = curStage == stage ? Current : Passed;
    model().c1->setSelectedIndex(curStage < stage ? Ahead : reached);
}

}  // namespace Vorna
