#pragma once

#include "elements/BoardCadpa.h"
#include "elements/UILoading.h"

namespace Vorna {

/// The title screen. Its bar measures no work: it fills in a fixed time, and then the main screen opens.
class UILoadingLogic final : public ViewLogic<UILoadingLogic, UILoading> {
    static constexpr int loadtime = 1500;
    /// How long before the bar ends the main screen starts to be made.
    static constexpr int mainScreenAheadMs = 1000;
    /// While the age notice is open.
    static inline bool isPause = false;

    void onShow() override;
    void onUpdate(int dt) override;
    static void openAgeNotice();
    static void openMainScreen();

    int index = 0;
    bool isloadover = false;
    /// The frame that first showed the screen, -1 until then.
    int64_t seenFrame = -1;
};

struct BoardCadpaData : IShowData {
    /// Runs when the notice closes, however that happens.
    Action callback;
};

/// The age-rating notice.
class BoardCadpaLogic final : public ViewLogic<BoardCadpaLogic, BoardCadpa, BoardCadpaData> {
    void onShow() override;
    void onDispose() override { showData().callback(); }
};

}  // namespace Vorna
