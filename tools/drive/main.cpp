#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/drive/Driver.h"
#include "tools/host/Host.h"
#include "vorna-framework/engine/core/JsonWriter.h"
#include "vorna-framework/engine/core/VornaSetting.h"
#include "vorna-game/app/Launch.h"
#include "vorna-platform/base/Fault.h"
#include "vorna-platform/base/Numbers.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/engine/Clock.h"
#include "vorna-platform/engine/Console.h"
#include "vorna-platform/engine/Screen.h"
#include "vorna-platform/render/Offscreen.h"

using namespace platform;
using namespace Vorna::drive;
namespace fs = std::filesystem;

namespace {

struct Options {
    Vorna::Host host;
    uint64_t seed = 1;
    int64_t clock = Clock::nowMs();
    std::string zone;
    std::string script;
};

/// The data folder of a run that names none.
struct ScratchFolder {
    ScratchFolder() {
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a temporary folder: name one with --data-dir");
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    std::string path = fs::temp_directory_path() / "vorna-drive-XXXXXX";
};

void startGame(const Options& options) {
    if (!options.zone.empty() && !Zone::set(options.zone))
        throw std::runtime_error("unknown time zone " + options.zone);
    options.host.prepareFolders();
    if (const auto size = options.host.size) Screen::setSize(toInt(size->x), toInt(size->y));
    Clock::setManual(options.clock);
    Random::seed(options.seed);
    // The frames wait for the workers, so waiting for the disk would set the pace of a drive, whose data folder is
    // thrown away afterwards. The files are whole either way, and a killed drive loses nothing.
    VornaEngine::VornaSetting::fileWritesReachDisk = false;
    Application::urlOpener = [](std::string_view url) { Console::log(fmt::format("open {}", url)); };
    Vorna::launchGame();
}

JsonData failure(std::string_view error) {
    JsonData answer;
    answer["ok"] = false;
    answer["error"] = error;
    return answer;
}

JsonData answerTo(Driver& driver, Command& command) {
    try {
        JsonData members = driver.run(command);
        JsonData answer;
        answer["ok"] = true;
        if (members.GetJsonType() == VornaEngine::JsonType::None) return answer;
        for (const std::string& name : members.Keys()) answer[name] = std::move(members[name]);
        return answer;
    } catch (const std::exception& error) {
        return failure(error.what());
    }
}

/// Says where a script stopped, and leaves a picture of the screen.
void noteStop(JsonData& answer, const std::string& script, int line) {
    const std::string picture = fs::temp_directory_path() / fmt::format("vorna-drive-{}.png", getpid());
    answer["line"] = line;
    contain("taking a picture", [&] {
        if (Offscreen::renderScreen().savePng(picture)) answer["picture"] = picture;
    });
    fmt::print(stderr, "{}:{}: {} (see {})\n", script, line, answer["error"].ToString(), picture);
}

void print(const JsonData& answer) {
    VornaEngine::JsonWriter writer;
    writer.NotIntToHex = true;
    answer.ToJson(writer);
    std::cout << writer.ToString() << std::endl;
}

/// A script file stops at its first failure or fault. A caller on standard input decides for itself, and so is told of
/// the faults of each command. False when a script stopped.
bool runCommands(std::istream& input, const Options& options) {
    Driver driver(options.seed);
    int knownFaults = 0;
    int number = 0;
    for (std::string line; !Application::quitRequested() && std::getline(input, line);) {
        ++number;
        Command command(line);
        if (command.atEnd()) continue;
        JsonData answer = answerTo(driver, command);
        const int newFaults = faultCount() - knownFaults;
        knownFaults += newFaults;

        const bool stops = !options.script.empty() && (newFaults > 0 || answer.ContainsKey("error"));
        if (stops && !answer.ContainsKey("error")) answer = failure("a fault; the log has it");
        if (stops) noteStop(answer, options.script, number);
        if (newFaults > 0) answer["newFaults"] = newFaults;
        answer["clock"] = Clock::nowMs();
        print(answer);
        if (stops) return false;
    }
    return true;
}

int run(int argc, char** argv) {
    Options options;
    CLI::App app("The game without a window, on a clock that moves only when told. See docs/testing.md.",
                 "vorna-drive");
    options.host.addFlags(app);
    app.add_option("--seed", options.seed, "Fixes all chance (1)")->type_name("N");
    app.add_option("--clock", options.clock, "The time at the start (now)")->type_name("UNIX_MS");
    app.add_option("--zone", options.zone, "The local time zone, such as Asia/Shanghai")->type_name("NAME");
    app.add_option("SCRIPT", options.script, "The commands, one a line (standard input)");
    CLI11_PARSE(app, argc, argv);

    std::ifstream script(options.script);
    if (!options.script.empty() && !script) throw std::runtime_error("cannot read " + options.script);
    std::optional<ScratchFolder> scratch;
    if (options.host.dataFolder.empty()) options.host.dataFolder = scratch.emplace().path;

    // A reader that goes away must not end the game before it has saved.
    std::signal(SIGPIPE, SIG_IGN);
    startGame(options);
    const bool finished = runCommands(options.script.empty() ? std::cin : script, options);
    Application::shutDown();
    return finished ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) { Vorna::Host::runAndExit("vorna-drive", run, argc, argv); }
