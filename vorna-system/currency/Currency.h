#pragma once

namespace Vorna {

enum class ECurrencyType {
    gold = 1,
    diamond = 2,
    ad = 3,  ///< a price that is paid by watching a video
    strongfossil_1 = 4,
    wheelAddMan = 5,  ///< tickets for the turntable
};

/// Why a balance changed; it only travels with the event.
enum class ECurrencyAddTag { def, update, unlockFurniture, unlockKF, uplevelKF, offline };

}  // namespace Vorna
