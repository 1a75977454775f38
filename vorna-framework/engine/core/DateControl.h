#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "vorna-framework/engine/core/Prelude.h"

namespace VornaEngine {

class DateData;

/// The framework's clocks, in milliseconds since 1970 UTC: the local time, cached and refreshed twice a second, and
/// the server time, a sample that stands still between replies and is 0 before the first.
struct DateControl {
    /// Chooses the zone in which days roll over and fills the local clock.
    static void init();

    /// The system clock, without the offset.
    static int64_t getNativeTimeMillis();
    /// The live local time.
    static int64_t getCurrentTimeMillis();
    static void setCurrentTime(int64_t time);
    static void setOffTime(int64_t offTime);
    static int64_t getOffTime() { return _offTime; }

    /// Refreshes the cached local time.
    static void makeFixDirty();
    /// Asks the time server unless a periodic request is under way.
    static void makeServerFixDirty();
    /// Asks the time server once. Either callback may be empty; `completeFunc` gets the server time, or 0 for a reply
    /// that holds none.
    static void syncServerTime(Callback<void(int64_t)> completeFunc, Callback<void(const std::string&)> errorFunc);
    static void doMakeServerFixDirty(int64_t serverTimeMillis);

    static int64_t getTimeMillis() { return _timeMillis; }
    static int64_t getTimeSeconds() { return _timeMillis / 1000; }
    static int64_t getNextDailyTime() { return _nextDailyTime; }
    static int64_t getServerTimeMillis() { return _serverTimeMillis; }
    static int64_t getServerTimeSeconds() { return _serverTimeSeconds; }
    static int64_t getServerNextDailyTime() { return _serverNextDailyTime; }
    /// The last server sample is as close to the system clock as a fresh one would be.
    static bool isServerTimeValid();
    /// The device's wall clock.
    static DateData getNow();

private:
    /// False for a body that holds no time, which leaves the server clock as it was.
    static bool onServerReply(const std::string& body);

    static inline int64_t _offTime = 0;
    /// Atomic because any thread that logs reads it.
    static inline std::atomic<int64_t> _timeMillis = 0;
    static inline int64_t _nextDailyTime = 0;
    static inline int64_t _serverTimeMillis = 0;
    static inline int64_t _serverTimeSeconds = 0;
    static inline int64_t _serverNextDailyTime = 0;
    static inline bool _isSyncing = false;
};

}  // namespace VornaEngine
