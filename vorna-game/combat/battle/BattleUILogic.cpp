/*
 * Follows one battle of any mode and keeps the screen in step with it. MyShow takes the battle;
 * until then bd is empty, and the battle events and the frame update do nothing. A start event
 * sets up the stage, the fighters and the scroll target anew, and an end event swaps the HUD for
 * the result banner. What takes time is left to onUpdate: the start of the fight once both sides
 * are ready, the scrolling of the map strip and the enemy's speech bubbles. Battle events are
 * matched by id, so that another battle's start or end does not change this one's stage or banner.
 */
#include "vorna-game/combat/battle/BattleUILogic.h"

#include <cmath>

#include "vorna-game/app/Screen.h"
#include "vorna-game/combat/battle/BattleCellUILogic.h"
#include "vorna-game/combat/loadout/UIBattleSettingLogic.h"
#include "vorna-game/combat/loft/LoftBuffs.h"
#include "vorna-game/main/common/CommonWidgets.h"
#include "vorna-game/main/topbar/TipsTopBarLogic.h"
#include "vorna-platform/engine/Random.h"
#include "vorna-system/battle/BattleSystem.h"
#include "vorna-system/factory/FeiQiGongChangSystem.h"
#include "vorna-system/loft/BattleLouSystem.h"
#include "vorna-system/pavilion/WudaogeSystem.h"
#include "vorna-system/tower/TabattleSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {
namespace {

// Both the width of a background tile and the distance between two stages on the strip, so
// startBattle and scrollBg must go on sharing it.
constexpr float TileWidth = 750;

int towerFloorsCleared() { return TabattleSystem::instance->saveData->index; }

/// The room that stands on the map in the modes that are fought indoors.
std::string_view interiorOf(BattleType type) {
    switch (type) {
        case BattleType::wudaoge: return "ui://battle/interior_pavilion";
        case BattleType::lou: return "ui://battle/interior_loft";
        case BattleType::chang: return "ui://battle/interior_factory";
        default: return "";
    }
}

// With afterLoss, a lost battle gives true and a won one false; never matches neither result.
bool goesWithBanner(AutoDispose rule, bool isWin) {
    return rule == AutoDispose::always || rule == (isWin ? AutoDispose::afterWin : AutoDispose::afterLoss);
}

}  // namespace

void BattleUILogic::bindEvents(EventBinder& events) {
    events.on(this, &BattleUILogic::handleStartBattle);
    events.on(this, &BattleUILogic::handleCompBattle);
    events.on(this, &BattleUILogic::onReward);
    events.on(this, &BattleUILogic::handleSetRedPos);
    events.on(this, &BattleUILogic::handleSetRedlock);
}

void BattleUILogic::onPrepare() {
    // The order matters: scrollBg gives these tiles consecutive places, from left to right.
    const BattleBase& map = *model().map0;
    bgs = {map.bg0, map.bg1, map.bg2, map.bg3};
}

void BattleUILogic::onShow() {
    // Adds to the present position, so a second run would push the group down again.
    model().topG->setY(model().topG->y() + static_cast<float>(Utils::getLexTopHeight()));
    // Each tile overlaps the next by a pixel, which hides the seam at any scale.
    for (const auto& tile : bgs) tile->setScaleX((TileWidth + 1) / TileWidth);
}

void BattleUILogic::MyShow(const Ref<BattleData>& battle, AutoDispose rule) {
    // The battle must be set before the steps below, since is() answers false for every mode
    // without one. The mode's controls come after startBattle because they adjust buttons that it
    // has already set.
    autoDispose = rule;
    model().name = "bui";
    model().makeFullScreen();
    model().addRelation(ui::Root::instance(), ui::Relation::Size);
    bd = battle;
    hideHudUnlessFighting();
    startBattle();
    bd->nextHuihui = bind(this, &BattleUILogic::updateHuihe);

    setButtonLock(RedDot::loadout);
    is(BattleType::battle) ? showMainStageControls() : showSideModeControls();
    wireSkip();
    scrollBg();
}

