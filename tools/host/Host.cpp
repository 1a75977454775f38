/*
 * Reads the shared flags, prepares the folders and wraps a program's main function. Flags fill the
 * fields while the command line is parsed, so the folders can be prepared only after that.
 * Problems are raised as exceptions, which the wrapper turns into one line on standard error and
 * exit code 1.
 */
#include "tools/host/Host.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "vorna-platform/engine/Application.h"
#include "vorna-platform/engine/Folders.h"
#include "vorna-platform/render/Image.h"

namespace Vorna {

using namespace platform;

namespace {

constexpr int SmallestSide = 100;

Vec2 parseSize(const std::string& text) {
    int width = 0, height = 0;
    char rest = 0;
    // A result of exactly 2 means both numbers were read and nothing follows: "750x1334" gives 2,
    // "750x1334a" gives 3 and "750" gives 1. Five characters a number cannot overflow an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 || std::min(width, height) < SmallestSide ||
        std::max(width, height) > Image::MaxSide) {
        throw CLI::ValidationError("--size", "expected a size such as 750x1334");
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

void checkContent(const std::string& folder) {
    for (const char* file : {"setting.json", "versionInfo.bin", "bundleInfo.bin", "config.bin"}) {
        std::error_code ignored;
        if (!std::filesystem::exists(folder + "/" + file, ignored)) {
            throw std::runtime_error(
                fmt::format("there is no {} in {}: build the content with ./play, or name its folder with --content",
                            file, folder));
        }
    }
}

/// The system lifts the lock when the process ends, however that happens. A folder that cannot take the lock file,
/// such as one on a read-only disk, is locked itself: the game then plays on and reports each save that fails.
void lockFolder(const std::string& folder) {
    std::error_code ignored;
    // A failure here is left to the open below, which reports a folder that cannot be used.
    std::filesystem::create_directories(folder, ignored);
    // The descriptor stays open on purpose, since closing it would drop the lock. O_CLOEXEC keeps
    // it from programs that this one executes.
    int file = open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0 && (errno == EROFS || errno == EACCES))
        file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0)
        throw std::runtime_error(fmt::format("cannot write to {}: name another folder with --data-dir", folder));
    // Only a lock held elsewhere stops the start. Where locking fails for another reason, the game
    // runs without it.
    if (flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(
            fmt::format("the game is already running on {}: close it, or name another folder with --data-dir", folder));
    }
}

}  // namespace

void Host::addFlags(CLI::App& app) {
    app.add_option("--data-dir", dataFolder, "The folder of the saves")->type_name("DIR");
    app.add_option("--content", contentFolder, "The folder of the built content")->type_name("DIR");
    app.add_option_function<std::string>(
           "--size", [this](const std::string& text) { size = parseSize(text); }, "The size of the screen")
        ->type_name("WxH");
    app.set_version_flag("--version", fmt::format("{} {}", Application::productName, Application::version));
}

void Host::prepareFolders() const {
    if (!dataFolder.empty()) Folders::setPersistent(dataFolder);
    if (!contentFolder.empty()) Folders::setStreaming(contentFolder);
    // Content is checked first, so a start without it neither creates nor locks the data folder.
    checkContent(Folders::streaming());
    lockFolder(Folders::persistent());
}

void Host::runAndExit(const char* program, int (*main)(int, char**), int argc, char** argv) {
    int code = 1;
    try {
        code = main(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program, error.what());
    }
    // _Exit does not flush the C streams, so buffered output would be lost without this.
    std::fflush(nullptr);
#ifdef __SANITIZE_ADDRESS__
    // _Exit also skips the exit handlers, so the leak check has to be called here.
    __lsan_do_leak_check();
#endif
    std::_Exit(code);
}

}  // namespace Vorna
