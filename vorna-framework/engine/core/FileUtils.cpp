/*
 * Reads, writes and lists whole files and takes path texts apart. Every write ends in
 * `replaceFile`, which fills a companion file and renames it over the target, so a reader meets
 * either the old content or the new. The checked format adds a header on writing, and
 * `readFileSafe` uses it to decide whether the file or its companion can be used. Write and read
 * must therefore run under the same `fileReadWriteUseSafe` setting. Listings share `listFiles`,
 * whose sorted result the list variants filter or reverse.
 */
#include "vorna-framework/engine/core/FileUtils.h"

#include "vorna-framework/engine/core/BytesReadStream.h"
#include "vorna-framework/engine/core/BytesWriteStream.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/StringUtils.h"
#include "vorna-framework/engine/core/VornaGlobal.h"
#include "vorna-framework/engine/core/XML.h"
#include "vorna-platform/io/Asset.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace VornaEngine {

namespace fs = std::filesystem;

namespace {

using Status = FileReadResult::Status;

// The length and the checksum, as `writeFileForBytesSafe` writes them; both sides must change
// together.
constexpr int checkedHeaderSize = 8;

// Lies in the same folder as the file, so the rename stays within one file system. The fixed name
// lets `readFileSafe` find it later, and is also why two threads must not write one path at once.
std::string companionOf(const std::string& path) { return path + ".tmp"; }

/// An open file or folder. Every failure throws `std::system_error`.
class Descriptor {
public:
    // When opening fails, `check` throws before the object exists, so the destructor never closes
    // an invalid descriptor. The mode 0666 is narrowed by the process's umask.
    Descriptor(const std::string& path, int flags) : _fd(check(::open(path.c_str(), flags | O_CLOEXEC, 0666))) {}
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { ::close(_fd); }

    void write(ByteSpan bytes) const {
        while (!bytes.empty()) {
            // The system may take fewer bytes than offered: if it takes 4 of 10, the loop goes on
            // with the other 6. An interrupted call is repeated. An empty span writes nothing,
            // which plain writes rely on for their header.
            bytes = bytes.subspan(check(TEMP_FAILURE_RETRY(::write(_fd, bytes.data(), bytes.size()))));
        }
    }

    void flushToDisk() const { check(::fsync(_fd)); }

private:
    template <class Result>
    static Result check(Result result) {
        // `errno` is read at once, before another call can change it.
        if (result < 0) {
            throw std::system_error(errno, std::generic_category());
        }
        return result;
    }

