#pragma once

#include <string_view>

#include "vorna-platform/base/Callback.h"

namespace platform {

enum class LogKind { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// The program's log: a line a message on standard error. Safe on any thread.
struct Console {
    /// Takes text, trace and kind.
    using Listener = Callback<void(std::string_view, std::string_view, LogKind)>;

    static void log(std::string_view text) { write(LogKind::Log, text); }
    static void warning(std::string_view text) { write(LogKind::Warning, text); }
    static void error(std::string_view text) { write(LogKind::Error, text); }
    /// Prints, then calls the listeners on this thread. What a listener itself writes is only printed. An error that
    /// repeats goes through once, and then as a count now and then (`Repeats::errors`).
    static void write(LogKind kind, std::string_view text, std::string_view trace = {});
    /// The same, for a message whose repeats the caller has counted already.
    static void writeCounted(LogKind kind, std::string_view text, std::string_view trace = {});

    static void addListener(Listener listener);
    static void removeListener(const Listener& listener);
    /// Stops the printing, not the listeners.
    static void setQuiet(bool quiet);
};

}  // namespace platform
