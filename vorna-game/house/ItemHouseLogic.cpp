/*
 * Builds the current house with its furniture and keeps the hero's animation in step with the
 * kungfu being trained. `onPrepare` builds the map ahead of time, `onShow` has `initLevel` take it
 * over, and `placePiece` moves each furniture widget into one of two layers and records it in
 * `itmes`. The price button and the purchase event both find their widget there by id, so
 * `initLevel` has to come before them. The hero runs apart from this: `initRole` loads the look
 * and `initState` picks the motion, remembered in `curRoleState`.
 */
#include "vorna-game/house/ItemHouseLogic.h"

#include "elements/FurnitureWidget.h"
#include "vorna-framework/engine/core/StringUtils.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/app/SkeletonLoader.h"
#include "vorna-game/cultivation/kungfu/KungfuBoards.h"
#include "vorna-game/house/HouseBoards.h"
#include "vorna-platform/ui/Package.h"
#include "vorna-system/house/HouseSystem.h"
#include "vorna-system/kungfu/MartialSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {
namespace {

constexpr int NoFurniture = -1;
constexpr int RevealDelayMs = 1500;
constexpr std::string_view Arriving = "chuchang_01";
constexpr std::string_view Placed = "chuchang_02";

}  // namespace

// Handlers without a parameter need the event type named; for the rest it is deduced. A new kungfu
// or stage reloads the hero, while level, experience and unlock events only check the motion
// again.
void ItemHouseLogic::bindEvents(EventBinder& events) {
    events.on<EventSetCurkungfuData>(this, &ItemHouseLogic::handleSetCurKungfu);
    events.on<EventSetStageData>(this, &ItemHouseLogic::handleSetStage);
    events.on<EventSetKungfuLvData>(this, &ItemHouseLogic::handleSetKungfuLevel);
    events.on<EventSetKungfuExpData>(this, &ItemHouseLogic::handleSetCurKungfuExp);
    events.on<EventUnlockKungfuData>(this, &ItemHouseLogic::handleUnlockKungfu);
    events.on(this, &ItemHouseLogic::handleSetLevel);
    events.on(this, &ItemHouseLogic::handleUnLockFurniture);
    events.on(this, &ItemHouseLogic::handleSetHouseState);
    events.on(this, &ItemHouseLogic::handleSetRedPos);
}

/// The map of the current house is there with the scene's other pictures, and the hero's look with them, so that the
/// scene shows whole at once.
void ItemHouseLogic::onPrepare() {
    // What the hero plays is chosen as the scene shows.
    skeletonloader = make<SkeletonLoader>(model().loader1);
    skeletonloader->loadAnim(std::to_string(UserSystemUtils::model()));
    // Kept beside the map so that `initLevel` can tell whether the house changed before the scene
    // showed.
    preparedLevel = HouseSystemUtils::level();
    preparedMap = ui::Package::createObject("house", GHouseConfig::getG(preparedLevel)->uiname).as<ui::Component>();
    if (!preparedMap) return;
    // Its furniture shows no still picture (`placePiece`), so none is asked for.
    for (const Ref<ui::Widget>& child : preparedMap->getChildren()) {
        // Only children with custom data are furniture; the rest belong to the map itself and stay
        // in it.
        if (child->customData) child.as<FurnitureWidget>()->icon1->setSource("");
    }
    model().housemap->addChild(preparedMap);
}

void ItemHouseLogic::onShow() {
    initLevel(HouseSystemUtils::level());
    initUnlockBtn();
    model().house_state->setSelectedIndex(HouseState::home);
    model().unlockBtn->onClick.add(bind(this, &ItemHouseLogic::onUnlockItem));
    handleSetCurKungfu();
    setRedpos(RedDot::furniture);
}

void ItemHouseLogic::initLevel(int level) {
    itmes.clear();
    // Emptied on first use, so a later change of house builds a new map.
    Ref<ui::Component> map = std::exchange(preparedMap, nullptr);
    if (map && preparedLevel != level) map = nullptr;
    // Taken out before the layers are cleared, or the map about to be reused would go with their
    // old contents. A map prepared for another level stays in and is cleared.
    if (map) model().housemap->removeChild(map);
    for (const auto& layer : {model().housemap, model().backLayer, model().qianLayer}) layer->removeChildren(true);
    if (!map) map = ui::Package::createObject("house", GHouseConfig::getG(level)->uiname).as<ui::Component>();
    model().housemap->addChild(map);
    // A house that has nothing bought yet gets its empty record here.
    const Ref<SDHouseLevelData> bought = HouseSystemUtils::getlevelData(level);
    for (const Ref<ui::Widget>& child : map->getChildren()) {
        if (child->customData) placePiece(child.as<FurnitureWidget>(), *bought);
    }
}

