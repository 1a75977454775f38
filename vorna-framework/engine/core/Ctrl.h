#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "vorna-framework/engine/core/Prelude.h"
#include "vorna-framework/engine/core/ValueText.h"
#include "vorna-framework/engine/core/VornaSetting.h"

namespace VornaEngine {

/// The log levels.
struct SLogType {
    static constexpr int Normal = 1;
    static constexpr int Warning = 2;
    static constexpr int Error = 3;
    static constexpr int Debug = 4;
    /// Written to the console but never sent.
    static constexpr int Local = 5;

    static constexpr bool isErrorLog(int type) { return type == Error; }
    /// The level of one of the engine's log kinds (error 0, assert 1, warning 2, log 3, exception 4).
    static int getSLogType(int type);
};

/// What `Ctrl::throwError` raises.
class VornaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Logging and error reporting, from any thread. Every entry point takes any number of values and joins them with
/// commas. Exceptions carry no stack trace here, so the trace part of a text is empty.
struct Ctrl {
    using PrintFunc = Callback<void(const std::string& line)>;
    using SendLogFunc = Callback<void(int level, const std::string& tag, const std::string& text)>;

    template <class... Values>
    static void log(const Values&... values) {
        logAt(SLogType::Normal, values...);
    }
    template <class... Values>
    static void print(const Values&... values) {
        logAt(SLogType::Normal, values...);
    }
    /// Several values are joined before `needLog` is read.
    template <class... Values>
    static void warnLog(const Values&... values) {
        if constexpr (isText<Values...>) {
            logAt(SLogType::Warning, values...);
        } else {
            toLog(ValueText::join(values...), SLogType::Warning);
        }
    }
    template <class... Values>
    static void localLog(const Values&... values) {
        logAt(SLogType::Local, values...);
    }
    /// A single text needs only `needDebugLog`; joined values need `needLog` too.
    template <class... Values>
    static void debugLog(const Values&... values) {
        if (VornaSetting::needDebugLog && (isText<Values...> || VornaSetting::needLog)) {
            toDebugLog(ValueText::join(values...));
        }
    }

    /// `(tag, text)`, `(exception)` and `(lead, exception)` have forms of their own, the exception also as a pointer,
    /// which is "void" when it is null; anything else is joined.
    template <class... Values>
    static void errorLog(const Values&... values) {
        if constexpr (requires { toErrorLog(values...); }) {
            toErrorLog(values...);
        } else {
            logAt(SLogType::Error, values...);
        }
    }

    /// Logs at the error level, and raises `VornaException` when `needError` is on. Callers go on with a neutral
    /// result after it. `(text, exception)` names a cause.
    template <class... Values>
    static void throwError(const Values&... values) {
        if constexpr (requires { throwWithCause(values...); }) {
            throwWithCause(values...);
        } else {
            toThrowError(ValueText::join(values...), nullptr);
        }
    }
    static void impossible();
    static void impossible(std::string_view str);

    /// Runs `function`. An exception that leaves it is counted as a fault and handed to `log`; false then. Anything
    /// thrown that is not a `std::exception` is a fault of its own.
    template <class Function, class Log>
    static bool catchFaultWith(Function&& function, Log&& log) {
        try {
            function();
            return true;
        } catch (const std::exception& e) {
            noteFault(e);
            log(e);
        } catch (...) {
            platform::reportCaught("callback");
        }
        return false;
    }
    /// The same, logged as `errorLog(lead, e)` logs it, or `errorLog(e)` without a lead.
    template <class Function>
    static bool catchFault(Function&& function, std::string_view lead = "") {
        return catchFaultWith(std::forward<Function>(function), [&](const std::exception& e) { toErrorLog(lead, e); });
    }
    /// Counts a fault that is being logged. While logging is off the console still shows it, as it shows every fault.
    static void noteFault(const std::exception& e);

    // The forms for worker threads: the entry is logged on the main thread.
    template <class... Values>
    static void printForIO(const Values&... values) {
        postLog(SLogType::Normal, ValueText::join(values...));
    }
    template <class... Values>
    static void debugLogForIO(const Values&... values) {
        postLog(SLogType::Debug, ValueText::join(values...));
    }
    template <class... Values>
    static void warnLogForIO(const Values&... values) {
        postLog(SLogType::Warning, ValueText::join(values...));
    }
    template <class... Values>
    static void errorLogForIO(const Values&... values) {
        postLog(SLogType::Error, ValueText::join(values...));
    }
    static void printExceptionForIO(const std::exception& e);

    static void toLog(std::string_view str, int type);
    static void toLog(std::string_view tag, std::string_view str, int type);
    /// Logs a text that the caller built, whatever `needLog` says.
    static void toLogBuilder(std::string_view sb, int type);
    /// The body of `throwError`; `e` is the cause, if any.
    static void toThrowError(std::string sb, const std::exception* e);

    static void writeExceptionToString(std::string& sb, std::string_view str, const std::exception* e);
    static std::string exceptionToString(std::string_view str, const std::exception& e);
    /// A null exception is "void".
    static std::string exceptionToString(std::string_view str, const std::exception* e);
    static std::string stackTraceToString(const std::exception& e);
    static std::string getStackTrace();
    static void printNowStackTrace();

    /// Takes a message of the engine's own log; `type` is one of its log kinds.
    static void onSystemLog(std::string_view content, std::string_view stackTrace, int type);
    /// The hook receives every console line as written, on the thread that logs it.
    static void setPrintFunc(PrintFunc func);
    /// The hook receives the entries to send, on the main thread.
    static void setSendLogFunc(SendLogFunc func);
    static void setLogPause(bool value);

    /// The millisecond tick count. It wraps at 32 bits: take differences with `getTimerSpan`.
    static int64_t getTimer();
    static int getTimerSpan(int64_t from, int64_t to);
    /// Starts a frame.
    static void makeFixDirty();
    /// The tick count at the start of this frame.
    static int64_t getFixedTimer();
    static int getCurrentFrame();
    /// The local wall clock in units of 100 ns since the year 1, for measuring spans.
    static int64_t getNanoTime();

private:
    template <class T>
    static constexpr bool Text = std::convertible_to<const T&, std::string_view>;
    /// One text, logged as it is.
    template <class... Values>
    static constexpr bool isText = sizeof...(Values) == 1 && (Text<Values> && ...);

    template <class... Values>
    static void logAt(int type, const Values&... values) {
        if (VornaSetting::needLog) {
            toLog(ValueText::join(values...), type);
        }
    }

    static void toDebugLog(std::string_view str);
    static void toErrorLog(std::string_view tag, std::string_view str);
    static void toErrorLog(const std::exception& e);
    static void toErrorLog(std::string_view str, const std::exception& e);
    static void toErrorLog(const std::exception* e);
    static void toErrorLog(std::string_view str, const std::exception* e);
    static void throwWithCause(std::string_view str, const std::exception& e);
    static void postLog(int type, std::string str);
};

}  // namespace VornaEngine
