#pragma once

// The pictures of the SDK's two windows, in design units. They need no asset but the fallback font.

#include "vorna-platform/engine/Math.h"

namespace platform {
class Canvas;
}

namespace platform::sdk {

/// What plays in place of a video: a boat crosses a lake at dusk, over a saying of the martial world.
struct VideoCard {
    static constexpr float durationSeconds = 3;
    static constexpr int sayingCount = 8;

    static constexpr Rect board{40, 230, 670, 890};
    static constexpr Rect picture{80, 310, 590, 470};
    static constexpr Rect closeButton{board.right() - 62, board.y - 34, 96, 96};

    static void paint(Canvas& canvas, float seconds, int saying);
};

/// Tells the player that no personal data is collected.
struct PrivacyCard {
    static void paint(Canvas& canvas);
};

}  // namespace platform::sdk
