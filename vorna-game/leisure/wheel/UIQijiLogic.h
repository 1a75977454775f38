#pragma once

#include "elements/UIQiji.h"
#include "elements/UIWheelMap.h"

namespace Vorna {

/// The ruins that follow a ferris wheel: up to three buildings, explored in turn for a reward each.
class UIQijiLogic final : public ViewLogic<UIQijiLogic, UIQiji> {
private:
    void onShow() override;
    void updateUI();
    void explore();

    // By step.
    std::array<Ref<ui::Component>, 3> btns;
    std::array<Ref<ui::Component>, 3> clouds;
};

/// Names the place where the ferris wheel stands.
class UIWheelMapLogic final : public ViewLogic<UIWheelMapLogic, UIWheelMap> {
    void onShow() override;
};

}  // namespace Vorna
