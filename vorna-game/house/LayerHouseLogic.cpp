/*
 * Runs the practice panel, the house bar and the hero's speech bubbles on the main page. System
 * events lead to small `init...` methods that redraw one part each from the current data.
 * `initState` derives one of three practice states, and `setKungfuState` switches the page, the
 * red dots and the bubbles to it; the price methods read `_curstate` to decide which dot may
 * light. Levelling up and unlocking both go in two steps, a tap that starts an effect or a board
 * and a `finish...` method that pays and applies the change, with a flag blocking further taps
 * between them.
 */
#include "vorna-game/house/LayerHouseLogic.h"

#include "vorna-game/app/Screen.h"
#include "vorna-game/cultivation/kungfu/KungfuBoards.h"
#include "vorna-game/house/HouseBoards.h"
#include "vorna-game/house/ItemHouseLogic.h"
#include "vorna-game/main/common/CommonWidgets.h"
#include "vorna-game/main/teach/TopTeachLogic.h"
#include "vorna-game/main/topbar/BoardUpCapacityLogic.h"
#include "vorna-system/house/HouseSystem.h"
#include "vorna-system/kungfu/MartialSystem.h"
#include "vorna-system/teach/TeachSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {
namespace {

/// The tutorial step that points at the unlock button.
constexpr int TeachUnlock = 1;

// Null when nothing is being trained, so callers test it unless the practice state already rules
// that out.
Ref<kungfuData> trained() { return MartialSystemUtils::curKungfu(); }

std::string stressed(std::string_view text) { return Utils::colorTxt("FBF8E8", text); }

// Joins the conditions still unmet and ends with the name of the next kungfu. With level 5 of 10
// and floor 6 still ahead it reads "X达到10级且通关声望塔6层解锁Y"; with both met only "解锁Y" is left. No next
// kungfu gives an empty text.
std::string requirementForNext(const kungfuData& kungfu) {
    if (kungfu.nextKungfu() < 1) return "";
    std::string text;
    if (kungfu.level() < kungfu.levelmax()) {
        text = kungfu.name() + "达到" + stressed(fmt::format("{}级", kungfu.levelmax()));
    }
    if (isFloorAhead(kungfu.unLockRenown())) text += (text.empty() ? "" : "且") + clearFloorText(kungfu.unLockRenown());
    return text + "解锁" + stressed(MartialSystemUtils::getKungfu(kungfu.nextKungfu())->name());
}

// Minutes are rounded down and raised by one, so 59 seconds give 1 and 60 give 2, and the text
// never says zero. Hours are only rounded down: 7199 seconds give 1.
std::string timeToLevel(int64_t seconds) {
    constexpr int Minute = 60, Hour = 60 * Minute;
    return seconds < Hour ? fmt::format("升级需要{}分钟", seconds / Minute + 1)
                          : fmt::format("升级需要{}小时", seconds / Hour);
}

}  // namespace

void LayerHouseLogic::bindEvents(EventBinder& events) {
    events.on<EventSetHouseLevelData>(this, &LayerHouseLogic::handlesetHoseLevel);
    events.on<EventSetExpSpeedData>(this, &LayerHouseLogic::handleSetExpSpeed);
    events.on<EventUnLockFurnitureData>(this, &LayerHouseLogic::handleUnlockFurniture);
    events.on<EventSetKungfuExpData>(this, &LayerHouseLogic::handleSetCurKungfuExp);
    events.on<EventSetCurkungfuData>(this, &LayerHouseLogic::handleSetCurKungfu);
    events.on<EventSetKungfuLvData>(this, &LayerHouseLogic::handleSetLevel);
    events.on<EventUnlockKungfuData>(this, &LayerHouseLogic::handleUnlock);
    events.on(this, &LayerHouseLogic::handleSetCapacity);
    events.on<EventSetCurrencyData>(this, &LayerHouseLogic::handleSetCurrency);
    events.on<EventSetStageData>(this, &LayerHouseLogic::handleSetState);
    events.on(this, &LayerHouseLogic::handleSetRedlock);
    events.on(this, &LayerHouseLogic::handleSetRedPos);
    events.on<EventGetwheel2DataData>(this, &LayerHouseLogic::updateWheel2Btn);
    events.on(this, &LayerHouseLogic::handleAddVideoReward);
    events.on(this, &LayerHouseLogic::handleRemoveVideoReward);
}

