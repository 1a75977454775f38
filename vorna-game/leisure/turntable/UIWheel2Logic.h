#pragma once

#include "elements/UIWheel2.h"
#include "elements/WheelActiveItem.h"

namespace Vorna {

struct GInvitationConfig;
struct Wheel2DrawData;

/// The festival's turntable, whose draws the server makes, and its page of invitations. A drawn prize waits in the save
/// until a screen shows it, so this one may close at any moment.
class UIWheel2Logic final : public ViewLogic<UIWheel2Logic, UIWheel2> {
private:
    void bindEvents(EventBinder& events) override;
    void onShow() override;
    void onUpdate(int dt) override;

    void updateUI();
    void showSlots();
    void showAttempts();
    void showHelp();

    void initDraws();
    /// While no draw can begin, makes the attempt button refuse before it charges.
    void guardAttemptButton();
    bool isDrawing() const;
    void beginRequest();
    void onTicket();
    void onDrawn(const Wheel2DrawData& result);
    void rotTo(int rid);
    void endDraw();
    /// Delivers and shows the newest of the prizes that wait.
    void showGetItemPan();

    void initInvitations();
    /// The player's team has changed.
    void onrequestMyCode() { updateUI(); }
    void showChests();
    void showActivityItems(const Ref<WheelActiveItem>& chest);
    void onChest(ui::Event& tap);
    void join();

    /// From the payment until the pan stops.
    bool roting = false;
    /// The server's answer is awaited, and the pan turns freely.
    bool requesting = false;
    /// An earlier screen's draw was still under way when this one opened.
    bool awaitsEarlierDraw = false;
    /// The chest whose bubble is open.
    Ref<const GInvitationConfig> lastNext;
};

}  // namespace Vorna
