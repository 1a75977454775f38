#pragma once

#include "vorna-framework/engine/core/TimeUtils.h"
#include "vorna-system/reward/RewardInfo.h"

namespace Vorna {

/// Services that many systems share. Its days are those of the device's own calendar.
struct SystemUtils {
    /// Today's day id: year x 1000 + day of the year.
    static int getNowTimeID();
    /// The id of the day that lies `days` from today.
    static int getTimeIDAfter(int days);
    static bool isCurrentTime(int timeid) { return timeid == getNowTimeID(); }
    /// 0 for Sunday.
    static int getWeekday();
    /// Milliseconds from 1970 to a wall-clock reading, with no regard to its zone.
    static double getTime(const DateTime& time);
    /// `getTime` of the device's wall clock now.
    static double getNowTime();
    static double getNowTimeSeconds() { return getNowTime() / 1000; }

    /// Runs an action at every midnight from now on; adding it twice runs it once.
    static void add00TimeUpdateAction(Action ac);
    /// Runs the midnight actions if the date has changed behind their timer's back: the clock was set, or the game
    /// slept for longer than a timer can count.
    static void noticeDateChange();
    /// Forgets the midnight actions and stops their timer.
    static void clear00TimeUpdateActions();

    /// A new unique id in hexadecimal.
    static std::string GenerateStringID();
    /// Sends a `BIKind`.
    static void sendBIData(int bitype, int first = 0, int second = 0);
    /// Delivers rewards. Gold and diamonds are saved at once but shown only when the caller uses their packages.
    static PackageIds getPropsPack(const RewardList& rewards);
};

}  // namespace Vorna