void LayerHouseLogic::onShow() {
    LayerHouse& m = model();
    // The offsets are added to the present positions, so running this twice on one layout would
    // shift the groups twice.
    m.topgroup->setY(m.topgroup->y() + static_cast<float>(Utils::getLexTopHeight()));
    m.bottomGroup->setY(m.bottomGroup->y() - static_cast<float>(Utils::getLexBottomHeight()));
    m.button1->onClick.add(bind(this, &LayerHouseLogic::onButton1));
    m.button5->onClick.add(bind(this, &LayerHouseLogic::onButton5));
    m.button6->onClick.add(bind(this, &LayerHouseLogic::onButton6));
    m.button7->onClick.add(bind(this, &LayerHouseLogic::onButton7));
    m.button8->onClick.add(bind(this, &LayerHouseLogic::onButton8));
    m.button9->onClick.add(bind(this, &LayerHouseLogic::onButton9));
    // The level-up buttons grey only while their feature is locked: one that cannot be bought keeps its face.
    m.button5->setGraysWhenDisabled(false);
    m.button6->setGraysWhenDisabled(false);

    initKungfu();
    handlesetHoseLevel();
    for (const int type : {RedDot::kungfuUnlock, RedDot::kungfuExpFull, RedDot::kungfuLevelUp, RedDot::houseMove}) {
        setRedpos(type);
        setButtonLock(type);
    }
    initFeatureButtons();
    initVisitors();
    if (TeachSystemUtils::isCurTeach(TeachUnlock)) TopTeachLogic::createTeach(TeachUnlock, m.button7, false);
}

void LayerHouseLogic::onButton1() {
    model().c1->setSelectedIndex(HouseState::home);
    // The hero speaks only while not practising, so coming back home must not open the bubble in
    // the middle of practice.
    setBubbleOpen(_curstate != Practice::practising);
    announce<EventSetHouseStateData>([](auto& event) { event.state = HouseState::home; });
}

void LayerHouseLogic::showFurnishing() {
    model().c1->setSelectedIndex(HouseState::furnishing);
    setBubbleOpen(false);
    announce<EventSetHouseStateData>([](auto& event) { event.state = HouseState::furnishing; });
}

void LayerHouseLogic::setRedpos(int type) {
    switch (type) {
        case RedDot::kungfuUnlock: return model().red2->setVisible(redDot(type).isRed());
        case RedDot::kungfuExpFull: return model().red1->setVisible(redDot(type).isRed());
        case RedDot::kungfuLevelUp: return model().red0->setVisible(redDot(type).isRed());
        case RedDot::houseMove: return model().red3->setVisible(redDot(type).isRed());
        default: return setFeatureRedpos(type);
    }
}

void LayerHouseLogic::setButtonLock(int type) {
    const bool isLocked = !redDot(type).isUnlock();
    switch (type) {
        // The unlock button also greys while it is disabled, as a disabled button does.
        case RedDot::kungfuUnlock: return model().button7->setGrayed(isLocked);
        case RedDot::kungfuExpFull: return model().button6->setGrayed(isLocked);
        case RedDot::kungfuLevelUp: return model().button5->setGrayed(isLocked);
        // The move button depends on the number of pieces bought as well as on the lock, so the
        // whole bar is worked out again.
        case RedDot::houseMove: return initHouseBar();
        default: return setFeatureLock(type);
    }
}

void LayerHouseLogic::initKungfu() {
    const auto kungfu = trained();
    if (!kungfu) {
        // A save that trains nothing: the panel stands locked, with nothing to learn or to buy.
        initBubble(0, model().itemhouse->loader1, 0);
        model().loader1->setUrl("");
        model().text2->setText("");
        initState();
        return initLevel();
    }
    // The bubble's id, anchor and height are set before `initState`, because a change of state may
    // open the bubble and reads the id for its first pause. A lead 200 high at scale 1.5 puts the
    // bubble 300 above the anchor.
    const auto lead = GLeadConfig::getG(kungfu->config->zsmodelid);
    initBubble(lead->talkid, model().itemhouse->loader1,
               static_cast<int>(kungfu->scale() * static_cast<float>(lead->high)));
    model().loader1->setUrl(kungfu->icon());
    model().text2->setText(requirementForNext(*kungfu));
    initState();
    initLevel();
}

