#pragma once

#include "vorna-system/common/GameSystem.h"

namespace Vorna {

/// Runs the game's one-second tick.
class TimeManageSystem final : public GameSystem<TimeManageSystem, SDTimeManageData> {
public:
    void onInitSystem() override;
    void onDispose() override;

private:
    void globalDownTimeInit();
};

/// The keys of the rules' countdowns.
struct TimerKey {
    static constexpr const char* signWindow = "SIGN_7";
    static constexpr const char* currencyBoxes = "REFRESH_CURRENCYBOXAD_NUM";
    static constexpr const char* boardWalk = "REFRESH_GET_BUS_NUM";
    static constexpr const char* parkSpeedUps = "REFRESH_GET_PETPARK_NUM";
    static constexpr const char* parkReward = "REFRESH_GET_PETPARK";
    static std::string parkBox(int pet) { return "PETPARK_REWARD_" + std::to_string(pet); }
    static std::string shopRestocks(int group) { return "REFRESH_GET_SHOP_GROUP_NUM_" + std::to_string(group); }
    static std::string visitorClaims(int visitor) { return "REFRESH_VIDEOREWARD_NUM_" + std::to_string(visitor); }
};

/// Named countdowns that live in the save. They are read against the last tick, and their days are those of the
/// framework's zone. Every getter refreshes the entry's `downTime`, the whole seconds left.
struct TimeManageSystemUtils {
    using Countdown = Ref<SDTimeItemData>;
    /// Times of day, in seconds after its start.
    using RefreshTimes = std::vector<int>;

    static constexpr int daySeconds = 86'400;
    static constexpr int64_t dayTime = 86'400'000;
    static inline int64_t todayTime = 0;  ///< the clock at the last tick

    /// The framework's clock, in milliseconds since 1970.
    static int64_t getTimeMillis();
    /// Milliseconds since the start of the day that holds `now`.
    static int64_t getDayTime(int64_t now);

    /// Starts, or starts again, a countdown of so many seconds.
    static void setShowLaterTime(const std::string& key, int seconds);
    /// Reads a countdown, starting it when absent. With negative seconds an absent one gives an empty reference.
    static Countdown getShowLaterTime(const std::string& key, int seconds);
    /// The same, with the seconds counted from the start of today.
    static Countdown getShowLaterTime1(const std::string& key, int seconds);
    static std::string getShowLaterTimeStr(const std::string& key, int seconds);
    /// Whether the countdown exists.
    static bool isShowLaterTime(const std::string& key);

    /// Starts, or starts again, a countdown to the next of these times of day.
    static void setShowFixedTime(const std::string& key, const RefreshTimes& refreshTimes);
    /// Reads a countdown, starting it when absent.
    static Countdown getShowFixedTime(const std::string& key, const RefreshTimes& refreshTimes);
    static std::string getShowFixedTimeStr(const std::string& key, const RefreshTimes& refreshTimes);
    /// Milliseconds from the start of today to the first of the list that is still ahead.
    static int64_t setLastRefreshTime(const RefreshTimes& refreshTimes);
    /// The start of today plus `time`.
    static int64_t getRefreshTimeDate(int64_t time);
    /// For daily resets: true when the key's countdown to midnight has run out, which starts it again.
    static bool beginsNewDay(const std::string& key);

    static void removeTime(const std::string& key);
    /// Moves the end by `value` milliseconds: sooner with `isDown`, else later, and from now once it has ended.
    static void setShowTimeStr(const Countdown& entry, int64_t value, bool isDown);
    static void setShowTimeStr(const std::string& key, int64_t value, bool isDown);

    /// "5:07", without leading zero parts.
    static std::string getShowimeStr(const Countdown& entry);
    /// "3分钟5秒", "2小时3分钟", "1天2小时3分钟"
    static std::string getShowTimeString(int seconds);
    /// Always down to the seconds.
    static std::string getShowTimeString1(int seconds);
    /// "5秒", "3分钟", "26小时3分钟"
    static std::string getShowTimeOnlyHoursString(int seconds);
    /// "25:01:01"
    static std::string getTimeStringBySecond(int seconds);
};

}  // namespace Vorna
