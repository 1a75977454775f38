#pragma once

#include "vorna-framework/engine/core/Prelude.h"

namespace Vorna {

struct ResultData;

enum class EAdScene { GAME = 1 };

/// The one way to a rewarded video.
struct AdUtils {
    /// Runs `rewardFunc` once the video has been watched to its end. The screen may be gone by then, so whatever must
    /// be paid is captured by value and not tied to the screen. `adType` is a `GAdvertTypeConfig` row.
    static void showRewardVideo(int adType, EAdScene adScene, Action rewardFunc);
    static void showRewardVideo(int adType, std::string_view adName, EAdScene adScene,
                                Callback<void(const ResultData&)> playOverFunc);
};

}  // namespace Vorna
