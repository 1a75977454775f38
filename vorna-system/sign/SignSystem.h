#pragma once

#include "vorna-system/common/GameSystem.h"
#include "vorna-system/reward/RewardInfo.h"

namespace Vorna {

/// A view of one day of the sign-in, from 1. A missed day can be claimed later, and every day a second time.
class signInfo {
public:
    // What `state` gives.
    static constexpr int future = 0;
    static constexpr int today = 1;
    static constexpr int missed = 2;
    static constexpr int claimedOnce = 3;
    static constexpr int claimedTwice = 4;

    explicit signInfo(int id = 0) : _id(id) {}

    int id() const { return _id; }
    /// The present day of the window; 0 before it opens, and its last once it has ended.
    static int _curday();
    int state() const;
    /// Whether it waits for its first claim.
    bool isRed() const { return state() == today || state() == missed; }
    RewardList reward() const;
    /// Marks the first or the second claim; the caller delivers `reward`.
    void onSign(bool isfirst) const;

private:
    int _id;
};

/// Opens the sign-in's window when the feature unlocks.
class SignSystem final : public GameSystem<SignSystem, SDSignData> {
public:
    void onInitSystem() override;

private:
    void bindEvents(EventBinder& events) override;
    void handleUnlock(EventUnLockData& event);
};

struct SignSystemUtils {
    /// The seconds left of the window, which the first call opens.
    static int getSignTime();
    /// The number of days.
    static int getSignNum();
    static signInfo getSigninfo(int id) { return signInfo(id); }
    /// Counts the days that wait for a claim into the red dot.
    static void _initred();
};

}  // namespace Vorna
