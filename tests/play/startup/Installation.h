#pragma once

#include <gmock/gmock.h>
#include <filesystem>

#include "tests/support/process/Process.h"
#include "vorna-framework/engine/core/JsonData.h"
#include "vorna-framework/engine/core/Prelude.h"

namespace Vorna {

/// The game with a content folder and a data folder that the test may tamper with, run through `vorna-drive`.
class Installation : public testing::Test {
protected:
    Installation();
    ~Installation() override;

    /// Starts a new run with an empty log, ending the last one in the ordinary way.
    void launch();
    /// Launches and runs frames until the last step of start-up.
    void start();
    /// Ends the run and gives the exit code.
    int quit();
    void kill();

    /// The driver's answer; null when the game has ended.
    JsonData send(const std::string& command);
    /// Runs frames until the log holds the text. False when it never does, or the game ends without it.
    bool runUntilLogged(std::string_view text);
    bool succeeds(const std::string& command);
    JsonData record() { return send("record")["record"]; }
    std::string log() const { return read(_folder / "log"); }

    void setSetting(std::string_view name, JsonData value);
    static std::string read(const std::filesystem::path& path);
    static void write(const std::filesystem::path& path, std::string_view bytes);

private:
    testing_support::TemporaryFolder _folder;
    int _runs = 0;

protected:
    const std::filesystem::path content = _folder / "content";
    const std::filesystem::path data = _folder / "data";
    const std::filesystem::path saveFile = data / "player_3/offlinePlayer.bin";
    std::optional<testing_support::Process> driver;
};

}  // namespace Vorna
