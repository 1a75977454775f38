/*
 * Carries log entries from the rest of the engine to the console, a print hook and a send hook.
 * The public functions shape the text and pass it to `emit`, which holds back repeated errors,
 * writes at once on the calling thread and queues the sending for the main thread. Flags kept per
 * thread break the loops that arise when a hook or the console logs in turn. `makeFixDirty` has to
 * run regularly: it advances the frame number and the fixed timer, and gives out the counts of the
 * errors held back.
 */
#include "vorna-framework/engine/core/Ctrl.h"

#include <fmt/format.h>

#include "vorna-framework/engine/core/DateControl.h"
#include "vorna-framework/engine/core/StringUtils.h"
#include "vorna-framework/engine/core/ThreadControl.h"
#include "vorna-framework/engine/core/TimeUtils.h"
#include "vorna-platform/base/Repeats.h"
#include "vorna-platform/engine/Clock.h"
#include "vorna-platform/engine/Console.h"

namespace VornaEngine {

namespace {

using platform::LogKind, platform::Repeats;

// Limits only what the send hook gets; the console and the print hook receive the whole text.
constexpr size_t SendLogMax = 4096;
constexpr std::string_view NormalTag = "normal";

// Never destroyed: a static holder may still log as the program ends, such as a load that it gives back.
Ctrl::PrintFunc& printFunc = *new Ctrl::PrintFunc;
Ctrl::SendLogFunc& sendLogFunc = *new Ctrl::SendLogFunc;
// Atomic, because `send` reads it on whichever thread logs. It stops sending, not the console.
std::atomic<bool> logPause = false;
int64_t fixedTimer = 0;
// The first `makeFixDirty` makes it -1 and the second 0.
int currentFrame = -2;

// What this thread is in the middle of, so that a log entry never feeds on itself.
thread_local bool writingConsole = false;
// Up while the send hook runs, so an entry logged by the hook is still written but not sent again.
thread_local bool sending = false;
thread_local bool reportingFailure = false;

/// Raises a flag for the length of a scope.
class Raised {
public:
    // Keeps the earlier value, so that an inner scope on a raised flag leaves it raised for the
    // outer one.
    explicit Raised(bool& flag) : _flag(flag), _before(std::exchange(flag, true)) {}
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;
    ~Raised() { _flag = _before; }

private:
    bool& _flag;
    bool _before;
};

// Both the admission of an error and the search for due counts use this clock, so their times can
// be compared.
int64_t elapsedMs() { return platform::Clock::elapsedUs() / 1000; }

void writeConsole(std::string_view text, bool isError) {
    std::string line;
    if (VornaSetting::consoleNeedTimestamp) line = TimeUtils::getTimeStr(DateControl::getTimeMillis()) + " ";
    line += text;
    {
        // While this is up, `onSystemLog` ignores what arrives on this thread, so a line that the
        // console hands back is not logged twice. The block ends before the print hook runs, which
        // is therefore not covered.
        const Raised writing(writingConsole);
        // Counted already, as an entry of this log.
        platform::Console::writeCounted(isError ? LogKind::Error : LogKind::Log, line);
    }
    printFunc(line);
}

void send(int level, std::string_view tag, std::string_view text) {
    if (level == SLogType::Local || !VornaSetting::needLogSendServer || logPause || !sendLogFunc || sending) return;
    // The task may run after the caller's text is gone, so it holds the tag as a string of its
    // own. The pause is tested now, not later: an entry queued before a pause still goes out.
    ThreadControl::addMainFunc([level, tag = std::string(tag), text = StringUtils::cutTo(text, SendLogMax)] {
        const Raised inHook(sending);
        sendLogFunc(level, tag, text);
    });
}

/// Writes and sends one entry. A failing hook is logged under `failureTag` and never reaches the caller. An error
/// that repeats is written and sent once, and then as a count now and then (`Ctrl::makeFixDirty`), so that a fault of
/// every frame floods neither the log nor the server that the errors are sent to.
void emit(int level, std::string_view tag, std::string_view text, std::string_view failureTag, bool counted = false) {
    // `counted` marks a summary of repeats, which must not be held back as a repeat itself.
    if (SLogType::isErrorLog(level) && !counted && !Repeats::errors().admit(tag, text, elapsedMs())) return;
    try {
        if (VornaSetting::logNeedConsole) writeConsole(text, SLogType::isErrorLog(level));
        send(level, tag, text);
    } catch (const std::exception& e) {
        // Logging the failure runs the same hooks, which may fail again; that second failure is
        // dropped here, or the two would call each other without end.
        if (reportingFailure) return;
        const Raised reporting(reportingFailure);
        Ctrl::errorLog(failureTag, e.what());
    }
}

void reportRepeats(const Repeats::Summary& summary) {
    const std::string text = platform::describeRepeats(summary);
    // With logging off the count still reaches the console, but neither hook.
    if (!VornaSetting::needLog) return platform::Console::writeCounted(LogKind::Error, text);
    emit(SLogType::Error, summary.tag.empty() ? NormalTag : summary.tag, text, "Ctrl.toLog_t_s", true);
}

}  // namespace

int SLogType::getSLogType(int type) {
    switch (static_cast<LogKind>(type)) {
        case LogKind::Error:
        case LogKind::Exception: return Error;
        case LogKind::Warning: return Warning;
        // Any number without a case of its own counts as a normal entry.
        default: return Normal;
    }
}

void Ctrl::impossible() { throwError("不该出现的情况"); }

void Ctrl::impossible(std::string_view str) { throwError(fmt::format("不该出现的情况: {}", str)); }

void Ctrl::toLog(std::string_view str, int type) {
    if (VornaSetting::needLog) emit(type, NormalTag, str, "Ctrl.toLog_t_s");
}

void Ctrl::toLog(std::string_view tag, std::string_view str, int type) {
    // The console and the print hook are not given the tag, so the text repeats it on a line of
    // its own.
    if (VornaSetting::needLog) emit(type, tag, fmt::format("{}\n{}", tag, str), "Ctrl.toLog_t_s_t");
}

// Unlike `toLog`, this and `toDebugLog` do not look at `needLog`; a caller that wants it respected
// tests it first.
void Ctrl::toLogBuilder(std::string_view sb, int type) { emit(type, NormalTag, sb, "Ctrl.toLog_sb_t"); }

void Ctrl::toDebugLog(std::string_view str) { emit(SLogType::Normal, NormalTag, str, "Ctrl.toLog_t_s"); }

void Ctrl::toErrorLog(std::string_view tag, std::string_view str) { toLog(tag, str, SLogType::Error); }

void Ctrl::toErrorLog(const std::exception& e) { toErrorLog("", e); }

void Ctrl::toErrorLog(std::string_view str, const std::exception& e) { toErrorLog(str, &e); }

void Ctrl::toErrorLog(const std::exception* e) { toErrorLog("", e); }

void Ctrl::toErrorLog(std::string_view str, const std::exception* e) {
    if (VornaSetting::needLog) toLog(exceptionToString(str, e), SLogType::Error);
}

// The fault is counted in either case. The text is written here only when logging is off, and then
// directly to the console.
void Ctrl::noteFault(const std::exception& e) {
    platform::countFault();
    if (!VornaSetting::needLog) platform::Console::error(exceptionToString("", e));
}

void Ctrl::postLog(int type, std::string str) {
    // The task owns the text, and `needLog` is read when it runs on the main thread, not when it
    // is posted.
    ThreadControl::addMainFunc([type, str = std::move(str)] {
        if (type != SLogType::Debug) {
            toLog(str, type);
        } else if (VornaSetting::needLog) {
            debugLog(str);
        }
    });
}

void Ctrl::printExceptionForIO(const std::exception& e) { postLog(SLogType::Normal, exceptionToString("", e)); }

void Ctrl::throwWithCause(std::string_view str, const std::exception& e) { toThrowError(std::string(str), &e); }

void Ctrl::toThrowError(std::string sb, const std::exception* e) {
    if (!sb.empty()) sb += '\n';
    if (e) sb.append(e->what()).append("\n");
    toLog(e ? std::string_view(e->what()) : sb, sb + "\n", SLogType::Error);
    // Returns normally when `needError` is off, so code after a call must cope with going on;
    // `TimeExpression::getPrevTime`, for one, has a value to return then. The entry is logged
    // before the throw and does not depend on anyone catching it.
    if (VornaSetting::needError) throw VornaException(sb);
}

void Ctrl::writeExceptionToString(std::string& sb, std::string_view str, const std::exception* e) {
    if (!str.empty()) sb.append(str).append(" ");
    // A null exception is written as `void`. The text is added to what `sb` already holds.
    sb += fmt::format("{}\n{}\n", e ? e->what() : "void", e ? stackTraceToString(*e) : "");
}

std::string Ctrl::exceptionToString(std::string_view str, const std::exception& e) {
    return exceptionToString(str, &e);
}

std::string Ctrl::exceptionToString(std::string_view str, const std::exception* e) {
    std::string sb;
    writeExceptionToString(sb, str, e);
    return sb;
}

std::string Ctrl::stackTraceToString(const std::exception&) { return ""; }

std::string Ctrl::getStackTrace() { return stackTraceToString(std::exception()); }

void Ctrl::printNowStackTrace() { print(getStackTrace()); }

void Ctrl::onSystemLog(std::string_view content, std::string_view stackTrace, int type) {
    // The content serves as the tag and the stack trace as the text, so repeated errors are told
    // apart by both.
    if (!writingConsole) toLog(content, stackTrace, SLogType::getSLogType(type));
}

// This and the send hook are replaced without a lock, so set them while no other thread is
// logging.
void Ctrl::setPrintFunc(PrintFunc func) { printFunc = std::move(func); }

void Ctrl::setSendLogFunc(SendLogFunc func) { sendLogFunc = std::move(func); }

void Ctrl::setLogPause(bool value) { logPause = value; }

int64_t Ctrl::getTimer() { return platform::Clock::tickCount(); }

// Exact only while the span fits in an `int`; a longer one loses its upper bits.
int Ctrl::getTimerSpan(int64_t from, int64_t to) { return static_cast<int>(wrapSub(to, from)); }

void Ctrl::makeFixDirty() {
    // The frame and the timer move first, so that a hook called for the summaries below already
    // sees the new values.
    currentFrame = wrapAdd(currentFrame, 1);
    fixedTimer = getTimer();
    for (const Repeats::Summary& summary : Repeats::errors().due(elapsedMs())) reportRepeats(summary);
}

int64_t Ctrl::getFixedTimer() { return fixedTimer; }

int Ctrl::getCurrentFrame() { return currentFrame; }

int64_t Ctrl::getNanoTime() {
    constexpr int64_t millisFromYear1To1970 = 62'135'596'800'000;
    constexpr int64_t unitsPerMilli = 10'000;
    // Counts units of 100 nanoseconds from the start of year 1, so the start of 1970 is
    // 621'355'968'000'000'000. The source is in milliseconds, so the result moves in steps of
    // 10'000.
    return (TimeUtils::getTimeMillisByDateTime(DateTime::now()) + millisFromYear1To1970) * unitsPerMilli;
}

}  // namespace VornaEngine