void ItemHouseLogic::placePiece(const Ref<FurnitureWidget>& widget, const SDHouseLevelData& bought) {
    const int id = StringUtils::parseInt(*widget->customData);
    const auto row = GFurnitureConfig::getG(id);
    (row->layer == 0 ? model().backLayer : model().qianLayer)->addChild(widget);
    widget->icon1->setXY(row->pos.at(0), row->pos.at(1));
    // The still picture is the buy board's; here it would flash up before the skeleton arrives.
    widget->icon1->setSource("");
    // Unbought pieces are recorded too: `revealUnlockBtn` needs their position, and
    // `handleUnLockFurniture` makes them visible.
    const Piece& piece = itmes[id] = {widget, make<SkeletonLoader>(widget->icon1)};

    const bool isBought = bought.locks.get(id);
    widget->setVisible(isBought);
    // The skeleton of an unbought piece is not loaded until the purchase event asks for it.
    if (!isBought) return;
    piece.skeleton->loadAnim(id);
    piece.skeleton->playAnim(Placed, true);
}

void ItemHouseLogic::initUnlockBtn() {
    model().unlockBtn->unlockBtn->setVisible(false);
    if (HouseSystemUtils::curFurnitureId() == NoFurniture) return;
    TimeDriver::instance.setTimeOut(bind(this, &ItemHouseLogic::revealUnlockBtn), RevealDelayMs);
}

void ItemHouseLogic::revealUnlockBtn() {
    // The id is read again after the delay, since a purchase or a move may have changed it
    // meanwhile. An id that is not in this house ends the call with the button untouched.
    const auto next = itmes.find(HouseSystemUtils::curFurnitureId());
    if (next == itmes.end()) return;
    Button7& button = *model().unlockBtn->unlockBtn;
    button.setVisible(true);
    button.setTitle(NumberExtension::ToLargeNum(HouseSystemUtils::getItemPrice(next->first)));
    button.setPosition(next->second.widget->position());
}

void ItemHouseLogic::onUnlockItem() {
    if (HouseSystemUtils::curFurnitureId() == NoFurniture) return;
    const auto data = BoardBuyFurnitureLogic::newData();
    data->level = HouseSystemUtils::level();
    data->id = HouseSystemUtils::curFurnitureId();
    BoardBuyFurnitureLogic::show(data);
}

void ItemHouseLogic::initRole() {
    // One loader serves every look, so that a slow load of an earlier look cannot replace a later one.
    if (!skeletonloader) skeletonloader = make<SkeletonLoader>(model().loader1);
    skeletonloader->loadAnim(std::to_string(UserSystemUtils::model()));
    skeletonloader->scale(UserSystemUtils::scale());
    // Forgetting the state makes `initState` start an animation even if the hero was already in
    // that state, which a newly loaded look needs.
    curRoleState = RoleState::none;
    initState();
}

void ItemHouseLogic::initState() {
    const auto kungfu = MartialSystemUtils::curKungfu();
    // Full experience counts as idle: with 99 of 100 the hero practises, with 100 of 100 he stops.
    const bool isPractising = kungfu && kungfu->isUnLock() && kungfu->exp() < kungfu->expmax();
    const RoleState state = isPractising ? RoleState::practising : RoleState::idle;
    // Experience events come here repeatedly, and returning on an unchanged state keeps the
    // running animation from starting over.
    if (std::exchange(curRoleState, state) == state) return;
    if (isPractising) return performKungfu(*skeletonloader, *kungfu);
    skeletonloader->setOffset({});
    skeletonloader->playAnim(MartialSystemUtils::getActionName(KungfuAction::idle, 0), true);
}

void ItemHouseLogic::setRedpos(int type) {
    if (type == RedDot::furniture) model().unlockBtn->unlockBtn->red1->setVisible(redDot(type).isRed());
}

void ItemHouseLogic::handleSetLevel(EventSetHouseLevelData& event) {
    initLevel(event.level);
    initUnlockBtn();
}

void ItemHouseLogic::handleUnLockFurniture(EventUnLockFurnitureData& event) {
    if (const auto bought = itmes.find(event.id); bought != itmes.end()) {
        const auto& [widget, skeleton] = bought->second;
        widget->setVisible(true);
        playCommonSound("unlockzb");
        skeleton->loadAnim(event.id);
        // The arrival plays first and its end starts the standing loop. The callback holds a raw
        // pointer, so the guard has to be on that same skeleton.
        skeleton->playAnim(Arriving, guarded(skeleton.get(), [placed = skeleton.get()] {
                               UserSystemUtils::announceCapacity();
                               placed->playAnim(Placed, true);
                           }));
    }
    initUnlockBtn();
    // No next piece means this purchase completed the house, so the move is offered unless this is
    // the top level.
    if (HouseSystemUtils::curFurnitureId() == NoFurniture && !HouseSystemUtils::isLevelMax()) UIMoveHouseLogic::show();
}

void ItemHouseLogic::handleSetHouseState(EventSetHouseStateData& event) {
    model().house_state->setSelectedIndex(event.state);
}

void ItemHouseLogic::handleSetRedPos(EventSetRedPositionData& event) { setRedpos(event.id); }

}  // namespace Vorna
