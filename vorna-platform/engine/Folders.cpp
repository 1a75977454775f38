/*
 * Works out the program's folders on first use, from the executable's place and the user's
 * environment, and lets the setters replace them. Paths built here or given to a setter go through
 * `tidy`, so callers can append "/name" directly. Nothing locks the shared paths, so set them
 * before other threads read them.
 */
#include "vorna-platform/engine/Folders.h"

#include <cstdlib>
#include <filesystem>

namespace platform {

namespace {

namespace fs = std::filesystem;

// Turns "/opt/bin/../content/" into "/opt/content"; the root alone keeps its slash.
std::string tidy(const fs::path& path) {
    std::error_code error;
    std::string text = fs::absolute(path, error).lexically_normal().string();
    if (text.size() > 1 && text.ends_with('/')) text.pop_back();
    return text;
}

fs::path programFolder() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

fs::path userDataFolder() {
    const char* chosen = std::getenv("XDG_DATA_HOME");
    // A relative value is passed over, as if the variable were not set.
    if (chosen && *chosen == '/') return chosen;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share";
}

struct Paths {
    std::string data = tidy(programFolder());
    std::string streaming = tidy(programFolder() / "../content");
    std::string persistent = tidy(userDataFolder() / "vorna");
    // Empty until set, and then the cache follows the persistent folder, even when that is changed
    // later.
    std::string cache;
};

Paths& paths() {
    static auto* const instance = new Paths;
    return *instance;
}

}  // namespace

std::string Folders::data() { return paths().data; }
std::string Folders::streaming() { return paths().streaming; }
std::string Folders::persistent() { return paths().persistent; }
std::string Folders::temporaryCache() { return paths().cache.empty() ? persistent() + "/cache" : paths().cache; }

void Folders::setData(const std::string& path) { paths().data = tidy(path); }
void Folders::setStreaming(const std::string& path) { paths().streaming = tidy(path); }
void Folders::setPersistent(const std::string& path) { paths().persistent = tidy(path); }
void Folders::setTemporaryCache(const std::string& path) { paths().cache = tidy(path); }

}  // namespace platform
