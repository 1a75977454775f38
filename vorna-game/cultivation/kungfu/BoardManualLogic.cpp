/*
 * Lists the kungfus of the chosen tab, learnt ones first, and marks the tabs and places where a
 * gift waits. A change of tab rebuilds `_ids`, from which the virtual list then draws its places
 * through renderItem, so `_ids` must be in its final order before the count is set. The board and
 * its places listen for red dot events separately.
 */
#include "vorna-game/cultivation/kungfu/BoardManualLogic.h"

#include "vorna-game/app/Screen.h"
#include "vorna-game/cultivation/Growth.h"
#include "vorna-game/cultivation/kungfu/KungfuBoards.h"
#include "vorna-game/main/UIMainLogic.h"
#include "vorna-system/kungfu/MartialSystem.h"

namespace Vorna {
namespace {

// The tabs after the first and the children gfbtn1 to gfbtn10 follow the same numbers, so the
// layout has to change along with this count.
constexpr int Kinds = 10;
constexpr int AllKinds = 0;
/// Empty places fill a shorter tab up to this.
constexpr int LeastPlaces = 12;

bool isLearnt(int id) { return MartialSystemUtils::getKungfu(id)->isUnLock(); }
bool hasGift(int id) { return MartialSystemUtils::getKungfu(id)->isCanAward(); }

}  // namespace

void BoardManualLogic::bindEvents(EventBinder& events) { events.on(this, &BoardManualLogic::handleSetRedPos); }

void BoardManualLogic::onShow() {
    config.isNotFullScreen = false;
    UIMainLogic::addChildPanel(refOf(this));
    BoardManual& board = model();
    lowerForNotch(*board.top);
    shortenForNotch(*board.list1);
    board.button1->onClick.add(bind(this, &BoardManualLogic::onButton1));
    board.c1->onChanged.add(bind(this, &BoardManualLogic::onControllerEvent));
    board.list1->setVirtual();
    board.list1->itemRenderer = bind(this, &BoardManualLogic::renderItem);
    // The listener runs only on a change of tab, so the first tab is filled by hand, once the
    // renderer is in place.
    onControllerEvent();
    setRedpos(RedDot::kungfuAward);
}

void BoardManualLogic::onControllerEvent() {
    // Emptying the list first scrolls it back to the top.
    model().list1->setNumItems(0);
    const int tab = model().c1->selectedIndex();
    _ids.clear();
    for (int kind = 1; kind <= Kinds; ++kind) {
        if (tab != AllKinds && tab != kind) continue;
        std::ranges::copy(MartialSystemUtils::getKungfusByType(kind), std::back_inserter(_ids));
    }
    // The order within each part is kept, and the distance to the boundary is the number learnt.
    // With 2 of 5 learnt the caption reads "2/5", though the list has 12 places.
    const auto learnt = std::stable_partition(_ids.begin(), _ids.end(), isLearnt) - _ids.begin();
    model().list1->setNumItems(std::max(static_cast<int>(_ids.size()), LeastPlaces));
    model().text1->setText(fmt::format("{}/{}", learnt, _ids.size()));
}

void BoardManualLogic::renderItem(int index, const Ref<ui::Widget>& item) {
    const auto place = item.as<ItemManual1>()->logic();
    // Places beyond the ids are set up without one, which also clears a place that showed a kungfu
    // before.
    index < std::ssize(_ids) ? place->initItem(_ids.at(index)) : place->initItem();
}

void BoardManualLogic::setRedpos(int type) {
    if (type != RedDot::kungfuAward) return;
    for (int kind = 1; kind <= Kinds; ++kind) {
        const auto tab = model().getChild<ManualButton1>(fmt::format("gfbtn{}", kind));
        // A tab is marked as soon as one kungfu of its kind has a gift, whichever tab is open.
        tab->red->setVisible(std::ranges::any_of(MartialSystemUtils::getKungfusByType(kind), hasGift));
    }
}

void BoardManualLogic::handleSetRedPos(EventSetRedPositionData& event) { setRedpos(event.id); }

void ItemManual1Logic::bindEvents(EventBinder& events) { events.on(this, &ItemManual1Logic::handleSetRedPos); }

void ItemManual1Logic::onShow() { model().itemkf->onClick.add(bind(this, &ItemManual1Logic::onButton1)); }

void ItemManual1Logic::initItem(int id) {
    // Set first, because setRedpos below and later taps go by it.
    kfid = id;
    const Ref<kungfuData> kungfu = MartialSystemUtils::getKungfu(id);
    model().c1->setSelectedIndex(Filled);
    model().text1->setText(kungfu->name());
    model().itemkf->logic()->initItem(kungfu->icon(), kungfu->type(), -1);
    model().itemkf->setGrayed(!kungfu->isUnLock());
    setRedpos(RedDot::kungfuAward);
}

void ItemManual1Logic::setRedpos(int type) {
    if (type == RedDot::kungfuAward) model().red->setVisible(redDot(type).isRed_tag(kfid));
}

void ItemManual1Logic::onButton1() {
    // The click listener stays bound while a place is empty, so the page decides whether `kfid`
    // counts.
    if (model().c1->selectedIndex() != Filled) return;
    if (!isLearnt(kfid)) return Utils::Tip("功夫未解锁");
    const auto data = BoardKungfuInfoLogic::newData();
    data->id = kfid;
    data->isAward = true;
    data->type = BoardKungfuInfoData::catalogue;
    BoardKungfuInfoLogic::show(data);
}

void ItemManual1Logic::handleSetRedPos(EventSetRedPositionData& event) { setRedpos(event.id); }

}  // namespace Vorna
