/*
 * Plays the game from outside, as a separate vorna-drive process that takes one command per line
 * and answers each with one line of JSON. The process starts with the first command, and Game's
 * methods are mostly thin wrappers that build a command and return the object for chaining. All
 * commands pass through exchange; send adds the check for faults and run the check for success,
 * and both end in fail, which throws with a picture and the end of the log. Data folder, content
 * folder and clock outlive the process, so a game can be ended and started again on the same save.
 */
#include "tests/support/play/Game.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iomanip>

#include <unistd.h>

#include "vorna-platform/engine/Folders.h"
#include "vorna-platform/io/Bytes.h"
#include "vorna-platform/render/Image.h"

namespace play {

namespace {

namespace fs = std::filesystem;
using platform::Folders;

/// Long enough for a board to open or close.
constexpr int SettleMs = 500;
// Polling waits are commands to the game, so this and the limits below are measured on the game's
// clock.
constexpr int PollMs = 100;
constexpr int PatienceMs = 10'000;
constexpr int VideoMs = 3500;
constexpr int StartMs = 60'000;
constexpr size_t LogTailBytes = 3000;

std::string inBuildFolder(const std::string& path) { return fs::path(Folders::data()).parent_path() / path; }
// A file that cannot be read gives an empty text.
std::string readText(const std::string& path) {
    return std::string(platform::asText(platform::readFile(path).value_or(platform::Bytes())));
}
bool succeeded(const JsonData& answer) { return static_cast<bool>(answer["ok"]); }

// Quotes and backslashes inside the text get a backslash, so the whole stays one argument of the
// command.
std::string inQuotes(std::string_view text) {
    std::ostringstream stream;
    stream << std::quoted(text);
    return stream.str();
}

/// The name of the running test, numbered from its second game on.
std::string reportName() {
    // Counts the games by test name: the first one keeps the plain name, the second gets ".2" at
    // its end.
    static std::map<std::string, int> games;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? fmt::format("{}.{}", test->test_suite_name(), test->name()) : "game";
    // Parameterised tests have slashes in their names, which would act as folders in the report
    // path: "All/Board.Opens/0" becomes "All.Board.Opens.0".
    std::ranges::replace(name, '/', '.');
    const int number = ++games[name];
    return number == 1 ? name : fmt::format("{}.{}", name, number);
}

Seen toSeen(const JsonData& json) {
    const auto side = [&](int index) { return static_cast<float>(static_cast<int>(json["rect"][index])); };
    return {json["path"].ToString(),
            json["text"].ToString(),
            {side(0), side(1), side(2), side(3)},
            static_cast<bool>(json["tappable"])};
}

// The conversion goes through std::invoke, so it may be a function such as toSeen or a pointer to
// a member such as JsonData::ToString.
template <class Convert>
auto listOf(const JsonData& array, Convert convert) {
    std::vector<std::invoke_result_t<Convert, const JsonData&>> items;
    for (int i = 0; i < array.Count(); ++i) items.push_back(std::invoke(convert, array[i]));
    return items;
}

}  // namespace

Target::Target(const std::string& name, Where at) : spelling(name), where(at) {
    // A name with any byte outside ASCII is put in quotes, as words does, unless it already starts
    // with one.
    if (std::ranges::any_of(name, [](char c) { return c & 0x80; }) && !name.starts_with('"')) spelling = inQuotes(name);
}

// A point is spelled as its two numbers: 120 and 40.5 give "120,40.5".
Target::Target(float x, float y, Where at) : spelling(fmt::format("{},{}", x, y)), where(at) {}

Target words(std::string_view text, Where at) { return {inQuotes(text), at}; }

Game::Game(Options options)
    : _options(std::move(options)), _content(Folders::streaming()), _reportPath(inBuildFolder("play/" + reportName())) {
    // Empties the log and removes the picture of an earlier run, so the report shows this game
    // alone. The process itself is not started here.
    platform::writeFile(_reportPath + ".log", {});
    fs::remove(_reportPath + ".png");
}

Game::~Game() { quit(); }

// Each launch passes the same data folder and the current clock, so a new process finds the save
// of the one before and goes on from its time.
void Game::launch() {
    _driver.emplace(std::vector<std::string>{Folders::data() + "/vorna-drive", "--data-dir", dataFolder(), "--content",
                                             _content, "--size", _options.size, "--seed", std::to_string(_options.seed),
                                             "--clock", std::to_string(_options.clock), "--zone", _options.zone},
                    testing_support::Process::Options{.errorFile = _reportPath + ".log"});
}

// Gives nothing when the command cannot be written or no answer comes back, which the callers take
// as the end of the game.
std::optional<JsonData> Game::exchange(const std::string& command) {
    if (!_driver) launch();
    const std::optional<std::string> line = _driver->writeLine(command) ? _driver->readLine() : std::nullopt;
    return line ? std::optional(JsonData::parse(*line)) : std::nullopt;
}

// An answer that is not ok is handed back for the caller to judge, but a new fault throws even
// when the command succeeded.
JsonData Game::send(const std::string& command, Where at) {
    std::optional<JsonData> answer = exchange(command);
    if (!answer) fail(fmt::format("{}: the game has ended, with exit code {}", command, _driver->wait()), at);
    // Keeps the game's time up to date on this side, so that a later launch continues from it.
    _options.clock = static_cast<int64_t>((*answer)["clock"]);
    if (answer->ContainsKey("newFaults")) {
        fail(fmt::format("{}: a fault in the game. {}", command,
                         succeeded(*answer) ? "" : (*answer)["error"].ToString()),
             at);
    }
    return std::move(*answer);
}

JsonData Game::run(const std::string& command, Where at) {
    JsonData answer = send(command, at);
    if (!succeeded(answer)) fail(fmt::format("{}: {}", command, answer["error"].ToString()), at);
    return answer;
}

Game& Game::command(const std::string& line, Where at) {
    run(line, at);
    return *this;
}

void Game::fail(const std::string& message, Where at) {
    const std::string all = log();
    // Cuts a long log at a line start: with 5000 bytes the search begins at 2000, and a newline at
    // 2040 makes the tail start at 2041. Without a newline, npos + 1 is 0 and the whole log is
    // kept.
    const std::string tail =
        all.size() > LogTailBytes ? all.substr(all.find('\n', all.size() - LogTailBytes) + 1) : all;
    // Goes through exchange and ignores the answer, because run would call fail again if the
    // picture cannot be taken.
    exchange("shot " + inQuotes(_reportPath + ".png"));
    throw std::runtime_error(fmt::format("\n{}:{}: {}\nSee {}.png and .log, which ends:\n{}", at.file_name(), at.line(),
                                         message, _reportPath, tail));
}

// The main view can be there while the loading view still covers it, so both are waited for before
// the settling time.
Game& Game::start(Where at) { return until({"UIMain", at}, StartMs).untilGone({"UILoading", at}).wait(SettleMs, at); }

Game& Game::startWith(const Callback<void(PlayerData&)>& edit, Where at) {
    // Editing needs a save. When none exists and no game is running, a first run up to the main
    // view comes before the edit.
    if (!_driver && saveFile().empty()) until({"UIMain", at}, StartMs);
    // The game is ended before the edit, so it is not running while its save changes.
    return quit().editSave(edit).start(at);
}

Game& Game::restart(int64_t secondsLater, Where at) { return quit(secondsLater).start(at); }

namespace {

/// Under the address sanitizer the leak check at a program's end now and then crashes by itself, while it stops the
/// software renderer's threads. By then the game has ended, so that exit says nothing about it; any other does.
bool onlyTheLeakCheckFailed(const std::string& log) {
    return log.find("Tracer caught signal") != std::string::npos &&
           log.find("LeakSanitizer has encountered a fatal error") != std::string::npos &&
           log.find("ERROR: AddressSanitizer") == std::string::npos &&
           log.find("runtime error:") == std::string::npos && log.find("detected memory leaks") == std::string::npos;
}

}  // namespace

Game& Game::quit(int64_t secondsLater) {
    if (_driver) {
        const int status = _driver->wait();
        if (status != 0 && !onlyTheLeakCheckFailed(log())) {
            // Recorded rather than thrown as an exception of its own, since the destructor calls
            // quit too.
            ADD_FAILURE() << "the game did not end cleanly (exit " << status << "); see " << _reportPath << ".log";
        }
    }
    // Shares the rest with kill: dropping the process and moving the clock.
    return kill(secondsLater);
}

Game& Game::kill(int64_t secondsLater) {
    _driver.reset();
    // The time away is given in seconds and the clock runs in milliseconds: 3600 adds 3,600,000.
    // The next launch passes the sum on.
    _options.clock += secondsLater * 1000;
    return *this;
}

// Asks with a wait of no length and takes a missing answer as the end. Testing _driver first
// matters, because exchange would otherwise launch a new game.
bool Game::hasQuit() { return _driver && !exchange("wait 0"); }

Game& Game::setting(std::string_view name, JsonData value) {
    // The first call builds a folder of links to the built content and switches _content to it;
    // later calls find it switched and add to the same settings. The folder is a launch argument,
    // so the switch reaches the game at its next launch.
    if (_content == Folders::streaming()) {
        _content = _folder / "content";
        fs::create_directory(_content);
        for (const fs::path& entry : fs::directory_iterator(Folders::streaming())) {
            fs::create_symlink(entry, _content / entry.filename());
        }
    }
    // Writing replaces the link, and leaves the built file alone.
    JsonData settings = JsonData::parse(readText(_content + "/setting.json"));
    settings[name] = std::move(value);
    platform::writeFile(_content + "/setting.json", platform::toBytes(settings.ToJson()));
    return *this;
}

// Tries again every 100 ms while the target cannot be tapped, for up to 10,000 ms, so a test need
// not wait for a view to open.
Game& Game::tap(const Target& target) {
    const std::string line = "tap " + target.spelling;
    for (int waited = 0; !succeeded(send(line, target.where)); waited += PollMs) {
        // The last try goes through command, which throws with the game's own error if it fails as
        // well.
        if (waited >= PatienceMs) return command(line, target.where);
        wait(PollMs, target.where);
    }
    // A tap may end the game, and a wait sent after that would throw.
    return hasQuit() ? *this : wait(SettleMs, target.where);
}

// Makes a single try with no settling time, for a test that cares about the moment of the tap.
Game& Game::tapNow(const Target& target) { return command("tap " + target.spelling, target.where); }

Game& Game::drag(const Target& from, const Target& to) {
    return command(fmt::format("drag {} {}", from.spelling, to.spelling), from.where).wait(SettleMs, from.where);
}

Game& Game::type(std::string_view text, Where at) { return command("type " + inQuotes(text), at); }
Game& Game::back(Where at) { return command("key escape", at).wait(SettleMs, at); }
Game& Game::wait(int64_t milliseconds, Where at) { return command(fmt::format("wait {}", milliseconds), at); }
Game& Game::away(int64_t seconds, Where at) { return command(fmt::format("away {}", seconds), at); }
Game& Game::ad(std::string_view ending, Where at) { return command(fmt::format("ad {}", ending), at); }
// The settling time of tap comes on top: 500 + 3500 ms.
Game& Game::watch(const Target& target) { return tap(target).wait(VideoMs, target.where); }
Game& Game::monkey(int moves, Where at) { return command(fmt::format("monkey {}", moves), at); }

// The waiting is left to the game in one command, unlike untilGone, which polls from this side.
Game& Game::until(const Target& target, int64_t milliseconds) {
    return command(fmt::format("until {} {}", target.spelling, milliseconds), target.where);
}

Game& Game::untilGone(const Target& target, int64_t milliseconds) {
    // The time is rounded up to whole polls: a limit of 250 waits up to 300 ms. The closing absent
    // throws if the target is still there.
    for (int64_t waited = 0; waited < milliseconds && sees(target); waited += PollMs) wait(PollMs, target.where);
    return absent(target);
}

Game& Game::expect(const Target& target) { return command("expect " + target.spelling, target.where); }
Game& Game::absent(const Target& target) { return command("absent " + target.spelling, target.where); }

Game& Game::gallery(const std::string& name, Where at) {
    // The part of the name before the first dash is the view to wait for: "UIMain-evening" waits
    // for UIMain. Without a dash the whole name is the view.
    if (const Target view(name.substr(0, name.find('-')), at); !sees(view)) until(view).wait(SettleMs, at);
    return command("shot " + inQuotes(inBuildFolder("gallery/" + name + ".png")), at);
}

// Needs at least one frame, since the strip takes its size from the first picture, and all
// pictures must share that size.
Game& Game::galleryStrip(const std::string& name, int frames, int everyMs, Where at) {
    std::vector<platform::Image> pictures;
    const std::string frame = inBuildFolder("gallery/" + name + "-frame.png");
    for (int i = 0; i < frames; ++i) {
        if (i > 0) wait(everyMs, at);
        // Each shot overwrites the same file, so it is decoded before the next one is taken.
        command("shot " + inQuotes(frame), at);
        pictures.push_back(platform::Image::decode(platform::readFile(frame).value()));
    }
    fs::remove(frame);
    const platform::Image& first = pictures.front();
    platform::Image strip(first.width * frames, first.height);
    const size_t rowBytes = size_t{4} * first.width;
    for (int i = 0; i < frames; ++i) {
        for (int y = 0; y < first.height; ++y) {
            // Copies row by row at 4 bytes a pixel. With 3 frames of width 100, a strip row has
            // 1200 bytes, and row 1 of the last frame starts at 1200 + 800 = 2000.
            std::copy_n(&pictures[i].pixels.at(y * rowBytes), rowBytes,
                        &strip.pixels.at((size_t{4} * y * strip.width) + (i * rowBytes)));
        }
    }
    EXPECT_TRUE(strip.savePng(inBuildFolder("gallery/" + name + ".png"))) << name;
    return *this;
}

// Uses send, so a missing target gives false where find throws; a fault in the game throws in
// both.
bool Game::sees(const Target& target) { return succeeded(send("expect " + target.spelling, target.where)); }
Seen Game::find(const Target& target) { return toSeen(run("expect " + target.spelling, target.where)); }
std::vector<std::string> Game::views(Where at) { return listOf(run("screen", at)["views"], &JsonData::ToString); }
std::vector<Seen> Game::objects(Where at) { return listOf(run("screen", at)["objects"], toSeen); }
JsonData Game::record(Where at) { return run("record", at)["record"]; }
std::string Game::log() const { return readText(_reportPath + ".log"); }

Stats Game::stats(Where at) {
    const JsonData answer = run("stats", at);
    const auto number = [&](std::string_view name) { return static_cast<int64_t>(answer[name]); };
    int64_t residentPages = 0;
    // The second number in statm is the resident size in pages. Reading twice into one variable
    // drops the first number, and the page size turns the rest into bytes: 2000 pages of 4096 make
    // 8,192,000.
    std::ifstream(fmt::format("/proc/{}/statm", _driver->id())) >> residentPages >> residentPages;
    return {number("faults"),     number("liveObjects"),      number("textureBytes"),
            number("drawCalls"),  number("frames"),           number("frameUsP50"),
            number("frameUsP99"), answer["music"].ToString(), residentPages * sysconf(_SC_PAGESIZE)};
}

}  // namespace play
