#pragma once

#include <sys/types.h>

#include <string>

namespace testing_support {

/// A real HTTP server on 127.0.0.1, in a process of its own, that serves a folder. While a file PATH.cut exists, the
/// download of PATH breaks off half way. A POST is answered with its own body.
class FolderServer {
public:
    explicit FolderServer(const std::string& folder);
    FolderServer(const FolderServer&) = delete;
    FolderServer& operator=(const FolderServer&) = delete;
    ~FolderServer();

    /// Without a closing slash.
    std::string url;

private:
    pid_t _process;
};

}  // namespace testing_support