void BattleUILogic::onDispose() {
    if (!bd) return;
    // The battle holds a single round callback. It is cleared only while it is still this view's
    // own, so a later view of the same battle keeps its updates.
    if (bd->nextHuihui == Action(bind(this, &BattleUILogic::updateHuihe))) bd->nextHuihui = nullptr;
    if (!is(BattleType::battle) || !BattleSystem::instance) return;
    // Sends off whatever is still pending before the flag that showMainStageControls raised is
    // lowered.
    flyGold();
    BattleSystem::instance->isFlyGold = false;
}

void BattleUILogic::showMainStageControls() {
    BattleSystem::instance->isFlyGold = true;
    setRedpos(RedDot::stageChallenge);
    model().backbtn->setVisible(false);
    model().tvbtn->setVisible(BattleSystem::instance->isUnlockVideodouble());
}

void BattleUILogic::showSideModeControls() {
    BattleUI& m = model();
    for (const auto& badge : {m.l0, m.l1, m.l2}) badge->setVisible(false);
    m.map0->interior->setUrl(interiorOf(bd->type));
    m.tiaozhanbtn->setTitle("挑战");
    m.backbtn->onClick.set(bind(this, &BattleUILogic::leave));

    // The factory mode has no challenge button: showStage has hidden it by now, and this branch
    // leaves it so. The other side modes offer it only while no fight is running.
    if (is(BattleType::chang)) {
        m.huihebg->setWidth(150);
        m.d1->hp->logic()->setFQGC();
    } else {
        m.tiaozhanbtn->setVisible(!bd->running);
        m.red1->setVisible(!bd->running);
    }
    if (is(BattleType::lou)) {
        m.allbufbtn->setVisible(true);
        m.allbufbtn->onClick.set([] { UILouBuffsLogic::show(); });
    }
}

void BattleUILogic::wireSkip() {
    const Ref<ui::Button>& skip = model().skipbtn;
    if (!bd->fastAble) skip->setVisible(false);

    const int opensAt = RedPositionSystemUtils::getTowerLayer(RedDot::fastBattle);
    // Only the tower locks skipping. If it opens at 10, then 9 cleared floors leave it locked and
    // 10 open it, unless the game is unlocked as a whole.
    const bool isLocked = is(BattleType::ta) && towerFloorsCleared() < opensAt && !UserSystemUtils::isUnLockGame();
    skip->setGrayed(isLocked);
    skip->onClick.set(guarded(this, [=, this] {
        if (isLocked) return Utils::Tip(fmt::format("通关声望塔{}层解锁", opensAt));
        // The button stays for a moment after the last blow, and must not fight the finished battle again.
        if (bd->running) bd->fastbattle();
    }));
}

void BattleUILogic::leave() {
    const Action followUp = onback;
    model().dispose();
    bd->stop();
    followUp();
}

// The button goes first, so that a second tap cannot issue the same challenge again. The main
// stage only logs in the switch because the shared call below it does the work; the factory mode
// returns before that call and leaves the main stage alone.
void BattleUILogic::onChallenge() {
    model().tiaozhanbtn->setVisible(false);
    model().red1->setVisible(false);
    switch (bd->type) {
        case BattleType::battle: Ctrl::log("-----------------挑战"); break;
        case BattleType::ta: TabattleSystem::instance->tiaozhan(); break;
        case BattleType::wudaoge: WudaogeSystem::instance->tiaozhan(); break;
        case BattleType::lou: BattleLouSystem::instance->tiaozhan(); break;
        case BattleType::chang: return;
    }
    // A challenge of any mode also moves a lost main stage on.
    BattleSystem::instance->tiaozhan();
    setBubbleOpen(false);
}

void BattleUILogic::openLoadout() {
    // Greying the button in setButtonLock is only its look, so the lock is checked again on the
    // tap.
    if (!Utils::checkRedPosIsUnlock(RedDot::loadout)) return;
    const auto data = UIBattleSettingLogic::newData();
    data->bd = bd;
    UIBattleSettingLogic::show(data);
}

void BattleUILogic::handleStartBattle(EventStartbattleData& event) {
    if (!bd) return;
    hideHudUnlessFighting();
    if (event.id == bd->id) startBattle();
}

