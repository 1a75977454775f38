/*
 * Holds what the builders share: digests and the cache they index, scratch folders, running
 * outside programs, reading and writing files, listing folders, and the pool that runs jobs. A
 * digest of a recipe and its inputs names a cache entry, which is made only when it is not found.
 * File helpers and jobs report trouble by throwing; the pool catches this for each job and notes
 * it, so that one bad source does not stop the others. Noted paths are shortened to start at the
 * source folder's own name.
 */
#include "tools/content/Workshop.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace content {

namespace fs = std::filesystem;

Digest::Digest(std::string_view recipe) : _context(EVP_MD_CTX_new()) {
    EVP_DigestInit_ex(_context, EVP_sha1(), nullptr);
    add(recipe);
}

Digest::~Digest() { EVP_MD_CTX_free(_context); }

// Each piece goes in after its length, so that "ab", "c" and "a", "bc" give different digests.
Digest& Digest::add(std::string_view piece) {
    const uint64_t length = piece.size();
    EVP_DigestUpdate(_context, &length, sizeof length);
    EVP_DigestUpdate(_context, piece.data(), piece.size());
    return *this;
}

// Ends the digest, so nothing may be added afterwards. Gives 40 hex digits.
std::string Digest::finish() {
    unsigned char sum[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    EVP_DigestFinal_ex(_context, sum, &length);
    return fmt::format("{:02x}", fmt::join(sum, sum + length, ""));
}

// The first two digits name a subfolder, which spreads the entries: "3fa9..." lies at "3f/a9...".
Path Cache::pathOf(const std::string& key) const { return _folder / key.substr(0, 2) / key.substr(2); }

bool Cache::contains(const std::string& key) const { return fs::exists(pathOf(key)); }

std::optional<Bytes> Cache::find(const std::string& key) const { return platform::readFile(pathOf(key)); }

void Cache::store(const std::string& key, ByteSpan value) const { writeBytes(pathOf(key), value); }

// When make throws, nothing is stored, and the next call tries again. No lock is held, so two
// threads that miss the same key both run make.
Bytes Cache::obtain(const std::string& key, const std::function<Bytes()>& make) const {
    if (std::optional<Bytes> stored = find(key)) return std::move(*stored);
    Bytes made = make();
    store(key, made);
    return made;
}

ScratchFolder::ScratchFolder() {
    std::string pattern = fs::temp_directory_path() / "vorna-content-XXXXXX";
    // mkdtemp overwrites the X's in place, so the string must be writable and holds the real name
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make the folder " + pattern);
    _path = pattern;
}

ScratchFolder::~ScratchFolder() {
    // Errors are swallowed, because a destructor must not throw.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

// Runs a program found through PATH, without a shell, so arguments need no quoting. Throws when it
// cannot be started; a program that ran and failed is left to the caller, with its output.
ProgramResult runProgram(const std::vector<std::string>& arguments) {
    std::vector<char*> words;
    // The pointers lead into the arguments, which outlive the call; the null after them marks the
    // end of the list.
    for (const std::string& argument : arguments) words.push_back(const_cast<char*>(argument.c_str()));
    words.push_back(nullptr);

    const ScratchFolder scratch;
    // A file, not a pipe: a pipe would have to be emptied while the program runs, or a long output
    // would block it.
    const std::string log = scratch / "output";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
    // Comes after standard output is opened, since it copies that descriptor; both streams then
    // end up in one log.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, words.front(), &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error) throw std::runtime_error("cannot run " + arguments.front() + "; install what packages.txt lists");

    // A signal may interrupt the wait, which is then repeated. Only a normal exit with code 0
    // leaves a status of 0.
    int status = -1;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    std::string output = readText(log);
    // For output of nothing but line breaks the search gives npos, and npos + 1 is 0, so
    // everything is erased.
    output.erase(output.find_last_not_of('\n') + 1);
    return {status == 0, std::move(output)};
}

Bytes readBytes(const Path& file) {
    std::optional<Bytes> bytes = platform::readFile(file);
    if (!bytes) throw std::runtime_error(file.string() + ": cannot be read");
    return std::move(*bytes);
}

std::string readText(const Path& file) { return std::string(platform::asText(readBytes(file))); }

void writeBytes(const Path& file, ByteSpan bytes) {
    if (!platform::writeFile(file, bytes)) throw std::runtime_error(file.string() + ": cannot be written");
}

namespace {

// Looks at one level only and passes over names that start with an underscore or a dot. A missing
// folder gives an empty list. Sorted, because the system lists entries in no fixed order.
std::vector<Path> entriesOf(const Path& folder, const std::function<bool(const fs::directory_entry&)>& wanted) {
    std::vector<Path> entries;
    if (!fs::is_directory(folder)) return entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const char first = entry.path().filename().native().front();
        if (first != '_' && first != '.' && wanted(entry)) entries.push_back(entry.path());
    }
    std::ranges::sort(entries);
    return entries;
}

}  // namespace

std::vector<Path> filesIn(const Path& folder, std::string_view extension) {
    return entriesOf(folder, [&](const fs::directory_entry& entry) { return entry.path().extension() == extension; });
}

std::vector<Path> foldersIn(const Path& folder) {
    return entriesOf(folder, [](const fs::directory_entry& entry) { return entry.is_directory(); });
}

int lineAt(std::string_view text, size_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

Workshop::Workshop(Path sourceFolder, Path cacheFolder, unsigned threads)
    : sources(fs::canonical(sourceFolder)),
      cache(std::move(cacheFolder)),
      _threads(std::max(1u, threads ? threads : std::thread::hardware_concurrency())) {}

// Each thread takes the next index until none is left, so the jobs of one call must not depend on
// each other's order. The calling thread works too: 8 threads and 3 jobs start 2 others.
void Workshop::run(const std::vector<Job>& jobs) {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t index = next++; index < jobs.size(); index = next++) {
            try {
                jobs[index]();
            } catch (const std::exception& error) {
                note(error.what());
            }
        }
    };
    // Declared after next and work, so that the threads are joined before what they use is
    // destroyed. The call returns only when every job has ended.
    std::vector<std::jthread> others;
    while (others.size() + 1 < std::min<size_t>(_threads, jobs.size())) others.emplace_back(work);
    work();
}

void Workshop::note(const std::string& mistake) {
    const std::lock_guard lock(_mutex);
    _mistakes.insert(shown(mistake));
}

std::string Workshop::shown(const std::string& text) const {
    // The empty part adds a closing slash. With sources at "/work/game/content",
    // "/work/game/content/a.svg:3" becomes "content/a.svg:3"; text that is already short passes
    // unchanged.
    const std::string above = sources.parent_path() / "";
    return text.starts_with(above) ? text.substr(above.size()) : text;
}

}  // namespace content
