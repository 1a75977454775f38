#pragma once

#include "elements/UIDuihuan.h"
#include "elements/UISetting.h"

namespace Vorna {

/// The player's profile, the volumes, and the ways to mail, gift codes and the privacy settings.
class UISettingLogic final : public ViewLogic<UISettingLogic, UISetting> {
    void bindEvents(EventBinder& events) override;
    void onShow() override;

    void showProfile();
    void wireButtons();
    void showPlayerGroup();
    void refreshMailDot();
    /// New mails have been merged.
    void onEventRequestEmailData() { refreshMailDot(); }
    void onReadEmail() { refreshMailDot(); }
};

/// Redeems a gift code: from the table if it is there, or else on the server.
class UIDuihuanLogic final : public ViewLogic<UIDuihuanLogic, UIDuihuan> {
    void onShow() override;
    void refreshPlaceholder();
    void redeem();
};

}  // namespace Vorna
