#pragma once

#include "vorna-system/common/GameSystem.h"

namespace Vorna {

/// Raises the unlock events of the levels that kungfus reach.
class UnlockSystem final : public GameSystem<UnlockSystem, SDUnlockData> {
    void bindEvents(EventBinder& events) override;
    void handleSetLevel(EventSetKungfuLvData& event);
};

/// Unlock events: each `GEventConfig` row names an `UnlockKind` and a target of that kind.
struct UnlockSystemUtils {
    /// Announces an unlock; an id without a row does nothing.
    static void unlockEvent(int eventid);
    /// Empty for an id without a row.
    static std::string getEventName(int eventid);

    /// The tower floor whose win opens a target; 0 when none does or the unlock-all switch is on.
    static int getTowerLayer(int type, int id);
    static int getTowerLayer(int eventid);
    /// Whether that floor has been passed.
    static bool getTowerLayerIsUnLock(int type, int id);
    static bool getTowerLayerIsUnLock(int eventid);

    /// The `GKungfuOpenConfig` row that opens feature `type`; 0 when none does.
    static int getKungfuUnlockID(int type);
    /// Whether one of these events has `num` as its target.
    static bool anyOpens(const std::vector<int>& eventids, int num);
};

}  // namespace Vorna
