#include "vorna-game/app/GWidgetControl.h"

#include "vorna-data/config/TextTables.h"
#include "vorna-framework/app/flow/CommonSetting.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-game/app/AllElements.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-system/common/SystemUtils.h"

namespace Vorna {

GWidgetControl& GWidgetControl::get() { return *GameC::widget.as<GWidgetControl>(); }

void GWidgetControl::init() {
    WidgetControl::init();
    getlanguage = [](const std::string& text) {
        const auto row = GLanguageConfig::getG(text);
        return row ? row->getStr(CommonSetting::languageType).value_or(text) : text;
    };
}

void GWidgetControl::onRegisteredCom() {
    for (const ElementInfo* element : allElements()) {
        // The adventure page was never finished, and is built as a plain component.
        if (element->name != "LayerAdventure") element->registWidget();
    }
}

void GWidgetControl::onShowView(BaseLogic& logic) {
    // The first screen ends the start-up, and with it the hurried frames: the loading screen, or a message box that
    // waits for the player.
    platform::Application::settle();
    Ctrl::log("[GWidgetControl] 显示:" + logic.name);
}

void GWidgetControl::onDisposeView(BaseLogic& logic) {
    for (const auto& [key, callback] : std::map(disposeCallback)) callback(logic);
    if (logic.serialID() == curSerialID) nextListView();
    Ctrl::log("[GWidgetControl] 销毁:" + logic.name);
}

int GWidgetControl::addListView(const Ref<BaseLogic>& logic, const Ref<IShowData>& data, int layerid) {
    if (curSerialID == -1) {
        openQueued({logic, data});
    } else {
        boardlist[layerid].push_back({logic, data});
    }
    return logic->serialID();
}

void GWidgetControl::nextListView() {
    curSerialID = -1;
    const auto waiting = std::ranges::find_if(boardlist, [](const auto& layer) { return !layer.second.empty(); });
    if (waiting == boardlist.end()) return;
    const showViewModel board = waiting->second.front();
    waiting->second.pop_front();
    openQueued(board);
}

void GWidgetControl::openQueued(const showViewModel& board) {
    // Set first: the view may show, and even close again, before `addView` returns.
    curSerialID = board.logic->serialID();
    if (addView(board.logic, board.data) == -1) curSerialID = -1;
}

void GWidgetControl::withdrawListView(int serialID) {
    for (auto& [layer, queue] : boardlist) {
        std::erase_if(queue, [&](const showViewModel& board) { return board.logic->serialID() == serialID; });
    }
}

std::string GWidgetControl::registerDisposeView(Callback<void(BaseLogic&)> callback) {
    std::string key = SystemUtils::GenerateStringID();
    disposeCallback[key] = std::move(callback);
    return key;
}

}  // namespace Vorna
