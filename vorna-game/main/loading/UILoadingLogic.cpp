#include "vorna-game/main/loading/UILoadingLogic.h"

#include "vorna-data/event/BIEvents.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/main/UIMainLogic.h"
#include "vorna-platform/engine/Application.h"

namespace Vorna {

void UILoadingLogic::onShow() {
    config.isNotFullScreen = false;
    config.isCenter = true;
    BIInitData::create(1, "开始加载", "4g")->sendAndDispose();
    BILoginData::create()->sendAndDispose();
    model().loadbar->setMax(loadtime);
    model().loadbar->setValue(0);
    model().button1->onClick.add(&openAgeNotice);
    whenSeen(guarded(this, [this] { seenFrame = platform::Application::frameCount(); }));
}

void UILoadingLogic::onUpdate(int dt) {
    // The bar starts in the frame after the one that first shows the screen, as it would where the screen shows at
    // once: while its pictures come, no one sees it run.
    if (isPause || !hasModel() || seenFrame < 0 || platform::Application::frameCount() <= seenFrame) return;
    // The main screen is made while the bar runs, after the loading screen's own first frames, so that it shows as
    // soon as the bar ends: its packages, its model and the pictures that it shows first take some frames.
    if (index < loadtime - mainScreenAheadMs && index + dt >= loadtime - mainScreenAheadMs) UIMainLogic::makeAhead();
    index = std::min(index + dt, loadtime);
    model().loadbar->setValue(index);
    if (index == loadtime && !std::exchange(isloadover, true)) {
        // The frame that fills the bar shows it full, and the main screen opens in the next: a call deferred from this
        // frame's updates would run before it is drawn, and the screen made ahead would cover the bar at once.
        TimeDriver::instance.callLater([] { TimeDriver::instance.callLater(&openMainScreen); });
    }
}

void UILoadingLogic::openAgeNotice() {
    isPause = true;
    const auto data = BoardCadpaLogic::newData();
    data->callback = [] { isPause = false; };
    BoardCadpaLogic::show(data);
}

void UILoadingLogic::openMainScreen() {
    const auto data = UIMainLogic::newData();
    // Its pictures are let go once the main screen is seen, and freed when their keep time is out.
    data->callback = [] { dispose(-1); };
    BIInitData::create(2, "进入主界面", "4g")->sendAndDispose();
    UIMainLogic::show(data);
}

void BoardCadpaLogic::onShow() {
    model().button1->onClick.add([] { dispose(-1); });
}

}  // namespace Vorna
