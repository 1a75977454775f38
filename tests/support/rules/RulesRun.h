#pragma once

#include <deque>
#include <map>

#include "vorna-platform/io/Transfer.h"
#include "vorna-system/common/GameSystem.h"

namespace Vorna {

/// Runs the game's rules with no screen and no files, on a hand-driven clock and against a scripted server. One to a
/// process. Call `installShippedTables` or `installSmallTables` before `start`.
class RulesRun {
public:
    static constexpr int minute = 60;
    static constexpr int hour = 3600;
    static constexpr int day = 86'400;

    /// The device stands in UTC+8 and shows `wallClock`. The default is a Wednesday.
    explicit RulesRun(std::string_view wallClock = "2026-06-10 10:00:00", uint64_t seed = 1);
    ~RulesRun();

    /// Builds the tables of content/tables and loads them.
    void installShippedTables();
    /// Logs in and starts the game: as a new player the first time, and from the save after that.
    void start();
    /// Saves and takes the systems down.
    void quit();
    /// Quits, lets time pass and starts again.
    void restart(int64_t awaySeconds = 0);

    /// Runs frames for that long.
    void run(int milliseconds, int frameMillis = 20);
    /// Runs frames until `done`; false when `limitSeconds` of play were not enough.
    bool runUntil(const Callback<bool()>& done, int limitSeconds = 300);
    /// Pauses the game, lets time pass and resumes it. No frame has run since.
    void away(int64_t seconds);
    /// Sets the device's wall clock, as in "2026-12-31 23:59:50". The server's clock does not follow.
    void setDeviceClock(std::string_view wallClock);
    /// Lets time pass on all clocks without a frame.
    void skip(int64_t seconds);

    /// The player's record as the save would hold it.
    static std::string recordJson();

    /// Calls `listener` for each such event, after the systems have had it.
    template <class Event, class Listener>
    void listen(Listener listener) {
        listenTo(Event::evtKey, [listener](BaseSystemEvt& event) { listener(static_cast<Event&>(event)); });
    }

    /// A reply whose `data` is this JSON, enciphered.
    static platform::TransferReply sealed(std::string_view json);

    /// What the game server answers, by path; any other path gets "{}".
    std::map<std::string, platform::TransferReply> replies;
    /// The requests so far, by path.
    std::map<std::string, int> requests;
    /// Hold the time server's next replies back by so many milliseconds, one for each request in the order they come.
    std::deque<int> timeReplyDelays;
    bool isTimeServerUp = true;
    /// Every line logged so far.
    std::string log;

private:
    static void listenTo(int key, Callback<void(BaseSystemEvt&)> listener);
    platform::TransferReply answer(const platform::TransferRequest& request);

    std::vector<uint8_t> _save;
    int64_t _serverAhead = 0;  // of the device's clock, in milliseconds
};

}  // namespace Vorna
