#pragma once

#include "vorna-data/config/DailyTables.h"
#include "vorna-data/save/SavedRows.h"
#include "vorna-system/common/GameSystem.h"
#include "vorna-system/common/SystemUtils.h"

namespace Vorna {

/// A feature with attempts a day under an `AttemptRule`. Its record holds the `count` of the local day `timeid`.
template <class Self, class Record, int Rule>
class AttemptSystem : public GameSystem<Self, Record> {
public:
    /// Whether the saved count is today's.
    bool isCurrentTime() const { return SystemUtils::isCurrentTime(this->saveData->timeid); }
    /// The attempts used today.
    int getCount() const { return isCurrentTime() ? this->saveData->count : 0; }
    bool hasFreeAttempt() const { return getCount() < gFrequencyConfig->freeNum; }

    const Row<GFrequencyConfig> gFrequencyConfig = GFrequencyConfig::getG(Rule);

protected:
    /// Moves the record to today. True when that starts a new count.
    bool beginDay() {
        const int today = SystemUtils::getNowTimeID();
        if (std::exchange(this->saveData->timeid, today) == today) return false;
        this->saveData->count = 0;
        return true;
    }

    void countAttempt() {
        beginDay();
        SavedRows::raise(this->saveData->count);
    }
};

}  // namespace Vorna
