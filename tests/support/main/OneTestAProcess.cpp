// The main of every test program. The framework and the game start once in a process and take it down at their end,
// so each test runs in a process of its own, as ctest runs them: a run that selects several tests starts this program
// once for each of them and sums up.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX declares it nowhere

namespace {

/// Set in the programs that this one starts, so that they run what they are given.
constexpr const char* OneTestMark = "VORNA_ONE_TEST";

/// A filter with no pattern names a single test, as ctest passes it.
bool namesOneTest(std::string_view filter) {
    return !filter.empty() && filter.find_first_of("*?:") == std::string_view::npos && !filter.starts_with('-');
}

/// Starts this program with `arguments`; its output goes to `output` when that is set. Gives its id, or -1.
pid_t startSelf(const std::vector<std::string>& arguments, int output = -1) {
    std::string self = "/proc/self/exe";
    std::vector<std::string> kept = arguments;
    std::vector<char*> argv{self.data()};
    for (std::string& argument : kept) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output >= 0) posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    pid_t child = -1;
    const int failed = posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) std::cerr << "cannot start the test program: " << std::strerror(failed) << "\n";
    return failed != 0 ? -1 : child;
}

/// The exit code, or 128 plus the signal that ended the program.
int waitFor(pid_t child) {
    int status = 0;
    while (child < 0 || waitpid(child, &status, 0) < 0) {
        if (child < 0 || errno != EINTR) return 127;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

/// The full names of the tests that the flags select, as the program lists them; none when it cannot list them.
std::optional<std::vector<std::string>> selectedTests(std::vector<std::string> flags) {
    int ends[2];
    if (pipe(ends) != 0) return std::nullopt;
    flags.emplace_back("--gtest_list_tests");
    const pid_t child = startSelf(flags, ends[1]);
    close(ends[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t got = 0; (got = read(ends[0], buffer, sizeof buffer)) != 0;) {
        if (got > 0) text.append(buffer, static_cast<size_t>(got));
        if (got < 0 && errno != EINTR) break;
    }
    close(ends[0]);
    if (waitFor(child) != 0) return std::nullopt;

    // "Suite." on a line, then "  Test" on each line below it; either may be followed by a "  # parameter" note.
    const bool alsoDisabled = testing::GTEST_FLAG(also_run_disabled_tests);
    std::vector<std::string> names;
    std::string suite;
    size_t start = 0;
    for (size_t end = 0; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string line = text.substr(start, end - start);
        if (const size_t note = line.find("  #"); note != std::string::npos) line.resize(note);
        if (line.starts_with("  ")) {
            const std::string test = line.substr(2);
            const bool disabled = suite.starts_with("DISABLED_") || test.starts_with("DISABLED_");
            if (!suite.empty() && (alsoDisabled || !disabled)) names.push_back(suite + test);
        } else if (!line.empty()) {
            suite = line;
        }
    }
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    // The flags as given, less the filter, for the programs started below.
    std::vector<std::string> flags;
    for (int i = 1; i < argc; ++i) {
        if (!std::string_view(argv[i]).starts_with("--gtest_filter=")) flags.emplace_back(argv[i]);
    }
    testing::InitGoogleTest(&argc, argv);
    const std::string filter = testing::GTEST_FLAG(filter);
    if (std::getenv(OneTestMark) != nullptr || testing::GTEST_FLAG(list_tests) || namesOneTest(filter)) {
        return RUN_ALL_TESTS();
    }

    std::vector<std::string> listing = flags;
    listing.push_back("--gtest_filter=" + filter);
    const std::optional<std::vector<std::string>> selected = selectedTests(listing);
    if (!selected) {
        std::cerr << "the test program cannot list its tests\n";
        return 1;
    }
    const std::vector<std::string>& tests = *selected;
    setenv(OneTestMark, "1", 1);
    std::vector<std::string> failed;
    for (const std::string& test : tests) {
        std::vector<std::string> arguments = flags;
        arguments.push_back("--gtest_filter=" + test);
        if (waitFor(startSelf(arguments)) != 0) failed.push_back(test);
    }

    std::cout << "\n[==========] " << tests.size() << " tests, each in a process of its own\n";
    for (const std::string& test : failed) std::cout << "[  FAILED  ] " << test << "\n";
    std::cout << tests.size() - failed.size() << " passed, " << failed.size() << " failed\n";
    return failed.empty() ? 0 : 1;
}
