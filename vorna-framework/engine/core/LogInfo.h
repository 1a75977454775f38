#pragma once

#include "vorna-framework/engine/core/DateControl.h"
#include "vorna-framework/engine/core/ValueText.h"

namespace VornaEngine {

/// Builds a log line of a head word and key-value pairs: `login id=5&ok=true`.
class LogInfo {
public:
    LogInfo() = default;
    explicit LogInfo(std::string_view head) { putHead(head); }

    void putHead(std::string_view head) {
        _head = head;
        clearToHead();
    }
    void putKey(std::string_view key) { _sb.append(_num > 0 ? "&" : "").append(key).append("="); }
    template <class Value>
    void put(std::string_view key, const Value& value) {
        putKey(key);
        ValueText::write(_sb, value);
        ++_num;
    }
    void putTimestamp() { put("timestamp", DateControl::getTimeMillis()); }

    const std::string& getString() const { return _sb; }
    std::string getStringAndClear() { return restart(""); }
    std::string getStringAndClearToHead() { return restart(_head + " "); }
    /// The text, which takes the buffer with it.
    std::string releaseString() { return getStringAndClear(); }
    void clear() { getStringAndClear(); }
    void clearToHead() { getStringAndClearToHead(); }

private:
    std::string restart(std::string text) {
        _num = 0;
        return std::exchange(_sb, std::move(text));
    }

    std::string _sb;
    std::string _head;
    int _num = 0;
};

}  // namespace VornaEngine
