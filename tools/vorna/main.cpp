/*
 * Starts the game: reads the flags into the host, prepares its folders, opens the window, launches
 * the game and stays in the window's loop until that returns.
 */
#include <CLI/CLI.hpp>

#include "tools/host/Host.h"
#include "vorna-game/app/Launch.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/engine/Window.h"

namespace {

int run(int argc, char** argv) {
    Vorna::Host host;
    CLI::App app("A martial-arts idle game.", "vorna");
    host.addFlags(app);
    // Returns from `run` on `--help` or a bad flag, before folders or a window are made.
    CLI11_PARSE(app, argc, argv);

    host.prepareFolders();
    platform::Window window(std::string(platform::Application::productName), host.size);
    Vorna::launchGame();
    window.run();
    return 0;
}

}  // namespace

int main(int argc, char** argv) { Vorna::Host::runAndExit("vorna", run, argc, argv); }
