/*
 * Decides for each message whether it goes through or is only counted. `admit` reduces a message
 * to a key and looks up its kind, whose `since` marks the start of the current period; `due` hands
 * out the collected counts and drops quiet kinds. Both work under one lock and take the time from
 * the caller, so their `nowMs` must come from the same clock.
 */
#include "vorna-platform/base/Repeats.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

/// The key of the messages of more kinds than are kept apart.
constexpr std::string_view FurtherKinds = "\x01";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

Repeats::Repeats(int64_t periodMs, size_t kinds) : _periodMs(periodMs), _capacity(kinds) {}

std::string Repeats::kindOf(std::string_view tag, std::string_view text) {
    std::string key;
    key.reserve(tag.size() + text.size() + 1);
    for (const std::string_view part : {tag, std::string_view("\n"), text}) {
        for (const char c : part) {
            // A run of digits becomes one `#`, so "index 5" and "index 12" both give "index #",
            // while "1.5" gives "#.#".
            if (!isDigit(c)) {
                key += c;
            } else if (key.empty() || key.back() != '#') {
                key += '#';
            }
        }
    }
    return key;
}

bool Repeats::admit(std::string_view tag, std::string_view text, int64_t nowMs) {
    std::string key = kindOf(tag, text);
    const std::scoped_lock guard(_lock);
    auto found = _kinds.find(key);
    std::string first(text);
    // Known kinds still count apart when the table is full. The shared entry comes on top, so the
    // map holds at most `_capacity` + 1 kinds.
    if (found == _kinds.end() && _kinds.size() >= _capacity) {
        found = _kinds.find(key = FurtherKinds);
        first = fmt::format("messages of further kinds, the first of them:\n{}", text);
    }
    if (found == _kinds.end()) {
        _kinds.emplace(std::move(key), Kind{std::string(tag), std::move(first), nowMs, 0});
        _nextDue = std::min(_nextDue, nowMs + _periodMs);
        return true;
    }
    Kind& kind = found->second;
    // With counts still waiting, even a late message is only counted, until `due` has reported
    // them and set `repeats` to 0.
    if (kind.repeats == 0 && nowMs - kind.since >= _periodMs) {
        // Quiet for a whole period: this one is news again.
        kind.since = nowMs;
        _nextDue = std::min(_nextDue, nowMs + _periodMs);
        return true;
    }
    ++kind.repeats;
    return false;
}

std::vector<Repeats::Summary> Repeats::due(int64_t nowMs) {
    std::vector<Summary> summaries;
    const std::scoped_lock guard(_lock);
    // `_nextDue` is never later than the earliest end of a period; it may be earlier, which costs
    // just a fruitless scan.
    if (nowMs < _nextDue) return summaries;
    _nextDue = INT64_MAX;
    for (auto it = _kinds.begin(); it != _kinds.end();) {
        Kind& kind = it->second;
        if (nowMs - kind.since >= _periodMs) {
            if (kind.repeats == 0) {
                it = _kinds.erase(it);
                continue;
            }
            // The reported period is the time that really passed, which is longer than `_periodMs`
            // when `due` is called late.
            summaries.push_back({kind.tag, kind.text, std::exchange(kind.repeats, 0), nowMs - kind.since});
            kind.since = nowMs;
        }
        _nextDue = std::min(_nextDue, kind.since + _periodMs);
        ++it;
    }
    return summaries;
}

void Repeats::clear() {
    const std::scoped_lock guard(_lock);
    _kinds.clear();
    _nextDue = INT64_MAX;
}

Repeats& Repeats::errors() {
    static auto* const instance = new Repeats;
    return *instance;
}

std::string describeRepeats(const Repeats::Summary& summary) {
    return fmt::format("{} more like this in the last {} s:\n{}", summary.repeats, summary.periodMs / 1000,
                       summary.text);
}

}  // namespace platform