void LayerHouseLogic::initState() {
    const auto kungfu = trained();
    // A missing kungfu counts as locked. Otherwise experience decides: 99 of 100 is practising,
    // 100 of 100 or more is ready.
    if (!kungfu || !kungfu->isUnLock()) return setKungfuState(Practice::locked);
    setKungfuState(kungfu->exp() >= kungfu->expmax() ? Practice::ready : Practice::practising);
}

void LayerHouseLogic::setKungfuState(Practice state) {
    // A repeat of the present state ends here, with nothing redrawn. The initial `none` matches no
    // state that `initState` picks, so the first call gets through.
    if (state == _curstate) return;
    // Stored before the rest, because `initUnlockPrice` and `initUplevelPrice` below read it to
    // decide on their dots.
    _curstate = state;
    // The enum's numbers are the page indexes: practising 0, ready 1, locked 2.
    model().c2->setSelectedIndex(static_cast<int>(state));
    // All three dots are cleared first, so that none is left over from the old state; the steps
    // below light those that fit the new one.
    for (const int type : {RedDot::kungfuExpFull, RedDot::kungfuLevelUp, RedDot::kungfuUnlock}) {
        redDot(type).setRedPositionNum(0);
    }
    model().loader1->setGrayed(state == Practice::locked);
    if (state == Practice::locked) {
        initUnlockPrice();
        initUnlockText();
    } else {
        initExp();
    }
    // `trained()` needs no test here, as `initState` picks ready only for an existing kungfu. A
    // mastered one has no further level, so its dot stays off.
    if (state == Practice::ready) redDot(RedDot::kungfuExpFull).setRedPositionNum(!trained()->isMastered());
    setBubbleOpen(state != Practice::practising);
}

void LayerHouseLogic::initLevel() {
    const auto kungfu = trained();
    if (!kungfu) {
        for (const auto& text : {model().text1, model().text6, model().text5, model().text7}) text->setText("");
        model().button6->setEnabled(false);
        initHouseIcon();
        initExpSpeed();
        return initUplevelPrice();
    }
    const std::string level = fmt::format("{}级", kungfu->level());
    model().text1->setText(level);
    model().text6->setText(level);
    model().text5->setText(GKungfuTypeConfig::getG(kungfu->type())->icon);
    model().text7->setText(kungfu->name());
    // Only disabled here, never enabled: `finishUplevel` turns the button on again.
    if (kungfu->isMastered()) model().button6->setEnabled(false);
    initHouseIcon();
    initExpSpeed();
    initUplevelPrice();
}

void LayerHouseLogic::initExp() {
    const auto kungfu = trained();
    if (!kungfu) return;
    model().progressbar1->setMax(static_cast<double>(kungfu->expmax()));
    model().progressbar1->setValue(static_cast<double>(kungfu->exp()));
    const int64_t speed = MartialSystemUtils::addExpSpeed();
    // The test for zero speed avoids a division by zero. With 400 of 1000 experience and a speed
    // of 5, 120 seconds remain and the text says 3 minutes.
    model().text4->setText(timeToLevel(speed == 0 ? 0 : (kungfu->expmax() - kungfu->exp()) / speed));
    initUplevelPrice();
}

void LayerHouseLogic::initExpSpeed() {
    model().text3->setText(fmt::format("练武速度:{}/秒", MartialSystemUtils::addExpSpeed()));
}

