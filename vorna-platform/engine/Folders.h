#pragma once

#include <string>

namespace platform {

/// Where the program's files lie: absolute paths without a closing slash. Hosts and tests may set others.
struct Folders {
    /// The folder of the program itself.
    static std::string data();
    /// The shipped content; "content" beside the program's folder by default.
    static std::string streaming();
    /// Saves and downloads; "vorna" in the user's data folder by default.
    static std::string persistent();
    /// "cache" in the persistent folder by default.
    static std::string temporaryCache();

    static void setData(const std::string& path);
    static void setStreaming(const std::string& path);
    static void setPersistent(const std::string& path);
    static void setTemporaryCache(const std::string& path);
};

}  // namespace platform
