#pragma once

#include <optional>
#include <string>

#include "vorna-platform/engine/Math.h"

namespace CLI {
class App;
}

namespace Vorna {

/// What the game's window and its driver have in common: their flags, and the checks before a start.
struct Host {
    /// Adds --data-dir, --content, --size and --version.
    void addFlags(CLI::App& app);
    /// Points the engine at the folders, and claims the data folder for as long as the process lives. Raises an error
    /// of one line, which says what to do, when there is no content or another copy has that folder.
    void prepareFolders() const;

    /// Runs a program's main function, and prints an exception that leaves it as one line. Then ends the process
    /// without destroying the game's static holders, which refer to each other in no particular order.
    [[noreturn]] static void runAndExit(const char* program, int (*main)(int, char**), int argc, char** argv);

    std::string dataFolder;
    std::string contentFolder;
    std::optional<platform::Vec2> size;
};

}  // namespace Vorna
