#pragma once

#include <gmock/gmock.h>

#include <source_location>

#include "tests/support/process/Process.h"
#include "vorna-data/save/PlayerData.h"
#include "vorna-framework/engine/core/JsonData.h"
#include "vorna-platform/engine/Math.h"

namespace play {

using namespace Vorna;
using Where = std::source_location;

inline constexpr int64_t Minute = 60, Hour = 60 * Minute, Day = 24 * Hour;
/// A Monday, ten in the morning in the zone whose midnight ends the game's day.
inline constexpr int64_t StartClock = 1'767'578'400'000;

/// What a command aims at: "View/child/0", a point, or words that a label contains. Words that are all ASCII need
/// `words("12")`, to tell them from a path.
struct Target {
    Target(const char* name, Where at = Where::current()) : Target(std::string(name), at) {}
    Target(const std::string& name, Where at = Where::current());
    Target(float x, float y, Where at = Where::current());

    /// As the driver reads it.
    std::string spelling;
    /// The line of the test, for the report of a failure.
    Where where;
};

Target words(std::string_view text, Where at = Where::current());

/// A visible label or control.
struct Seen {
    std::string path;
    std::string text;
    platform::Rect rect;
    bool tappable = false;
};

struct Stats {
    int64_t faults, liveObjects, textureBytes, drawCalls, frames, frameUsP50, frameUsP99;
    /// The resource of the music that is playing; empty in silence.
    std::string music;
    /// The game's memory in use, as the system counts it.
    int64_t residentBytes = 0;
};

/// A save past the tutorial, with every feature open and money to spend.
void everythingOpen(PlayerData& save);
/// A few days in: half the features, a third of the stages.
void midGame(PlayerData& save);

/// The whole game in a process of its own, played through `vorna-drive`. See docs/testing.md.
///
/// It starts at the first command, on a new data folder. A command that fails, and any fault in the game, ends the test
/// with the test's line, the end of the game's log and a picture.
class Game {
public:
    struct Options {
        std::string size = "750x1334";
        uint64_t seed = 1;
        int64_t clock = StartClock;
        std::string zone = "Asia/Shanghai";
    };

    Game() : Game(Options()) {}
    explicit Game(Options options);
    /// Quits the game, and fails the test unless that goes cleanly.
    ~Game();

    /// Waits for the main screen, and for the loading screen to go.
    Game& start(Where at = Where::current());
    /// Changes the save and starts the game on it. Before the first start it changes the save of a new player.
    Game& startWith(const Callback<void(PlayerData&)>& edit, Where at = Where::current());
    /// Quits with a save, and starts again that many seconds later.
    Game& restart(int64_t secondsLater = 0, Where at = Where::current());
    /// These stop the game; the next command starts it again. `kill` gives it no time to save.
    Game& quit(int64_t secondsLater = 0);
    Game& kill(int64_t secondsLater = 0);
    /// Changes a member of setting.json for the starts that follow.
    Game& setting(std::string_view name, JsonData value);
    /// Changes the save of a game that is not running.
    Game& editSave(const Callback<void(PlayerData&)>& edit);

    /// Waits until the target shows and nothing covers it, taps it, and lets what that sets off settle.
    Game& tap(const Target& target);
    /// Taps at once, and runs no further frames.
    Game& tapNow(const Target& target);
    Game& drag(const Target& from, const Target& to);
    Game& type(std::string_view text, Where at = Where::current());
    /// The back key.
    Game& back(Where at = Where::current());
    Game& wait(int64_t milliseconds, Where at = Where::current());
    Game& away(int64_t seconds, Where at = Where::current());
    /// How the following videos end: "watch", "skip" or "fail".
    Game& ad(std::string_view ending, Where at = Where::current());
    /// Taps something that starts a video, and waits for the video to end.
    Game& watch(const Target& target);
    Game& monkey(int moves, Where at = Where::current());

    Game& until(const Target& target, int64_t milliseconds = 10'000);
    Game& untilGone(const Target& target, int64_t milliseconds = 10'000);
    Game& expect(const Target& target);
    Game& absent(const Target& target);
    /// Writes gallery/NAME.png in the build folder, once the view shows. A further state is named "View-state".
    Game& gallery(const std::string& name, Where at = Where::current());
    /// Writes gallery/NAME.png as `frames` pictures side by side, one every `everyMs`, starting now.
    Game& galleryStrip(const std::string& name, int frames, int everyMs, Where at = Where::current());

    bool sees(const Target& target);
    Seen find(const Target& target);
    /// Of a label, or the title of a control.
    std::string text(const Target& target) { return find(target).text; }
    std::vector<std::string> views(Where at = Where::current());
    std::vector<Seen> objects(Where at = Where::current());
    /// A copy of the player's record as it is now.
    Ref<PlayerData> player(Where at = Where::current());
    JsonData record(Where at = Where::current());
    Stats stats(Where at = Where::current());
    /// The game's time, in milliseconds since 1970.
    int64_t clock() const { return _options.clock; }
    /// Everything that the game has logged in this test.
    std::string log() const;
    /// Whether the game has ended by itself.
    bool hasQuit();
    std::string dataFolder() const { return _folder / "data"; }
    std::string saveFile() const;

    /// Sends any command and gives its answer. `send` hands back a failure too, where `run` ends the test.
    JsonData run(const std::string& command, Where at = Where::current());
    JsonData send(const std::string& command, Where at = Where::current());

private:
    void launch();
    std::optional<JsonData> exchange(const std::string& command);
    Game& command(const std::string& line, Where at);
    [[noreturn]] void fail(const std::string& message, Where at);

    Options _options;
    testing_support::TemporaryFolder _folder;
    std::string _content;
    /// The log and the picture of a failure, without their endings.
    std::string _reportPath;
    std::optional<testing_support::Process> _driver;
};

}  // namespace play
