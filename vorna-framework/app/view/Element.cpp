/*
 * Builds components from their layout address and tracks, for each view class, the serial ids of
 * its open views. An id is recorded before the view is added and erased before it is removed.
 */
#include "vorna-framework/app/view/Element.h"

#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/view/WidgetControl.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-platform/ui/Package.h"

namespace Vorna {

void ElementInfo::registWidget() const { ui::ObjectFactory::setCreator(address, creator); }

Ref<ui::Widget> ElementInfo::create(std::string_view subModelName) const {
    if (!URL(subModelName).empty()) return ui::Package::createObject(address);
    Ctrl::errorLog(fmt::format("[{}.create] 找不到 指定 model ：{}", name, subModelName));
    return nullptr;
}

int OpenViews::show(const ElementInfo& element, Maker makeLogic, std::string_view modelName,
                    const Ref<IShowData>& showData, const Callback<void(bool)>& showOver) {
    if (element.URL(modelName).empty()) {
        Ctrl::errorLog(fmt::format("[{}] 不存在 子模块 {}", element.name, modelName));
        // Nothing has been made or recorded yet, so -1 stands for no view.
        return -1;
    }
    const Ref<BaseLogic> logic = makeLogic();
    // Recorded first, because a view may close itself through its class while it shows.
    serialIDDict.insert(logic->serialID());
    return GameC::widget->addView(logic, showData, showOver);
}

void OpenViews::makeAhead(Maker makeLogic) { GameC::widget->makeAhead(makeLogic()); }

void OpenViews::dispose(int serialID) {
    // Both branches yield a temporary set. With ids {3, 7} and -1 the loop walks a copy, so
    // erasing from the member does not disturb it.
    for (const int id : serialID == -1 ? serialIDDict : std::set{serialID}) {
        serialIDDict.erase(id);
        GameC::widget->removeView(id, false);
    }
}

}  // namespace Vorna
