#pragma once

#include <string_view>

#include "vorna-platform/base/Callback.h"

namespace platform {

/// Logs and counts something that normal play never causes: a caught exception, a missing asset, a failed binding.
void reportFault(std::string_view message);
/// Reports the exception that is being handled.
void reportCaught(std::string_view where);
/// Counts a fault that its caller logs in a form of its own.
void countFault();
int faultCount();
/// Where faults are logged; standard error until one is set.
void setFaultLog(Callback<void(std::string_view)> log);

/// Runs `function`, and reports an exception that leaves it as a fault. False when there was one.
template <class Function>
bool contain(std::string_view where, Function&& function) {
    try {
        function();
        return true;
    } catch (...) {
        reportCaught(where);
        return false;
    }
}

}  // namespace platform
