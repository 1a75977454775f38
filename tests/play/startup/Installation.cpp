/*
 * Runs the game as a child process that takes one command per line and answers each with a line of
 * JSON. Every launch empties the log and sets a later clock, while the data folder stays, so a
 * save passes from one run to the next.
 */
#include "tests/play/startup/Installation.h"

#include <csignal>

#include "vorna-platform/engine/Folders.h"
#include "vorna-platform/io/Bytes.h"

namespace Vorna {

namespace fs = std::filesystem;

Installation::Installation() { fs::copy(platform::Folders::streaming(), content, fs::copy_options::recursive); }

// The body runs before the members are destroyed, so the temporary folder still holds the log.
Installation::~Installation() {
    if (HasFailure()) fmt::print("The game's log:\n{}", log());
}

void Installation::launch() {
    constexpr int64_t FirstRun = 1'800'000'000'000, TimeBetweenRuns = 600'000;
    // The last run must have ended before its log is emptied and its driver replaced.
    if (driver) quit();
    write(_folder / "log", "");
    const std::vector<std::string> command{
        platform::Folders::data() + "/vorna-drive",           "--content", content, "--data-dir", data, "--clock",
        std::to_string(FirstRun + TimeBetweenRuns * _runs++),
    };
    driver.emplace(command, testing_support::Process::Options{.errorFile = _folder / "log"});
}

void Installation::start() {
    launch();
    ASSERT_TRUE(runUntilLogged("游戏开始"));
}

int Installation::quit() {
    const int code = driver->wait();
    driver.reset();
    return code;
}

// SIGKILL cannot be caught, so the game gets no chance to finish a save; quit then collects the
// process.
void Installation::kill() {
    driver->signal(SIGKILL);
    quit();
}

JsonData Installation::send(const std::string& command) {
    driver->writeLine(command);
    return JsonData::parse(driver->readLine().value_or(""));
}

bool Installation::succeeds(const std::string& command) { return send(command)["ok"] == JsonData(true); }

bool Installation::runUntilLogged(std::string_view text) {
    const auto isLogged = [&] { return log().find(text) != std::string::npos; };
    // At most 150 steps of 100, so 15,000 on the game's clock. The log is read before each step
    // and once more after the last.
    for (int i = 0; i < 150 && !isLogged() && succeeds("wait 100"); ++i) {
    }
    return isLogged();
}

void Installation::setSetting(std::string_view name, JsonData value) {
    JsonData setting = JsonData::parse(read(content / "setting.json"));
    setting[name] = std::move(value);
    write(content / "setting.json", setting.ToJson());
}

std::string Installation::read(const fs::path& path) {
    return std::string(platform::asText(platform::readFile(path).value_or(platform::Bytes())));
}

void Installation::write(const fs::path& path, std::string_view bytes) {
    ASSERT_TRUE(platform::writeFile(path, platform::toBytes(bytes)));
}

}  // namespace Vorna
