#include "vorna-game/main/topbar/BoardUpCapacityLogic.h"

#include "vorna-framework/engine/core/Tween.h"
#include "vorna-game/app/Screen.h"

namespace Vorna {
namespace {

constexpr int PauseMs = 500;
constexpr int CountMs = 700;
constexpr int SlideMs = 200;
constexpr float SlideDistance = 130;

}  // namespace

void BoardUpCapacityLogic::onShow() {
    // The boards behind it in the queue need not wait.
    Utils::nextListView();
    // It comes through the board queue, which records nothing: recorded here, so that the next change closes it.
    dispose(-1);
    recordOpen();
    showCount(showData().oldCapacity, showData().newCapacity - showData().oldCapacity);
    TimeDriver::instance.setTimeOut(bind(this, &BoardUpCapacityLogic::countUp), PauseMs);
    config.isHaveMask = false;
}

void BoardUpCapacityLogic::onDispose() {
    // However early it closes, the top bar learns the power, and the record forgets it.
    tellTopBar();
    dispose(serialID());
}

void BoardUpCapacityLogic::showCount(int capacity, int gainLeft) {
    model().item1->text1->setText(fmt::format("战力:{}", capacity));
    model().item1->text2->setText(fmt::format("+{}", gainLeft));
}

void BoardUpCapacityLogic::countUp() {
    playCommonSound("zlup");
    const auto goal = static_cast<float>(showData().newCapacity);
    const auto count = [this, goal](float value) { showCount(platform::toInt(value), platform::toInt(goal - value)); };
    Tween::normal.create(static_cast<float>(showData().oldCapacity), goal, CountMs, guarded(this, count),
                         bind(this, &BoardUpCapacityLogic::slideAside));
}

void BoardUpCapacityLogic::slideAside() {
    const Ref<ItemHouse_2> row = model().item1;
    row->img1->setVisible(false);
    row->text2->setVisible(false);
    const auto slide = [row, iconX = row->img2->x(), textX = row->text1->x()](float distance) {
        row->img2->setX(iconX + distance);
        row->text1->setX(textX + distance);
    };
    Tween::normal.create(0, SlideDistance, SlideMs, slide,
                         guarded(this, [this] { model().anim->play(bind(this, &BoardUpCapacityLogic::finish)); }));
}

void BoardUpCapacityLogic::finish() {
    tellTopBar();
    dispose(serialID());
}

void BoardUpCapacityLogic::tellTopBar() {
    if (!std::exchange(_hasTold, true)) EventUpdateCapacityData::create()->dispatch();
}

void ItemHouse_1Logic::initItem(std::string_view type, std::string_view a, std::string_view b) {
    model().text1->setText(fmt::format("{}:", type));
    model().text2->setText(a);
    model().text3->setText(b);
}

}  // namespace Vorna
