#pragma once

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "vorna-platform/engine/Console.h"
#include "vorna-platform/io/Bytes.h"

namespace fuzzing {

using platform::Bytes;

/// A broken promise of the code under test. It ends the run, unlike the errors with which that code refuses an input.
struct Violation {
    std::string what;
};

inline void require(bool condition, const char* what) {
    if (!condition) throw Violation{what};
}

/// Feeds a target with damaged copies of valid inputs.
///
///     int main(int argc, char** argv) { return fuzzing::Fuzzer(validInputs, target).run(argc, argv); }
///
/// The program takes its running time in seconds, and optionally the seed of an earlier run. A target may refuse an
/// input by throwing a `std::exception`. It fails by crashing, hanging, taking too much memory or calling `require`
/// with false, and that input is then printed in hexadecimal.
class Fuzzer {
public:
    using Target = std::function<void(const Bytes&)>;

    /// `words` are pieces worth splicing in, such as the keywords of the format.
    Fuzzer(std::vector<Bytes> seeds, Target target, std::vector<std::string> words = {})
        : _seeds(std::move(seeds)), _target(std::move(target)), _words(std::move(words)) {}

    int run(int argc, char** argv) {
        const std::vector<std::string> arguments(argv, argv + argc);
        const std::chrono::seconds duration(argc > 1 ? std::stoi(arguments[1]) : 1);
        const uint64_t seed = argc > 2 ? std::stoull(arguments[2]) : std::random_device()();
        _random.seed(seed);
        fmt::print("{}: seed {}\n", arguments[0], seed);
        std::fflush(stdout);
        for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGALRM}) std::signal(signal, &onSignal);
        // Refused inputs are logged by the code under test, millions of times.
        platform::Console::setQuiet(true);

        long runs = 0;
        long accepted = 0;
        try {
            for (const Bytes& valid : _seeds) require(feed(valid), "a valid input was refused");
            for (const auto end = Clock::now() + duration; Clock::now() < end; ++runs) accepted += feed(damaged());
        } catch (const Violation& violation) {
            fmt::print(stderr, "{}\n", violation.what);
            printInput();
            return EXIT_FAILURE;
        }
        alarm(0);
        fmt::print("{} inputs, {} accepted, peak memory {} MB\n", runs, accepted, peakMegabytes());
        return EXIT_SUCCESS;
    }

private:
    using Clock = std::chrono::steady_clock;

    static constexpr unsigned hangSeconds = 60;
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer holds on to freed memory, and to the stack of every allocation.
    static constexpr long memoryLimitMegabytes = 3072;
#else
    static constexpr long memoryLimitMegabytes = 1024;
#endif
    static constexpr size_t maxInputSize = 1 << 20;

    bool feed(const Bytes& input) {
        _input = input;
        alarm(hangSeconds);
        bool accepted = true;
        try {
            _target(input);
        } catch (const std::bad_alloc&) {
            throw Violation{"the input asked for more memory than there is"};
        } catch (const std::length_error&) {
            throw Violation{"the input asked for an impossible size"};
        } catch (const std::exception&) {
            accepted = false;
        }
        require(peakMegabytes() < memoryLimitMegabytes, "the input took too much memory");
        return accepted;
    }

    size_t below(size_t limit) { return limit == 0 ? 0 : _random() % limit; }

    Bytes damaged() {
        Bytes input = _seeds.at(below(_seeds.size()));
        for (size_t left = 1 + below(1 + below(8)); left > 0 && input.size() < maxInputSize; --left) damage(input);
        return input;
    }

    void damage(Bytes& input) {
        enum Kind { FlipBit, SetByte, SetEdgeByte, Cut, Erase, Splice, Repeat, InsertWord, KindCount };
        constexpr std::array<uint8_t, 9> edgeBytes{0x00, 0x04, 0x08, 0x10, 0x20, 0x3F, 0x7F, 0x80, 0xFF};

        if (input.empty()) input.push_back(0);
        const size_t at = below(input.size());
        const auto position = input.begin() + static_cast<long>(at);
        const auto insert = [&](const auto& piece) { input.insert(position, piece.begin(), piece.end()); };
        switch (below(KindCount)) {
            case FlipBit: input[at] ^= 1 << below(8); break;
            case SetByte: input[at] = static_cast<uint8_t>(_random()); break;
            case SetEdgeByte: input[at] = edgeBytes.at(below(edgeBytes.size())); break;
            case Cut: input.resize(at); break;
            case Erase: input.erase(position, position + std::ssize(pieceAt(input, at))); break;
            case Splice: {
                const Bytes& other = _seeds.at(below(_seeds.size()));
                insert(pieceAt(other, below(other.size())));
                break;
            }
            case Repeat: insert(repeated(pieceAt(input, at), below(size_t{2} << below(9)))); break;
            default: insert(_words.empty() ? std::string() : _words.at(below(_words.size())));
        }
    }

    Bytes pieceAt(const Bytes& source, size_t at) {
        const auto piece = platform::ByteSpan(source).subspan(at, std::min(1 + below(24), source.size() - at));
        return {piece.begin(), piece.end()};
    }

    static Bytes repeated(const Bytes& piece, size_t times) {
        Bytes result;
        for (size_t i = 0; i < times; ++i) result.insert(result.end(), piece.begin(), piece.end());
        return result;
    }

    static long peakMegabytes() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss / 1024;
    }

    static void printInput() { fmt::print(stderr, "input: {:02x}\n", fmt::join(_input, "")); }

    static void onSignal(int signal) {
        fmt::print(stderr, "{}\n", signal == SIGALRM ? "the target hangs" : "the target crashed");
        printInput();
        std::_Exit(EXIT_FAILURE);
    }

    static inline Bytes _input;

    std::vector<Bytes> _seeds;
    Target _target;
    std::vector<std::string> _words;
    std::mt19937_64 _random;
};

}  // namespace fuzzing
