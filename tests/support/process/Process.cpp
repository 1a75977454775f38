/*
 * Runs a child program over two pipes and talks to it in lines. The constructor forks with the
 * pipes in place, writeLine and readLine carry the exchange, and wait ends the input and collects
 * the exit code. The code stored by wait marks the child as reaped: from then on signal does
 * nothing, since the system may have given the id to another process.
 */
#include "tests/support/process/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <system_error>
#include <utility>

namespace testing_support {

namespace {

constexpr int PatienceMs = 600'000;

[[noreturn]] void fail(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

// Drops the old entry for each name, then adds the new one. "TZ=UTC" gives the prefix "TZ=" and is
// appended; a bare "TZ" does not start with that prefix, so the variable stays removed.
std::vector<std::string> environmentWith(const std::vector<std::string>& changes) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    for (const std::string& change : changes) {
        const std::string prefix = change.substr(0, change.find('=')) + "=";
        std::erase_if(variables, [&](const std::string& variable) { return variable.starts_with(prefix); });
        if (change.starts_with(prefix)) variables.push_back(change);
    }
    return variables;
}

// The pointers borrow the strings' storage, so `texts` must outlive them unchanged. The closing
// null ends the list for execvpe.
std::vector<char*> pointersTo(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

Process::Process(const std::vector<std::string>& command, const Options& options) {
    // Without this, writing to a child that has ended would kill the test instead of making
    // writeLine return false.
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<std::string> environment = environmentWith(options.environment);
    const std::vector<char*> arguments = pointersTo(command), variables = pointersTo(environment);
    int toChild[2], fromChild[2];
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) fail("pipe");
    _id = fork();
    if (_id < 0) fail("fork");
    if (_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        if (!options.errorFile.empty()) {
            dup2(open(options.errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644), STDERR_FILENO);
        }
        execvpe(arguments.front(), arguments.data(), variables.data());
        _exit(127);
    }
    // The parent must drop its copy of the child's ends, or readLine would never see the end of
    // the output.
    close(toChild[0]);
    close(fromChild[1]);
    _input = toChild[1];
    _output = fromChild[0];
}

Process::~Process() {
    // Killing comes first because wait blocks until the child has ended.
    signal(SIGKILL);
    wait();
    close(_output);
}

bool Process::writeLine(std::string_view line) const {
    const std::string text = std::string(line) + "\n";
    return write(_input, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

std::optional<std::string> Process::readLine() {
    size_t end = 0;
    while ((end = _unread.find('\n')) == std::string::npos) {
        pollfd output{_output, POLLIN, 0};
        if (poll(&output, 1, PatienceMs) == 0) throw std::runtime_error("the program does not answer");
        char buffer[1 << 16];
        const ssize_t count = read(_output, buffer, sizeof buffer);
        if (count <= 0) return std::nullopt;
        _unread.append(buffer, static_cast<size_t>(count));
    }
    std::string line = _unread.substr(0, end);
    _unread.erase(0, end + 1);
    return line;
}

void Process::signal(int number) const {
    if (!_exitCode) kill(_id, number);
}

int Process::wait() {
    if (!_exitCode) {
        close(std::exchange(_input, -1));
        int status = 0;
        waitpid(_id, &status, 0);
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return *_exitCode;
}

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "vorna-test-XXXXXX") {
    if (!mkdtemp(_path.data())) fail("mkdtemp");
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace testing_support
