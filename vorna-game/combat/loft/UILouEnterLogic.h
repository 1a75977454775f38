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
    void handleSetCapacity() { updateUI(); }
    void onAttempt(int difficulty);
};

struct UILouEnterCellData : IShowData {};

/// A form of a difficulty's row as a screen of its own, which has no layout and which nothing opens.
class UILouEnterCellLogic final : public BaseLogic {
public:
    std::string_view getModelName() const override { return "UILouEnterCell"; }
    Ref<IShowData> getData() const override { return make<UILouEnterCellData>(); }
};

}  // namespace Vorna
