/*
 * Counts faults and passes their text to the log that was set, or to standard error.
 */
#include "vorna-platform/base/Fault.h"

#include <atomic>
#include <cstdio>
#include <string>

namespace platform {
namespace {

std::atomic<int> faults{0};
Callback<void(std::string_view)> faultLog;

}  // namespace

void reportFault(std::string_view message) {
    ++faults;
    if (faultLog) {
        faultLog(message);
    } else {
        // The precision bounds the output, as a view need not end in a zero.
        std::fprintf(stderr, "fault: %.*s\n", static_cast<int>(message.size()), message.data());
    }
}

void reportCaught(std::string_view where) {
    try {
        // Throws the current exception again to learn its type, so this must be called from within
        // a handler.
        throw;
    } catch (const std::exception& error) {
        reportFault(std::string(where) + ": " + error.what());
    } catch (...) {
        reportFault(std::string(where) + ": unknown exception");
    }
}

void countFault() { ++faults; }

int faultCount() { return faults; }

void setFaultLog(Callback<void(std::string_view)> log) { faultLog = std::move(log); }

}  // namespace platform
