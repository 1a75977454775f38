/*
 * Drives the root screen, which has five pages, a menu and the feature views hosted inside the
 * present page. Showing it sets up the red dots, the locks and the tutorial pointers, and later
 * events refresh one menu position at a time. The page controller `c1` is the shared state:
 * selecting an index fires `onChanged`, which closes what the old page hosted and then lets the
 * new page do its own work. The static helpers that select pages or host views go through
 * `instance`, so they need `onShow` to have run and the screen to be still alive.
 */
#include "vorna-game/main/UIMainLogic.h"

#include "elements/LayerUI.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-game/app/GWidgetControl.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/combat/battle/LayerBattleLogic.h"
#include "vorna-game/combat/tower/TaUILogic.h"
#include "vorna-game/economy/bag/LayerBagLogic.h"
#include "vorna-game/economy/offline/BoardOfflineLogic.h"
#include "vorna-game/house/LayerHouseLogic.h"
#include "vorna-game/main/city/LayerLifeLogic.h"
#include "vorna-game/main/teach/TopTeachLogic.h"
#include "vorna-game/main/topbar/TipsTopBarLogic.h"
#include "vorna-system/offline/OfflineSystem.h"
#include "vorna-system/teach/TeachSystem.h"

namespace Vorna {

namespace {

/// The tutorial steps that point at the menu.
constexpr int TeachBattle = 2;
constexpr int TeachTower = 3;

/// The red-dot position of the first page; the others follow.
constexpr int FirstPagePosition = 2;
constexpr int PageCount = 5;

// Relies on the enum order matching the red-dot positions: `house` is 0 and gives 2, `tabattle` is
// 3 and gives 5, `bag` gives 6.
int positionOf(MainPage page) { return FirstPagePosition + static_cast<int>(page); }

void finishIfCurrent(int step) {
    if (TeachSystemUtils::isCurTeach(step)) TopTeachLogic::finishTeach(step);
}

struct MenuEntry {
    Ref<MainButton> button;
    /// Shown in its place while the page is locked.
    Ref<MainButton> twin;
};

// Position 5 gives 5 - 2 = 3, so `button4` with its twin `button9`. Anything outside 2 to 6 gives
// no entry, which lets the event handlers drop positions that belong to other screens, such as the
// buildings of the city.
std::optional<MenuEntry> menuEntry(const UIMain& m, int position) {
    switch (position - FirstPagePosition) {
        case 0: return MenuEntry{m.button1, m.button6};
        case 1: return MenuEntry{m.button2, m.button7};
        case 2: return MenuEntry{m.button3, m.button8};
        case 3: return MenuEntry{m.button4, m.button9};
        case 4: return MenuEntry{m.button5, m.button10};
        default: return std::nullopt;
    }
}

}  // namespace

void UIMainLogic::bindChilds() {
    makeChild<LayerBattleLogic>("battle");
    makeChild<LayerLifeLogic>("life");
    makeChild<LayerTaBattleLogic>("tabattle");
    makeChild<LayerBagLogic>("bag");
    makeChild<LayerHouseLogic>("house");
    makeChild<LayerUILogic>("ui");
    makeChild<TipsTopBarLogic>("topitem");
}

void UIMainLogic::bindEvents(EventBinder& events) {
    events.on(this, &UIMainLogic::handleShowTeach);
    events.on(this, &UIMainLogic::handleSetRedlock);
    events.on(this, &UIMainLogic::handleSetRedPos);
    events.on<EventShowOfflineData>(this, &UIMainLogic::showOffline);
}

void UIMainLogic::onShow() {
    instance = refOf(this);
    // The inset is taken from the present y, so running this twice on one view would move the menu
    // twice.
    model().bottomGroup->setY(model().bottomGroup->y() - static_cast<float>(Utils::getLexBottomHeight()));
    // A hosted view can also be closed by itself. This drops its entry by serial id, so that the
    // map does not keep a closed logic; for a view that was never hosted the erase does nothing.
    // The key is kept so that `onDispose` can unregister.
    disposeviewKey = GWidgetControl::get().registerDisposeView(
        guarded(this, [this](BaseLogic& closed) { _childpanels.erase(closed.serialID()); }));
    model().topitem->logic()->initTop();
    // The loading screen stays until this one can be seen.
    whenSeen(showData().callback);
    if (OfflineSystemUtils::isShowOfflineView()) showOffline();
    model().c1->onChanged.add(bind(this, &UIMainLogic::onChanged));
    initMenu();
    // Only the battle step is asked for here, because `initMenu` has already shown the tower step
    // through `setButtonLock`.
    if (TeachSystemUtils::isCurTeach(TeachBattle)) showTeach(TeachBattle);
    Utils::playMusic("Common", "bgm", true, true);
}

void UIMainLogic::onDispose() { GWidgetControl::get().removeDisposeView(disposeviewKey); }

void UIMainLogic::initMenu() {
    for (int position = FirstPagePosition; position < FirstPagePosition + PageCount; ++position) {
        setRedpos(position);
        setButtonLock(position);
        // The loop stays within 2 to 6, so the entry is present and can be dereferenced unchecked.
        // The handler captures just the number and does not hold the screen.
        menuEntry(model(), position)->twin->onClick.add([position] { Utils::checkRedPosIsUnlock(position); });
    }
}

void UIMainLogic::setRedpos(int position) {
    if (const auto entry = menuEntry(model(), position)) entry->button->red->setVisible(redDot(position).isRed());
}

// Shows exactly one of the pair. The tower step is tied to this method because it points at
// `button4`, which stays hidden until the page is unlocked; the pointer can therefore appear at
// start-up or at the moment the unlock event arrives.
void UIMainLogic::setButtonLock(int position) {
    const auto entry = menuEntry(model(), position);
    if (!entry) return;
    const bool isOpen = redDot(position).isUnlock();
    entry->button->setVisible(isOpen);
    entry->twin->setVisible(!isOpen);
    if (isOpen && position == positionOf(MainPage::tabattle) && TeachSystemUtils::isCurTeach(TeachTower))
        showTeach(TeachTower);
}

// `step` chooses the button to point at, while the id handed on is that of the current tutorial
// step. Other steps do nothing here.
void UIMainLogic::showTeach(int step) {
    const int current = TeachSystemUtils::getCurTeach();
    if (step == TeachBattle) TopTeachLogic::createTeach(current, model().button3, false);
    if (step == TeachTower) TopTeachLogic::createTeach(current, model().button4, true);
}

void UIMainLogic::showOffline() { Utils::showListView(make<BoardOfflineLogic>(), nullptr, 0); }

void UIMainLogic::handleShowTeach(EventShowTeachData& event) { showTeach(event.id); }

void UIMainLogic::handleSetRedlock(EventSetRedLockData& event) { setButtonLock(event.id); }

void UIMainLogic::handleSetRedPos(EventSetRedPositionData& event) { setRedpos(event.id); }

void UIMainLogic::selectPage(MainPage page) { instance->model().c1->setSelectedIndex(static_cast<int>(page)); }

// Hosted views are closed before the new page acts. In the opposite order, a view that the page's
// own handler hosts would be closed as well.
void UIMainLogic::onChanged() {
    closeHosted();
    switch (static_cast<MainPage>(model().c1->selectedIndex())) {
        case MainPage::house: model().house->logic()->onButton1(); break;

        case MainPage::life: break;

        case MainPage::battle: finishIfCurrent(TeachBattle); break;
        case MainPage::tabattle: finishIfCurrent(TeachTower); break;

        case MainPage::bag: model().bag->logic()->initBag(); break;
    }
}

void UIMainLogic::closeHosted() {
    // `std::exchange` empties the member before the walk, so the erase in the dispose callback and
    // any newly hosted view leave this loop's container alone.
    for (const auto& [id, logic] : std::exchange(_childpanels, {})) {
        TimeDriver::instance.callLater(bind(logic, &BaseLogic::close));
    }
    // These came as bare components with no logic to close, so they are disposed at once instead
    // of in a later call.
    for (const Ref<ui::Component>& component : std::exchange(_childpanel2s, {})) {
        Ctrl::catchFault([&] { component->dispose(); });
    }
}

// The array must keep the order of `MainPage`. An index outside it, including -1, makes `at`
// throw.
Ref<ui::Component> UIMainLogic::currentPage() const {
    const UIMain& m = model();
    return std::array<Ref<ui::Component>, PageCount>{m.house, m.life, m.battle, m.tabattle, m.bag}.at(
        m.c1->selectedIndex());
}

void UIMainLogic::addChildPanel(const Ref<BaseLogic>& logic) {
    const Ref<ui::Component> view = logic->component();
    instance->currentPage()->addChild(view);
    instance->_childpanels[logic->serialID()] = logic;
    // It is still being placed for the layer that it opened in.
    view->setVisible(false);
    // Runs later, so that the opening layer has finished placing the view by then. The guard skips
    // it if the logic has gone in the meantime, which is what makes the raw pointer usable. The
    // origin is set first because `center` then overrides it for views that ask for that.
    TimeDriver::instance.callLater(guarded(logic.get(), [view, hosted = logic.get()] {
        view->setXY(0, 0);
        view->setVisible(true);
        if (hosted->config.isCenter) view->center();
    }));
}

void UIMainLogic::addChildPanel2(const Ref<ui::Component>& component) {
    std::vector<Ref<ui::Component>>& hosted = instance->_childpanel2s;
    instance->currentPage()->addChild(component);
    // Removing the component's earlier entry keeps it listed once, so `closeHosted` disposes it
    // once. Dropping disposed ones here stops the list from growing while the player stays on one
    // page.
    std::erase_if(hosted, [&](const auto& other) { return other == component || other->isDisposed(); });
    hosted.push_back(component);
}

Ref<ui::Button> UIMainLogic::getMenuButton(MainPage page) {
    return menuEntry(instance->model(), positionOf(page))->twin;
}

void UIMainLogic::flyUnlock(const Ref<ui::Widget>& item, int type) {
    constexpr int CityFeature = 2;
    const Ref<ui::Widget> target = type == CityFeature ? model().button2 : model().button1;
    item->tweenScale({0.5f, 0.5f}, 1);
    // At half scale the item's middle lies a quarter of its full size from its corner. With a
    // target at x 300, 80 wide, and an item 200 wide, the end is 300 + 40 - 50 = 290; the shrunken
    // item spans 290 to 390 and is centred on 340, as the target is. This counts on scaling about
    // the top left corner.
    item->tweenMove(target->localToRoot() + target->size() / 2 - item->size() / 4, 1)
        ->onComplete(bind(item, &ui::Widget::dispose));
}

}  // namespace Vorna