void LayerHouseLogic::initUplevelPrice() {
    if (!trained()) {
        model().button5->setTitle("");
        model().button5->setEnabled(false);
        return redDot(RedDot::kungfuLevelUp).setRedPositionNum(0);
    }
    // The price is shown in every state, but the dot and the button follow the gold only while
    // practising. In the other states the dot goes out and the button's enabled state is left
    // alone.
    const BigInteger price = trained()->uplevelPrice();
    model().button5->setTitle(NumberExtension::ToLargeNum(price));
    if (_curstate != Practice::practising) return redDot(RedDot::kungfuLevelUp).setRedPositionNum(0);
    const bool canBuy = !trained()->isMastered() && CurrencySystemUtils::isEnough(ECurrencyType::gold, price);
    redDot(RedDot::kungfuLevelUp).setRedPositionNum(canBuy);
    // An event that arrives during the level-up effect must not enable the button early, hence the
    // second condition.
    model().button5->setEnabled(canBuy && !_isupleveleffecting);
}

void LayerHouseLogic::initUnlockPrice() {
    const auto kungfu = trained();
    if (!kungfu) {
        model().button7->setTitle("");
        model().button7->setEnabled(false);
        return redDot(RedDot::kungfuUnlock).setRedPositionNum(0);
    }
    model().button7->setTitle(NumberExtension::ToLargeNum(kungfu->unlockPrice()));
    model().button7->setIcon(CurrencySystemUtils::getCurrencyIcon(kungfu->unlockPriceType()));
    if (_curstate != Practice::locked) return redDot(RedDot::kungfuUnlock).setRedPositionNum(0);
    const bool canPay = CurrencySystemUtils::isEnough(kungfu->unlockPriceType(), kungfu->unlockPrice());
    // The dot needs both the money and the floor, the button only the money. A player who can pay
    // but still has the floor ahead can therefore tap, and `playunlockeffect` shows the failure
    // board.
    redDot(RedDot::kungfuUnlock).setRedPositionNum(canPay && !isFloorAhead(kungfu->unLockRenown()));
    model().button7->setEnabled(canPay);
}

void LayerHouseLogic::initUnlockText() {
    // Zero stands for no floor, so a missing kungfu shows neither text nor lock.
    const int floor = trained() ? trained()->unLockRenown() : 0;
    model().text8->setText(isFloorAhead(floor) ? clearFloorText(floor) + "解锁" : "");
    model().towerLock->setVisible(isFloorAhead(floor));
}

void LayerHouseLogic::onButton5() {
    if (!trained() || _isupleveleffecting || !Utils::checkRedPosIsUnlock(RedDot::kungfuLevelUp)) return;
    const BigInteger price = trained()->uplevelPrice();
    if (!CurrencySystemUtils::isEnough(ECurrencyType::gold, price)) return Utils::Tip("金币不足");
    playupleveleffect(price);
}

void LayerHouseLogic::onButton6() {
    // A price of 0 marks the level-up that full experience pays for; `finishUplevel` then takes no
    // gold.
    if (trained() && !_isupleveleffecting && Utils::checkRedPosIsUnlock(RedDot::kungfuExpFull)) playupleveleffect(0);
}

// Shared by the bought and the free level-up. Both buttons are disabled and the flag is set until
// `finishUplevel` runs, so one effect stands for one level.
void LayerHouseLogic::playupleveleffect(const BigInteger& price) {
    constexpr platform::Vec2 AtChest{0, -200};
    LayerHouse& m = model();
    m.button5->setEnabled(false);
    m.button6->setEnabled(false);
    _isupleveleffecting = true;
    m.red0->setVisible(false);
    m.red1->setVisible(false);
    playCommonSound("kfuplevel");
    // The price is captured by value, so the amount checked at the tap is the amount charged at
    // the end. `callLater` puts the finish off instead of running it inside the effect's own
    // callback.
    const Action finish = guarded(this, [this, price] { finishUplevel(price); });
    Utils::playEffect("Upgrade", m.itemhouse->loader1, AtChest, 1,
                      [finish] { TimeDriver::instance.callLater(finish); });
    flashIcon();
}

