/*
 * Prints each message to standard error and then hands it to the registered listeners on the
 * writing thread. Errors and exceptions first pass a filter for repeats; `writeCounted` is the way
 * around it. The listener list is shared between threads under a mutex, while the guard against
 * re-entry belongs to each thread.
 */
#include "vorna-platform/engine/Console.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

#include "vorna-platform/base/Fault.h"
#include "vorna-platform/base/Repeats.h"
#include "vorna-platform/engine/Clock.h"

namespace platform {

namespace {

struct Listeners {
    std::mutex mutex;
    std::vector<Console::Listener> list;
};

Listeners& listeners() {
    // Never destroyed, so that destructors of other statics can still log at exit.
    static auto* const instance = new Listeners;
    return *instance;
}

std::atomic<bool> silenced = false;
thread_local bool notifying = false;

void print(LogKind kind, std::string_view text, std::string_view trace) {
    const char* prefix = kind == LogKind::Log ? "" : kind == LogKind::Warning ? "warning: " : "error: ";
    // The whole message goes out in one `fwrite`, so lines from different threads do not mix.
    const std::string line = fmt::format("{}{}\n{}{}", prefix, text, trace, trace.empty() ? "" : "\n");
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void Console::write(LogKind kind, std::string_view text, std::string_view trace) {
    const bool isError = kind == LogKind::Error || kind == LogKind::Exception;
    // Text and trace together tell errors apart, so the same text with another trace is another
    // error.
    if (isError && !Repeats::errors().admit({}, fmt::format("{}\n{}", text, trace), Clock::elapsedUs() / 1000)) return;
    writeCounted(kind, text, trace);
}

void Console::writeCounted(LogKind kind, std::string_view text, std::string_view trace) {
    if (!silenced) print(kind, text, trace);
    if (notifying) return;
    std::unique_lock lock(listeners().mutex);
    // The listeners run from a copy with the mutex released; a listener that adds or removes one
    // would otherwise deadlock. One removed meanwhile may still get this message.
    const std::vector<Listener> current = listeners().list;
    lock.unlock();
    notifying = true;
    for (const Listener& listener : current) contain("a log listener", [&] { listener(text, trace, kind); });
    notifying = false;
}

void Console::addListener(Listener listener) {
    const std::lock_guard lock(listeners().mutex);
    auto& list = listeners().list;
    if (std::ranges::find(list, listener) == list.end()) list.push_back(std::move(listener));
}

void Console::removeListener(const Listener& listener) {
    const std::lock_guard lock(listeners().mutex);
    std::erase(listeners().list, listener);
}

void Console::setQuiet(bool quiet) { silenced = quiet; }

}  // namespace platform
