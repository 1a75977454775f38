#pragma once

#include "elements/UIUnlock.h"

namespace Vorna {

struct GEventConfig;
struct GEventTypeConfig;

/// Entry i of both lists describes row i.
struct UIUnlockData : IShowData {
    std::vector<Ref<const GEventTypeConfig>> unlocks;
    std::vector<Ref<const GEventConfig>> unlockNames;
};

/// The features that a tower floor has opened. A tap sends each to its page's button in the menu.
class UIUnlockLogic final : public ViewLogic<UIUnlockLogic, UIUnlock, UIUnlockData> {
    void onShow() override;
    void flyRows();
};

}  // namespace Vorna