void LayerHouseLogic::finishUplevel(const BigInteger& price) {
    // The gold may have been spent while the effect played.
    const bool isPaid = price <= 0 || Utils::pay(ECurrencyType::gold, price, ECurrencyAddTag::uplevelKF);
    _isupleveleffecting = false;
    // Enabled before the level-up, so that an `initLevel` which follows from it can still disable
    // the button for a mastered kungfu.
    model().button6->setEnabled(true);
    if (isPaid) MartialSystemUtils::upLevelKungfu();
    initUplevelPrice();
    // `playupleveleffect` hid both dots directly, so they are drawn again from their real state,
    // even when the payment failed.
    setRedpos(RedDot::kungfuExpFull);
    setRedpos(RedDot::kungfuLevelUp);
}

void LayerHouseLogic::onButton7() {
    if (!trained() || _isUnlockPending || !Utils::checkRedPosIsUnlock(RedDot::kungfuUnlock)) return;
    const ECurrencyType currency = trained()->unlockPriceType();
    if (!CurrencySystemUtils::isEnough(currency, trained()->unlockPrice())) {
        return Utils::Tip(CurrencySystemUtils::getCurrencyName(currency) + "不足");
    }
    playunlockeffect(currency, trained()->unlockPrice());
}

void LayerHouseLogic::playunlockeffect(ECurrencyType pricetype, const BigInteger& price) {
    // This exit comes before `_isUnlockPending` is set, as no callback would follow to clear it
    // and later taps would be ignored.
    if (isFloorAhead(trained()->unLockRenown())) {
        BoardUnlockFailureLogic::show();
        return;
    }
    if (TeachSystemUtils::isCurTeach(TeachUnlock)) TopTeachLogic::finishTeach(TeachUnlock);
    _isUnlockPending = true;
    const auto data = BoardUnlockKungfuLogic::newData();
    data->id = trained()->id();
    data->callback = guarded(this, [this, pricetype, price] { finishUnlock(pricetype, price); });
    Utils::showListView(make<BoardUnlockKungfuLogic>(), data, 0);
}

void LayerHouseLogic::finishUnlock(ECurrencyType pricetype, const BigInteger& price) {
    _isUnlockPending = false;
    // Checked again because the kungfu may have changed or been unlocked while the board was open.
    // Payment stands last in the condition, so nothing is taken when an earlier test already ends
    // the call.
    if (!trained() || trained()->isUnLock() || (price > 0 && !Utils::pay(pricetype, price, ECurrencyAddTag::unlockKF)))
        return;
    MartialSystemUtils::unLockKungfu();
    flashIcon();
}

void LayerHouseLogic::flashIcon() {
    model().t1->play();
    Utils::playEffect("Upgrade_Ring", model().loader1, {-10, 0}, 1);
}

void LayerHouseLogic::initHouseIcon() {
    const bool hasNext = !HouseSystemUtils::isLevelMax();
    model().icon1->setUrl(houseIcon(HouseSystemUtils::level()));
    model().icon2->setVisible(hasNext);
    if (hasNext) model().icon2->setUrl(houseIcon(HouseSystemUtils::nextLevel()));
}

void LayerHouseLogic::initHouseBar() {
    const int bought = HouseSystemUtils::unlockItemNum(), pieces = HouseSystemUtils::itemMax();
    model().progressbar2->setMax(pieces);
    model().progressbar2->setValue(bought);
    // With 5 of 8 pieces the button is off; with 8 of 8 it is on, provided the feature is
    // unlocked.
    model().button8->setEnabled(redDot(RedDot::houseMove).isUnlock() && bought >= pieces);
    // In the top house the button is only greyed, not disabled, so a tap can still reach the tip
    // in `onButton8`. It comes after `setEnabled`, which may change the grey as well.
    if (HouseSystemUtils::isLevelMax()) model().button8->setGrayed(true);
}

void LayerHouseLogic::onButton8() {
    if (!Utils::checkRedPosIsUnlock(RedDot::houseMove)) return;
    if (HouseSystemUtils::isLevelMax()) return Utils::Tip("后面的房间正在开发中，敬请期待！");
    UIMoveHouseLogic::show();
}

void LayerHouseLogic::onButton9() { BoardHouseAttrInfoLogic::show(); }

// Only stores the values; a bubble already on show keeps its text and place until it is replaced.
void LayerHouseLogic::initBubble(int bubbleid, const Ref<ui::Widget>& anchor, int height) {
    bubbleID = bubbleid;
    bubblemodel = anchor;
    modelH = height;
}

