#pragma once

#include "elements/BoardOffline.h"
#include "vorna-framework/engine/core/BigInteger.h"

namespace Vorna {

/// Offers the gold of an absence, plainly or multiplied after a video. The main screen queues it.
class BoardOfflineLogic final : public ViewLogic<BoardOfflineLogic, BoardOffline> {
    void onShow() override;
    /// A claim to make at once or after a video, by when the board may have closed. Only a board's first one pays.
    Action claim(int scale);

    BigInteger award;
    Ref<bool> _isPaid = make<bool>(false);
};

}  // namespace Vorna
