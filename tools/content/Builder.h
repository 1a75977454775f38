#pragma once

#include <string>
#include <vector>

namespace content {

struct BuildOptions {
    std::string sources;
    std::string output;
    std::string cache;
    /// 0 for one a core.
    unsigned threads = 0;

    /// This project's sources and build folder. The variable VORNA_CONTENT_CACHE, if set, names the cache.
    static BuildOptions ofProject();
};

/// Lines of the form "file:line: what is wrong".
struct BuildReport {
    std::vector<std::string> mistakes;
    /// The assets that the tables name and no source makes.
    std::vector<std::string> missing;
    /// Every asset that the tables name, a line each: table, key, kind, name, "made" or "missing", and the row's name.
    std::vector<std::string> named;
};

/// Turns the sources into the folder that the game loads. Whatever has no mistake is built even when others have.
BuildReport build(const BuildOptions& options);

}  // namespace content