void LayerHouseLogic::setBubbleOpen(bool isOpen) {
    isBubble = isOpen;
    if (!isOpen) return removeBubble();
    // Opening shows nothing at once: it sets the pause that `bubbleUpdate` counts down. Without a
    // row for the id the old countdown stays.
    if (const auto talk = GBubblesConfig::getG(bubbleID)) bubbleCD = ItemBubbleLogic::pauseOf(*talk);
}

// Counts down two timers in milliseconds, one for the present bubble and one for the next. Both
// stand still while bubbles are off or the anchor has no parent.
void LayerHouseLogic::bubbleUpdate(int dt) {
    if (!isBubble || !bubblemodel->parent()) return;
    // `showTime` runs only while a bubble exists. With a `deltime` of 3 it starts at 3000, and
    // steps of 16 remove the bubble on the 188th.
    if (itembubble && (showTime -= dt) <= 0) removeBubble();
    if ((bubbleCD -= dt) > 0) return;
    // The pause may be shorter than the display time, so the old bubble may still be there when
    // the next is due.
    removeBubble();
    // Keeps the countdown from sinking ever lower when the id has no row and this point is reached
    // on each update.
    bubbleCD = 0;
    const auto talk = GBubblesConfig::getG(bubbleID);
    if (!talk) return;
    itembubble = ItemBubble::create();
    // With the pivot at the bottom left and used as the anchor, the bubble grows upwards from the
    // point above the hero's head.
    itembubble->setPivot(0, 1, true);
    itembubble->setXY(bubblemodel->x(), bubblemodel->y() - static_cast<float>(modelH));
    bubblemodel->parent()->addChild(itembubble);
    itembubble->logic()->initItem(bubbleID);
    bubbleCD = itembubble->logic()->getCD();
    showTime = talk->deltime * 1000;
}

void LayerHouseLogic::removeBubble() {
    // The member is emptied before the bubble is disposed, so a second call finds nothing to do.
    if (const auto bubble = std::exchange(itembubble, nullptr)) bubble->dispose();
}

void LayerHouseLogic::handlesetHoseLevel() {
    initHouseIcon();
    initHouseBar();
}

void LayerHouseLogic::handleUnlockFurniture() { initHouseBar(); }

void LayerHouseLogic::handleSetExpSpeed() {
    initExpSpeed();
    initExp();
}

void LayerHouseLogic::handleSetCurKungfuExp() {
    initExp();
    initState();
}

void LayerHouseLogic::handleSetCurKungfu() { initKungfu(); }

void LayerHouseLogic::handleSetLevel() {
    initLevel();
    // `initLevel` copes with a missing kungfu, but the board needs its id and level.
    if (!trained()) return;
    const auto data = BoardUplevelKungfuLogic::newData();
    data->id = trained()->id();
    data->level = trained()->level();
    Utils::showListView(make<BoardUplevelKungfuLogic>(), data, 0);
}

void LayerHouseLogic::handleUnlock() { initState(); }

void LayerHouseLogic::handleSetCapacity(EventSetCapacityData& event) {
    // A board still open from an earlier change is closed first, so the boards do not pile up when
    // capacity rises several times in a row.
    BoardUpCapacityLogic::dispose(-1);
    const auto data = BoardUpCapacityLogic::newData();
    data->oldCapacity = event.oldCapacity;
    data->newCapacity = event.newCapacity;
    Utils::showListView(make<BoardUpCapacityLogic>(), data, 0);
}

void LayerHouseLogic::handleSetCurrency() {
    // Both can be called in any state, since each puts out its own dot when the practice state
    // does not suit it.
    initUnlockPrice();
    initUplevelPrice();
}

void LayerHouseLogic::handleSetState() {
    initUnlockText();
    setRedpos(RedDot::kungfuUnlock);
}

void LayerHouseLogic::handleSetRedlock(EventSetRedLockData& event) { setButtonLock(event.id); }

void LayerHouseLogic::handleSetRedPos(EventSetRedPositionData& event) { setRedpos(event.id); }

}  // namespace Vorna
