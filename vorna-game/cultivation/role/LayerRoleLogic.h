#pragma once

#include "elements/LayerRole.h"

namespace Vorna {

class roleButton1;
struct EventSetRedLockData;
struct EventSetRedPositionData;

struct LayerRoleData : IShowData {
    /// The tab that shows first, locked or not: attributes, equipment, pet or treasures.
    int index = 0;
};

/// The role screen. It only switches between four panels, which look after themselves.
class LayerRoleLogic final : public ViewLogic<LayerRoleLogic, LayerRole, LayerRoleData> {
public:
    static void showTab(int index);

private:
    void bindEvents(EventBinder& events) override;
    void onShow() override;

    Ref<roleButton1> getTopBtn(int index) const;
    /// Empty for a red-dot position that has no tab.
    Ref<roleButton1> tabOf(int type) const;
    void select(int index);
    void setRedpos(int type);
    void setButtonLock(int type);
    void onButton1() { dispose(-1); }

    void handleSetRedPos(EventSetRedPositionData& event);
    void handleSetRedlock(EventSetRedLockData& event);
};

}  // namespace Vorna
