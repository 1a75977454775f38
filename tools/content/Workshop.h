#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "vorna-platform/io/Bytes.h"

struct evp_md_ctx_st;

namespace content {

using platform::Bytes;
using platform::ByteSpan;
using Path = std::filesystem::path;

/// A mistake in the sources. The message starts with "file:line: ".
class Mistake : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A hash of everything that goes into a result, as its name in the cache.
class Digest {
public:
    /// `recipe` names the way of making the result; give it a new number whenever that changes.
    explicit Digest(std::string_view recipe);
    Digest(const Digest&) = delete;
    Digest& operator=(const Digest&) = delete;
    ~Digest();

    Digest& add(std::string_view piece);
    std::string finish();

private:
    evp_md_ctx_st* _context;
};

/// Results by digest. Entries appear whole or not at all, so any number of builds may share the folder.
class Cache {
public:
    explicit Cache(Path folder) : _folder(std::move(folder)) {}

    bool contains(const std::string& key) const;
    void store(const std::string& key, ByteSpan value) const;
    /// The stored result, or else what `make` gives, which is then stored.
    Bytes obtain(const std::string& key, const std::function<Bytes()>& make) const;
    std::optional<Bytes> find(const std::string& key) const;

private:
    Path pathOf(const std::string& key) const;

    Path _folder;
};

/// A folder for the files that other programs read and write, removed at the end of its life.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::string operator/(std::string_view name) const { return _path / name; }

private:
    Path _path;
};

struct ProgramResult {
    bool succeeded = false;
    /// Standard output and standard error together.
    std::string output;
};

/// Runs a program from the search path, without a shell.
ProgramResult runProgram(const std::vector<std::string>& arguments);

/// These raise when the file cannot be read or written.
Bytes readBytes(const Path& file);
std::string readText(const Path& file);
/// Replaces the file whole or not at all.
void writeBytes(const Path& file, ByteSpan bytes);

/// The files of a folder with this extension, by name. Those whose names start with "_" only serve others.
std::vector<Path> filesIn(const Path& folder, std::string_view extension);
std::vector<Path> foldersIn(const Path& folder);
/// The number of the line that holds the byte at `offset`.
int lineAt(std::string_view text, size_t offset);

using Job = std::function<void()>;

/// What every step of a build works with: the sources, the cache, the threads and the list of mistakes.
class Workshop {
public:
    Workshop(Path sourceFolder, Path cacheFolder, unsigned threads);

    /// Runs the jobs on all threads. One that raises is noted as a mistake, and the others go on.
    void run(const std::vector<Job>& jobs);
    void note(const std::string& mistake);
    /// Sorted, so that they do not depend on the threads.
    std::vector<std::string> mistakes() const { return {_mistakes.begin(), _mistakes.end()}; }
    /// A source's path, or a text that starts with one, as messages show it: "content/art/Common/kit.py".
    std::string shown(const std::string& text) const;

    const Path sources;
    const Cache cache;

private:
    unsigned _threads;
    std::mutex _mutex;
    std::set<std::string> _mistakes;
};

}  // namespace content