// Only ever hides. Showing the HUD is left to beginFight, which waits until the fighters are
// ready.
void BattleUILogic::hideHudUnlessFighting() {
    if (!is(BattleType::battle)) zdzVisible = false;
    if (!bd->running || bd->prerunning) setHudVisible(false);
}

// Runs from MyShow and again for each start event of this battle, so every step must bear
// repeating. The reward is dropped first, or the next banner could still hold the previous one.
void BattleUILogic::startBattle() {
    BattleUI& m = model();
    m.battlecomp->logic()->rewardData.reset();
    // Noted before the early returns, so that onUpdate can still begin the fight when the setup
    // stops here.
    if (bd->prerunning) waitStart = true;
    if (is(BattleType::battle) && !BattleSystem::instance->battinited) return;

    showStage();
    m.tiaozhanbtn->onClick.set(bind(this, &BattleUILogic::onChallenge));
    m.settingbtn->onClick.set(bind(this, &BattleUILogic::openLoadout));
    // The first main stage is set up in the frame after the tutorial allows it.
    if (bd->enemy()->cellID == 0) return;
    bindFighters();

    // Stage 3 lies at -2250 and stage 4 at -3000. The first battle puts the strip there at once;
    // later ones leave the way to scrollMap.
    targetMapX = static_cast<float>(bd->index) * -TileWidth;
    if (lastMapIndex < 0) m.map0->setX(targetMapX);
    lastMapIndex = bd->index;

    initBubble(bd->enemy()->bubbleid, bd->enemy()->high);
    if (!is(BattleType::battle) && bd->prerunning) setBubbleOpen(true);
    updateHuihe();
}

// In the main stage the three badges get the previous, present and next index, and a challenge is
// offered only after a loss. The tower names the floor being fought, so 4 cleared floors show as
// 5.
void BattleUILogic::showStage() {
    BattleUI& m = model();
    if (is(BattleType::battle)) {
        m.l0->logic()->Set(bd->index - 1, -1);
        m.l1->logic()->Set(bd->index, 0);
        m.l2->logic()->Set(bd->index + 1, 1);
        m.tiaozhanbtn->setVisible(bd->isFail);
    } else if (is(BattleType::ta)) {
        m.bname->setText(fmt::format("第{}层", towerFloorsCleared() + 1));
        m.bname->setVisible(true);
    } else if (is(BattleType::chang)) {
        m.tiaozhanbtn->setVisible(false);
    }
}

// The health bars must be set before initBattle, which needs them. The targets come last, when
// both views exist; they are weak references, so the two fighters do not keep each other alive.
void BattleUILogic::bindFighters() {
    renewFighter(c0, *bd->player());
    renewFighter(c1, *bd->enemy());
    const Ref<BattleCellUILogic> player = c0->logic();
    const Ref<BattleCellUILogic> enemy = c1->logic();
    player->hpbar = BattleCellUILeftAndRight(model().d0);
    enemy->hpbar = BattleCellUILeftAndRight(model().d1);
    player->initBattle(bd->player());
    enemy->initBattle(bd->enemy());
    player->target = enemy;
    enemy->target = player;
}

/// Keeps the view of a fighter that is still the same figure, and lets any other fall.
void BattleUILogic::renewFighter(Ref<BattleCellUI>& view, const BattleCell& cell) {
    // The slot is emptied before the old figure falls, so the new one can take it at once while
    // the old stays on the map until it removes itself.
    if (view && view->logic()->cellID != cell.cellID) std::exchange(view, nullptr)->logic()->Die();
    if (!view) view = BattleCellUI::create();
    model().map0->addChild(view);
}

void BattleUILogic::onUpdate(int dt) {
    if (!bd) return;
    bubbleUpdate(dt);
    // zdzVisible is only the wish. Acting on a change alone keeps the endless transition from
    // being restarted in each frame.
    if (const Ref<zdz>& marker = model().zdz; marker->visible() != zdzVisible) {
        marker->setVisible(zdzVisible);
        marker->t0->play(ui::Transition::Endless);
    }
    if (waitStart && bd->running && !bd->prerunning) beginFight();
    // The strip moves before the tiles are placed, because scrollBg works from the map's new
    // position.
    scrollMap(dt);
    scrollBg();
}

