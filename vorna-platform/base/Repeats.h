#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

/// Keeps a message that comes again and again from flooding a log or a server: the first of a kind goes through, the
/// repeats are counted, and the count goes through once a period. Two messages are of one kind when they differ only
/// in their numbers, so that "index 5" and "index 6" from the same place count together. Safe on any thread.
class Repeats {
public:
    static constexpr int64_t DefaultPeriodMs = 60'000;
    /// Kinds kept apart at once; the messages of any further kind are counted together.
    static constexpr size_t DefaultKinds = 128;

    struct Summary {
        std::string tag;
        /// The first message of the kind.
        std::string text;
        int repeats = 0;
        int64_t periodMs = 0;
    };

    explicit Repeats(int64_t periodMs = DefaultPeriodMs, size_t kinds = DefaultKinds);

    /// True when the message goes through; false when it is counted.
    bool admit(std::string_view tag, std::string_view text, int64_t nowMs);
    /// The counts whose period has ended, each once; kinds that stayed quiet for a period are forgotten.
    std::vector<Summary> due(int64_t nowMs);
    void clear();

    /// The messages of the program's log that are errors.
    static Repeats& errors();

private:
    struct Kind {
        std::string tag;
        std::string text;
        int64_t since = 0;
        int repeats = 0;
    };

    static std::string kindOf(std::string_view tag, std::string_view text);

    std::mutex _lock;
    std::unordered_map<std::string, Kind> _kinds;
    int64_t _periodMs;
    size_t _capacity;
    int64_t _nextDue = INT64_MAX;
};

/// The line that stands for the repeats of a message.
std::string describeRepeats(const Repeats::Summary& summary);

}  // namespace platform
