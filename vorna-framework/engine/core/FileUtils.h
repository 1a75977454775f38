#pragma once

#include "vorna-framework/engine/collections/SList.h"
#include "vorna-framework/engine/core/BytesUtils.h"
#include "vorna-framework/engine/core/Prelude.h"

namespace VornaEngine {

class BytesReadStream;
class BytesWriteStream;
class XML;

/// What a checked read found. A file that is there but gives no stream must never be taken for a missing one.
struct FileReadResult {
    enum class Status { Ok, Missing, Unreadable };

    Status status = Status::Missing;
    Ref<BytesReadStream> stream;
};

/// Whole files, folders and path texts. Paths use "/". It keeps no state, so any thread may call it, but one path is
/// written by one thread at a time.
struct FileUtils {
    using Paths = SList<std::string>;

    // A write goes to the companion file PATH.tmp, which is flushed to disk and then moved over PATH, so PATH is always
    // whole. A failure is logged at the error level, leaves no companion, and gives false.
    static bool writeFileForBytes(const std::string& path, ByteSpan bytes);
    static bool writeFileForBytes(const std::string& path, ByteSpan bytes, int off, int length);
    static bool writeFileForBytesWriteStream(const std::string& path, const BytesWriteStream& stream);
    static bool writeFileForUTF(const std::string& path, std::string_view str);
    static bool writeFileForXML(const std::string& path, const XML& xml);

    // With the `fileReadWriteUseSafe` setting these put the length and a checksum in front.
    static bool writeFileForBytesSafe(const std::string& path, ByteSpan bytes);
    static bool writeFileForBytesSafe(const std::string& path, ByteSpan bytes, int off, int length);
    static bool writeFileForBytesWriteStreamSafe(const std::string& path, const BytesWriteStream& stream);

    // These give nothing for a file that is missing or cannot be read.
    static std::optional<Bytes> readFileForBytes(const std::string& path);
    static Ref<BytesReadStream> readFileForBytesReadStream(const std::string& path);
    static std::string readFileForUTF(const std::string& path);
    static Ref<XML> readFileForXML(const std::string& path);
    static std::string getFileMD5(const std::string& path);

    /// Reads what a `Safe` write wrote. Falls back to the companion when the file is missing or fails its check.
    static FileReadResult readFileSafe(const std::string& path);
    /// The stream of `readFileSafe`, for a caller to whom missing and unreadable are the same.
    static Ref<BytesReadStream> readFileForBytesReadStreamSafe(const std::string& path);
    /// One file in the checked format, positioned on its payload; empty unless the check holds.
    static Ref<BytesReadStream> readFileForBytesReadStreamFull(const std::string& path);

    /// A text that is built into the program, by its path without the extension.
    static std::string readResourceForUTF(std::string_view path);
    static Ref<XML> readResourceForXML(std::string_view path);

    // Failures of the file system throw `std::filesystem::filesystem_error`.
    static bool fileExists(const std::string& path);
    static bool isDir(const std::string& path);
    /// True when the file existed.
    static bool deleteFile(const std::string& path);
    /// Deletes the companion too.
    static bool deleteFileSafe(const std::string& path);
    static void renameFile(const std::string& srcPath, const std::string& targetPath);
    static void copyFile(const std::string& srcPath, const std::string& targetPath);
    /// Makes the folder that is to hold the file `path`.
    static void surePath(const std::string& path);
    /// Empties a folder and leaves it in place.
    static void clearDir(const std::string& path);

    // Listings in the order of the paths; a missing folder has no files, except in the first form.
    static std::vector<std::string> getDeepFileList(const std::string& path);
    static std::vector<std::string> getDeepFileList(const std::string& path, std::string_view exName);
    static std::vector<std::string> getFileList(const std::string& path, std::string_view exName);

    // Listings in reverse order, extension by extension.
    static Paths getDeepFileMutipleList(const std::string& path, const std::vector<std::string>& exNames);
    static Paths getFileMutipleList(const std::string& path, const std::vector<std::string>& exNames);

    // Listings in reverse order of a folder that must exist.
    static Paths getDeepFileListForIgnore(const std::string& path, const std::vector<std::string>& exIgnore);
    static Paths getFileListForIgnore(const std::string& path, const std::vector<std::string>& exIgnore);

    static std::string getFileName(std::string_view path);
    /// The lower-case text after the last dot; the whole name when it has none.
    static std::string getFileExName(std::string_view name);
    static std::string getFileFrontName(std::string_view name);
    static std::string getFileNameWithoutEx(std::string_view path);
    /// The folder of a file; the path must contain a "/".
    static std::string getFileDicPath(std::string_view path);
    static std::string getFileDicName(std::string_view path);
    /// Turns backslashes into "/".
    static std::string fixPath(std::string_view path);
    static std::string fixAndFullPath(std::string_view path);
    /// Joins without adding a separator.
    static std::string subPath(std::string_view path, std::string_view part);

    /// What follows the resource prefix; empty when the path does not begin with it.
    static std::string getBundleResourcePath(std::string_view path);
    /// The path from its resource prefix on; it must contain one.
    static std::string getAssetUsePath(std::string_view path);
    /// The name under which a resource is packed.
    static std::string getBundleResourceUseName(std::string_view name);
};

}  // namespace VornaEngine