    int _fd;
};

/// Makes a rename survive a power cut. Some file systems cannot, and the file is whole either way.
void flushFolderOf(const std::string& path) {
    // The path is made absolute first, because a bare file name has no parent folder to open.
    const int folder = ::open(fs::absolute(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

// The target is touched by nothing but the rename, so a failure before it leaves the old file as
// it was. `filesystem_error` derives from `system_error`, so failures to make the folder or to
// rename end in the same handler as failed writes.
bool replaceFile(const std::string& path, ByteSpan header, ByteSpan payload) {
    const std::string companion = companionOf(path);
    try {
        FileUtils::surePath(path);
        const Descriptor file(companion, O_WRONLY | O_CREAT | O_TRUNC);
        file.write(header);
        file.write(payload);
        // Must come before the rename; otherwise a power cut could leave the new name on data that
        // never reached the disk.
        if (VornaSetting::fileWritesReachDisk) file.flushToDisk();
        fs::rename(companion, path);
    } catch (const std::system_error& e) {
        ::unlink(companion.c_str());
        Ctrl::errorLogForIO(fmt::format("cannot write {}: {}", path, e.code().message()));
        return false;
    }
    // The new file is already in place here, so a folder that cannot be flushed does not turn the
    // result into a failure.
    if (VornaSetting::fileWritesReachDisk) flushFolderOf(path);
    return true;
}

/// False only when it is certain that nothing is there; a folder that cannot be searched may well hide a file.
bool mayExist(const std::string& path) {
    struct stat status {};
    // `lstat` does not follow links, so a dangling link counts as present. A refused search
    // (EACCES) also gives true, and `readOne` then reports Unreadable instead of Missing.
    return ::lstat(path.c_str(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

FileReadResult readOne(const std::string& path) {
    if (!mayExist(path)) {
        return {};
    }
    // With the setting on, a file that opens but fails its check gives no stream either, and so
    // counts as unreadable.
    const auto stream = VornaSetting::fileReadWriteUseSafe ? FileUtils::readFileForBytesReadStreamFull(path)
                                                           : FileUtils::readFileForBytesReadStream(path);
    return {stream ? Status::Ok : Status::Unreadable, stream};
}

// Throws when the folder is missing; `toGetFiles` tests for that first, the other callers do not.
std::vector<std::string> listFiles(const std::string& folder, bool deep) {
    std::vector<std::string> paths;
    for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::end(entry); ++entry) {
        if (!deep) {
            // Has to be repeated for each entry, since the request holds just for the next step of
            // the iterator.
            entry.disable_recursion_pending();
        }
        if (entry->is_regular_file()) {
            paths.push_back(entry->path().generic_string());
        }
    }
    // The file system returns entries in no fixed order.
    std::ranges::sort(paths);
    return paths;
}

std::vector<std::string> toGetFiles(bool deep, const std::string& folder, std::string_view exName) {
    if (!FileUtils::isDir(folder)) {
        return {};
    }
    const std::string suffix = "." + std::string(exName);
    auto paths = listFiles(folder, deep);
    // The comparison is case-sensitive and includes the dot: "xml" takes "a.xml" but neither
    // "a.XML" nor "axml".
    std::erase_if(paths, [&](const std::string& path) { return !path.ends_with(suffix); });
    return paths;
}

void addReversed(FileUtils::Paths& result, const std::vector<std::string>& paths) {
    for (auto path = paths.rbegin(); path != paths.rend(); ++path) {
        // Skips the files that macOS leaves in folders.
        if (!path->ends_with(".DS_Store")) {
            result.add(*path);
        }
    }
}

// The order of `exNames` is kept and just the files within one extension are reversed: "png",
// "xml" over a.png, b.png, c.xml gives b.png, a.png, c.xml. An extension named twice lists its
// files twice.
FileUtils::Paths toGetFileMutipleList(bool deep, const std::string& folder, const std::vector<std::string>& exNames) {
    FileUtils::Paths result;
    for (const std::string& exName : exNames) {
        addReversed(result, toGetFiles(deep, folder, exName));
    }
    return result;
}

FileUtils::Paths toGetFileListForIgnore(bool deep, const std::string& folder, const std::vector<std::string>& ignored) {
    auto paths = listFiles(folder, deep);
    // `getFileExName` gives lower case, so the entries of `ignored` must be in lower case to
    // match.
    std::erase_if(paths, [&](const auto& path) { return std::ranges::count(ignored, FileUtils::getFileExName(path)); });
    FileUtils::Paths result;
    addReversed(result, paths);
    return result;
}

// Hands a found position through, so that it can stand inside a `substr` call; npos throws
// instead.
size_t require(size_t position, std::string_view path, std::string_view part) {
    if (position == std::string_view::npos) {
        throw std::invalid_argument(fmt::format("the path {} has no {}", path, part));
    }
    return position;
}

}  // namespace

bool FileUtils::writeFileForBytes(const std::string& path, ByteSpan bytes) { return replaceFile(path, {}, bytes); }

bool FileUtils::writeFileForBytes(const std::string& path, ByteSpan bytes, int off, int length) {
    return writeFileForBytes(path, BytesUtils::range(bytes, off, length));
}

bool FileUtils::writeFileForBytesWriteStream(const std::string& path, const BytesWriteStream& stream) {
    return writeFileForBytes(path, stream.bytes());
}

bool FileUtils::writeFileForUTF(const std::string& path, std::string_view str) {
    return writeFileForBytes(path, platform::toBytes(str));
}

bool FileUtils::writeFileForXML(const std::string& path, const XML& xml) {
    return writeFileForUTF(path, xml.ToString());
}

bool FileUtils::writeFileForBytesSafe(const std::string& path, ByteSpan bytes) {
    BytesWriteStream header;
    // With the setting off the header stays empty and the result equals a plain write. The length
    // is stored as an int, so the payload must fit in one.
    if (VornaSetting::fileReadWriteUseSafe) {
        header.writeRawInt(static_cast<int>(bytes.size()));
        header.writeRawInt(BytesUtils::getHashCheck(bytes));
    }
    return replaceFile(path, header.bytes(), bytes);
}

bool FileUtils::writeFileForBytesSafe(const std::string& path, ByteSpan bytes, int off, int length) {
    return writeFileForBytesSafe(path, BytesUtils::range(bytes, off, length));
}

bool FileUtils::writeFileForBytesWriteStreamSafe(const std::string& path, const BytesWriteStream& stream) {
    return writeFileForBytesSafe(path, stream.bytes());
}

std::optional<Bytes> FileUtils::readFileForBytes(const std::string& path) {
    return fileExists(path) ? platform::readFile(path) : std::nullopt;
}

Ref<BytesReadStream> FileUtils::readFileForBytesReadStream(const std::string& path) {
    auto bytes = readFileForBytes(path);
    return bytes ? make<BytesReadStream>(std::move(*bytes)) : nullptr;
}

// A missing file and an empty one both give an empty text.
std::string FileUtils::readFileForUTF(const std::string& path) {
    return std::string(platform::asText(readFileForBytes(path).value_or(Bytes())));
}

Ref<XML> FileUtils::readFileForXML(const std::string& path) {
    return fileExists(path) ? XML::readXMLByString(readFileForUTF(path)) : nullptr;
}

std::string FileUtils::getFileMD5(const std::string& path) {
    const auto bytes = readFileForBytes(path);
    return bytes ? StringUtils::md5(*bytes) : "";
}

// The companion may hold the last complete write if the process stopped before the rename, so it
// is tried when the file is missing, or damaged in the checked format.
FileReadResult FileUtils::readFileSafe(const std::string& path) {
    FileReadResult real = readOne(path);
    // Without a checksum nothing vouches for the companion, so it never stands in for a file that is there.
    if (real.status == Status::Ok || (real.status == Status::Unreadable && !VornaSetting::fileReadWriteUseSafe)) {
        return real;
    }
    FileReadResult companion = readOne(companionOf(path));
    // Without a companion the file's own status stands. A missing file with a damaged companion
    // gives Unreadable, so the caller learns that data was there.
    return companion.status == Status::Missing ? real : companion;
}

Ref<BytesReadStream> FileUtils::readFileForBytesReadStreamSafe(const std::string& path) {
    return readFileSafe(path).stream;
}

Ref<BytesReadStream> FileUtils::readFileForBytesReadStreamFull(const std::string& path) {
    const auto stream = readFileForBytesReadStream(path);
    // Guards the two reads below against a file too short for a header.
    if (!stream || stream->length() < checkedHeaderSize) {
        return nullptr;
    }
    const int length = stream->readRawInt();
    const int checksum = stream->readRawInt();
    // The length is compared first, so the checksum runs over bytes known to exist. A payload of 5
    // bytes needs a file of 13; an empty payload with a matching header passes.
    const bool whole =
        length == stream->bytesAvailable() && checksum == stream->getHashCheck(checkedHeaderSize, length);
    return whole ? stream : nullptr;
}

std::string FileUtils::readResourceForUTF(std::string_view path) {
    const auto asset = platform::Assets::builtIn(getFileFrontName(path)).as<platform::BytesAsset>();
    return asset ? std::string(asset->text()) : "";
}

Ref<XML> FileUtils::readResourceForXML(std::string_view path) { return XML::readXMLByString(readResourceForUTF(path)); }

// An error while looking counts as false, and so does a folder; `mayExist` draws the finer line.
bool FileUtils::fileExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool FileUtils::isDir(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

bool FileUtils::deleteFile(const std::string& path) { return fileExists(path) && fs::remove(path); }

bool FileUtils::deleteFileSafe(const std::string& path) {
    // The companion goes first: if the process stopped after deleting just the file,
    // `readFileSafe` would bring the old content back from the companion.
    deleteFile(companionOf(path));
    return deleteFile(path);
}

void FileUtils::renameFile(const std::string& srcPath, const std::string& targetPath) {
    surePath(targetPath);
    fs::rename(srcPath, targetPath);
}

void FileUtils::copyFile(const std::string& srcPath, const std::string& targetPath) {
    surePath(targetPath);
    // Without this option an existing target would be an error.
    fs::copy_file(srcPath, targetPath, fs::copy_options::overwrite_existing);
}

void FileUtils::surePath(const std::string& path) {
    // A bare file name has no folder part, and there is nothing to create for it.
    if (const fs::path folder = fs::path(path).parent_path(); !folder.empty()) {
        fs::create_directories(folder);
    }
}

void FileUtils::clearDir(const std::string& path) {
    if (isDir(path)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
            // Removes subfolders with their content; a link is removed itself, not what it points
            // to.
            fs::remove_all(entry.path());
        }
    }
}

std::vector<std::string> FileUtils::getDeepFileList(const std::string& path) { return listFiles(path, true); }

std::vector<std::string> FileUtils::getDeepFileList(const std::string& path, std::string_view exName) {
    return toGetFiles(true, path, exName);
}

std::vector<std::string> FileUtils::getFileList(const std::string& path, std::string_view exName) {
    return toGetFiles(false, path, exName);
}

FileUtils::Paths FileUtils::getDeepFileMutipleList(const std::string& path, const std::vector<std::string>& exNames) {
    return toGetFileMutipleList(true, path, exNames);
}

FileUtils::Paths FileUtils::getFileMutipleList(const std::string& path, const std::vector<std::string>& exNames) {
    return toGetFileMutipleList(false, path, exNames);
}

FileUtils::Paths FileUtils::getDeepFileListForIgnore(const std::string& path,
                                                     const std::vector<std::string>& exIgnore) {
    return toGetFileListForIgnore(true, path, exIgnore);
}

FileUtils::Paths FileUtils::getFileListForIgnore(const std::string& path, const std::vector<std::string>& exIgnore) {
    return toGetFileListForIgnore(false, path, exIgnore);
}

// Without a "/" `rfind` gives npos, and npos + 1 wraps to 0, so the whole path is returned.
// `getFileExName` relies on the same wrap.
std::string FileUtils::getFileName(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

std::string FileUtils::getFileExName(std::string_view name) {
    return StringUtils::toLower(name.substr(name.rfind('.') + 1));
}

std::string FileUtils::getFileFrontName(std::string_view name) { return std::string(name.substr(0, name.rfind('.'))); }

// The folder is cut off first, so a dot in it is not taken for the extension's: "a.b/c" gives "c".
std::string FileUtils::getFileNameWithoutEx(std::string_view path) { return getFileFrontName(getFileName(path)); }

std::string FileUtils::getFileDicPath(std::string_view path) {
    return std::string(path.substr(0, require(path.rfind('/'), path, "folder")));
}

// Gives the last folder's name: "a/b/c.txt" becomes "a/b", then "b".
std::string FileUtils::getFileDicName(std::string_view path) { return getFileName(getFileDicPath(path)); }

std::string FileUtils::fixPath(std::string_view path) {
    std::string fixed(path);
    std::ranges::replace(fixed, '\\', '/');
    return fixed;
}

std::string FileUtils::fixAndFullPath(std::string_view path) {
    // Relative paths start from the current working directory. The ".." parts are resolved in the
    // text alone, without following links: in "/w", "a/../b.txt" gives "/w/b.txt".
    return fs::absolute(fixPath(path)).lexically_normal().generic_string();
}

// The caller supplies the "/": "a/b" and "c" end in "a/bc".
std::string FileUtils::subPath(std::string_view path, std::string_view part) {
    return fixAndFullPath(std::string(path).append(part));
}

std::string FileUtils::getBundleResourcePath(std::string_view path) {
    const std::string& head = VornaGlobal::sourceHeadU;
    return path.starts_with(head) ? std::string(path.substr(head.size())) : "";
}

std::string FileUtils::getAssetUsePath(std::string_view path) {
    const std::string& head = VornaGlobal::sourceHeadU;
    // Cuts at the first place where the prefix occurs and keeps the prefix, unlike
    // `getBundleResourcePath`, which drops it.
    return std::string(path.substr(require(path.find(head), path, head)));
}

std::string FileUtils::getBundleResourceUseName(std::string_view name) {
    // Drops one leading "/" at most and lower-cases the name but not the prefix.
    return VornaGlobal::sourceHeadL + StringUtils::toLower(name.substr(name.starts_with('/') ? 1 : 0));
}

}  // namespace VornaEngine
