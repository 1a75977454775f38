/*
 * Reads slices of files and writes files whole, through stdio. Both functions keep the handle in a
 * `File`, which closes it on every way out, and tell of failed reads and writes by their return
 * value.
 */
#include "vorna-platform/io/Bytes.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace platform {

namespace {

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

File open(const std::string& path, const char* mode) { return {std::fopen(path.c_str(), mode), std::fclose}; }

}  // namespace

std::optional<Bytes> readFile(const std::string& path, size_t offset, size_t maxLength) {
    std::error_code error;
    const size_t size = std::filesystem::file_size(path, error);
    const File file = error ? File(nullptr, std::fclose) : open(path, "rbe");
    if (!file) return std::nullopt;
    // An offset at or past the end gives empty bytes, not a failure. For a file of 10 bytes,
    // offset 8 with `maxLength` 4 gives the last 2.
    if (offset >= size || maxLength == 0) return Bytes();
    Bytes bytes(std::min(maxLength, size - offset));
    if (std::fseek(file.get(), static_cast<long>(offset), SEEK_SET) != 0) return std::nullopt;
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return std::nullopt;
    return bytes;
}

bool writeFile(const std::string& path, ByteSpan bytes) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    // The thread id keeps two threads from sharing a draft, and the same folder keeps the rename
    // within one file system.
    const std::string draft = path + "." + std::to_string(gettid()) + ".tmp";
    const File file = open(draft, "wbe");
    if (!file) return false;
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size()) &&
                         std::fflush(file.get()) == 0 && std::rename(draft.c_str(), path.c_str()) == 0;
    if (!written) std::remove(draft.c_str());
    return written;
}

}  // namespace platform
