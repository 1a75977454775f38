#pragma once

// What the tables make of a reward before it is shown and paid.

#include "vorna-system/reward/RewardInfo.h"

namespace Vorna {

/// Whether a row stands behind the reward. A server may send any id.
bool isKnown(const RewardInfo& reward);
/// A currency box as the gold that it is worth now; any other reward as it is.
RewardInfo withBoxOpened(const RewardInfo& reward);
RewardList withBoxesOpened(RewardList rewards);

}  // namespace Vorna