void BattleUILogic::beginFight() {
    waitStart = false;
    setHudVisible(true);
    BattleUI& m = model();
    m.t0->play();
    m.d0->t0->play();
    m.d1->t0->play();
    if (!bd->isBoss) return;
    m.bosslaixi->play();
    playSound("battle", "boss");
    Utils::downBgSoundSomeTime(2);
}

void BattleUILogic::setHudVisible(bool visible) {
    BattleUI& m = model();
    m.huihebg->setVisible(visible);
    m.huihelb->setVisible(visible);
    m.d0->setVisible(visible);
    m.d1->setVisible(visible);
    // Asks for fastAble again, or showing the HUD would bring back the button that wireSkip has
    // hidden.
    m.skipbtn->setVisible(visible && bd->fastAble);
    if (is(BattleType::chang)) m.backbtn->setVisible(visible);
    setZDZVisible(visible);
}

void BattleUILogic::updateHuihe() {
    // The index counts single turns from 0, two to a round: 0 and 1 are round 1, 2 and 3 are round
    // 2.
    const int round = bd->huiheIndex / 2 + 1;
    if (is(BattleType::chang)) {
        // Includes the present round: with a limit of 10, round 3 shows 8 left.
        const int left = FeiQiGongChangSystem::huihenum - round + 1;
        model().huihelb->setText(Utils::colorTxt("ffffff", "剩余回合数:") +
                                 Utils::colorTxt("f68e11", std::to_string(left)));
    } else {
        model().huihelb->setText(fmt::format("{}回合", round));
    }

    if (!c0) return;
    BattleBase& map = *model().map0;
    const bool isPlayersTurn = bd->huiheIndex % 2 == 0;
    // A later child is drawn in front. On the player's turn, c0 at 4 and c1 at 5 are swapped; on
    // the enemy's turn the same order is already right.
    if (isPlayersTurn == (map.getChildIndex(c0) < map.getChildIndex(c1))) map.swapChildren(c0, c1);
}

void BattleUILogic::handleCompBattle(EventBattlecompData& event) {
    if (!bd || event.id != bd->id) return;
    setHudVisible(false);
    // The banner is given this view only when both should go away together; otherwise it gets
    // none.
    const Ref<ui::Component> view = goesWithBanner(autoDispose, event.isWin) ? component() : nullptr;
    model().battlecomp->logic()->MyShow(event.isWin, view, is(BattleType::chang));
    if (is(BattleType::battle)) flyGold();
}

void BattleUILogic::onReward(EventBattleRewardData& event) {
    if (bd && event.id == bd->id) model().battlecomp->logic()->rewardData = BattleReward{event.id, event.rewardID};
}

void BattleUILogic::flyGold() {
    const platform::Vec2 from = c1 ? c1->localToRoot() : platform::Vec2();
    for (int64_t* pending : {&BattleSystem::instance->goldID, &BattleSystem::instance->gemID}) {
        // Setting the id to -1 as it is read lets each package fly once, though both the end of a
        // battle and the disposal come here.
        const int64_t package = std::exchange(*pending, -1);
        if (package > 0) TipsTopBarLogic::flyCurrency_1(from, package);
    }
}

void BattleUILogic::handleSetRedPos(EventSetRedPositionData& event) { setRedpos(event.id); }

void BattleUILogic::handleSetRedlock(EventSetRedLockData& event) { setButtonLock(event.id); }

void BattleUILogic::setRedpos(int id) {
    if ((id == RedDot::stageChallenge && is(BattleType::battle)) || (id == RedDot::tower && is(BattleType::ta))) {
        // In the tower the dot also needs a visible challenge button; in the main stage it does
        // not.
        model().red1->setVisible(redDot(id).isRed() && (is(BattleType::battle) || model().tiaozhanbtn->visible()));
    }
}

void BattleUILogic::setButtonLock(int id) {
    if (id == RedDot::loadout) model().settingbtn->setGrayed(!redDot(id).isUnlock());
}

