#pragma once

// Raising the tier ("jie") of a whole kind of kungfu with its books.

#include "elements/UIJinjie.h"
#include "elements/UIJinjieYuLan.h"

namespace Vorna {

class JinjieCell;
struct EventSetRedPositionData;
struct GKungfuAdvancedConfig;

/// A cell for each kind. The screen lives inside the house page, and closes when that is left.
class UIJinjieLogic final : public ViewLogic<UIJinjieLogic, UIJinjie> {
    void bindEvents(EventBinder& events) override;
    void onShow() override;
    void onResize();
    Ref<JinjieCell> cellOf(int type) const;
    void updateUI();
    void fillCell(int type);
    void preview(int type);
    void advance(int type);
    void setRedpos(int position, int type);
    void handleSetRedPos(EventSetRedPositionData& event);
};

struct UIJinjieYuLanData : IShowData {
    int type = 0;
    /// The step to the next tier.
    Ref<const GKungfuAdvancedConfig> config;
    /// The step to the present tier; empty at tier 0.
    Ref<const GKungfuAdvancedConfig> preConfig;
};

/// The attributes from kungfu, with a kind's present bonus and with its next.
class UIJinjieYuLanLogic final : public ViewLogic<UIJinjieYuLanLogic, UIJinjieYuLan, UIJinjieYuLanData> {
    void onShow() override;
    void addRow(std::string_view label, int now, int next);
};

}  // namespace Vorna
