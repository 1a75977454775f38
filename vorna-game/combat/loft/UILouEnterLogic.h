#pragma once

#include "elements/LouEnter.h"
#include "elements/UILouEnter.h"

namespace Vorna {

/// Where a run of the treasure loft ("lou") begins: a row for each difficulty, to challenge or, once cleared, to sweep.
class UILouEnterLogic final : public ViewLogic<UILouEnterLogic, UILouEnter> {
    void bindEvents(EventBinder& events) override;
    void onShow() override;
    void fillRow(LouEnter& row, int difficulty);
    void updateUI();
    void onAttempt(int difficulty);
};

}  // namespace Vorna