void BattleUILogic::scrollMap(int dt) {
    constexpr float PixelsPerSecond = 500;
    // Going on, the player's place on screen less this margin caps the step: at x 1000 with the
    // map at -800 the player stands at 200, so the strip may move 50 at most.
    constexpr float PlayerMargin = 150;
    BattleBase& map = *model().map0;
    const float distance = targetMapX - map.x();
    if (distance == 0) return;

    float step = static_cast<float>(dt) * PixelsPerSecond / 1000;
    // Going on, the strip waits for the player, who walks more slowly.
    if (distance < 0) step = std::min(step, bd->player()->x + map.x() - PlayerMargin);
    // The last step lands exactly on the target, which the test for a distance of 0 relies on. A
    // frame of 16 ms moves 8 pixels, so a remaining 3 are closed at once.
    map.setX(step > std::abs(distance) ? targetMapX : map.x() + (distance > 0 ? step : -step));
}

void BattleUILogic::scrollBg() {
    const BattleBase& map = *model().map0;
    const int images = std::max(1, bd->numImageOfMap);
    // Starts one panel left of the view: at -1500 the four tiles take panels 1 to 4, and panel 2
    // begins at the left edge.
    int panel = -toInt(map.x() / TileWidth) - 1;
    for (const auto& tile : bgs) {
        tile->setX(TileWidth * static_cast<float>(panel));
        const float edge = map.x() + tile->x();
        tile->setVisible(edge + TileWidth > 0 && edge < ui::Root::instance()->width());
        // Adding the count keeps the remainder from going negative: with 3 images, panel -1 shows
        // image 2. The minimum of 1 above prevents a division by zero.
        tile->setUrl(fmt::format("ui://battle/{}{}", bd->mapid, (panel + images) % images));
        ++panel;
    }
}

// Tiles out of view count as ready, so the answer depends on the visibility that scrollBg last
// set.
bool BattleUILogic::isMapDrawn() const {
    return std::ranges::all_of(bgs,
                               [](const Ref<WidgetLoader>& tile) { return !tile->visible() || tile->isImageLoaded(); });
}

void BattleUILogic::initBubble(int bubbleid, int height) {
    bubbleID = bubbleid;
    modelH = height;
    if (bubbleID != 0) return;
    isBubble = false;
    removeBubble();
}

void BattleUILogic::setBubbleOpen(bool open) {
    if (bubbleID == 0) return;
    isBubble = open;
    if (open) {
        // The first bubble comes after a random wait, drawn in seconds and turned into
        // milliseconds.
        bubbleCD = platform::Random::range(1, 3) * 1000;
    } else {
        removeBubble();
    }
}

// Two countdowns run side by side: showTime takes the present bubble away, and bubbleCD brings the
// next. Should the second end first, the old bubble is removed before the new one is made.
void BattleUILogic::bubbleUpdate(int dt) {
    if (!isBubble) return;
    showTime -= dt;
    if (showTime <= 0) removeBubble();
    bubbleCD -= dt;
    if (bubbleCD > 0) return;

    removeBubble();
    itembubble = ItemBubble::create();
    itembubble->logic()->initItem(bubbleID);
    // The enemy stands near the right edge, so the bubble opens leftwards from above its head.
    itembubble->getChild<ui::Image>("balloon")->setFlip(ui::Axes::X);
    // Subtracting the size puts the bubble's lower right corner at the anchor. With the loader at
    // (0, 0), a bubble of 200 by 80 and a height of 300, it is placed at (-180, -380), and that
    // corner lies at (20, -300).
    itembubble->setPosition(c1->loader->position() - itembubble->size() +
                            platform::Vec2{20, -static_cast<float>(modelH)});
    c1->addChild(itembubble);
    bubbleCD = itembubble->logic()->getCD();
    showTime = GBubblesConfig::getG(bubbleID)->deltime * 1000;
}

void BattleUILogic::removeBubble() {
    // Empties the member as it disposes, so calling this without a bubble, as bubbleUpdate often
    // does, has no effect.
    if (itembubble) std::exchange(itembubble, nullptr)->dispose();
}

}  // namespace Vorna
