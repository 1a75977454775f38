#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

/// A child program with pipes to its standard input and output. It is killed when this goes, or the test dies.
class Process {
public:
    struct Options {
        /// "NAME=value" sets a variable, and "NAME" removes it.
        std::vector<std::string> environment{};
        /// Where standard error is appended. By default it goes to the test's own.
        std::string errorFile{};
    };

    explicit Process(const std::vector<std::string>& command) : Process(command, {}) {}
    Process(const std::vector<std::string>& command, const Options& options);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// False when the program no longer reads.
    bool writeLine(std::string_view line) const;
    /// None at the end of the output. Raises when the program stays silent for ten minutes.
    std::optional<std::string> readLine();
    void signal(int number) const;
    pid_t id() const { return _id; }
    /// Ends the input and waits. Gives the exit code, or 128 plus the signal that ended the program.
    int wait();

private:
    pid_t _id;
    int _input;
    int _output;
    std::string _unread;
    std::optional<int> _exitCode;
};

/// A new empty folder, removed with its contents when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return _path; }
    std::string operator/(std::string_view name) const { return _path + "/" + std::string(name); }

private:
    std::string _path;
};

}  // namespace testing_support
