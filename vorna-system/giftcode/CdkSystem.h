#pragma once

#include "vorna-system/common/GameSystem.h"
#include "vorna-system/reward/RewardInfo.h"

namespace Vorna {

/// Gift codes: those of the table, once for each save, and those of the server. The caller delivers the rewards.
class CdkSystem final : public GameSystem<CdkSystem, SDCdkData> {
public:
    // The error codes of `draw`.
    static constexpr int redeemed = 0;
    static constexpr int unknownCode = 1;  ///< the server may know it
    static constexpr int usedCode = 2;

    static constexpr Weak<CdkSystem>& Instance = instance;

    /// Redeems a code of the table.
    RewardList draw(const std::string& code, int& errcode);
    /// Redeems a code on the server: the rewards when it answers, none and the server's error text when it fails.
    void drawOL(const std::string& code,
                Callback<void(const std::optional<RewardList>& rewards, const std::string& error)> calbak);
};

}  // namespace Vorna
