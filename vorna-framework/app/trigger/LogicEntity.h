#pragma once

#include "vorna-framework/engine/core/Ctrl.h"

namespace Vorna {

/// A logic object with its own clock, chance and log. Every line that it logs ends with who it is.
class LogicEntity : public Object {
public:
    virtual int64_t getTimeMillis() const;
    int64_t getTimeSeconds() const { return getTimeMillis() / 1000; }

    virtual int randomInt(int range);
    virtual bool randomProb(int prob, int max);
    /// From `start` up to but without `end`; -1 when that is empty.
    virtual int randomRange(int start, int end);
    /// The same with `end`.
    virtual int randomRange2(int start, int end);

    /// Its lines are written, and sent, whether or not the framework's `needLog` is on.
    void log(const auto&... values) const { Ctrl::toLogBuilder(line(values...), SLogType::Normal); }
    void warnLog(const auto&... values) const { Ctrl::toLogBuilder(line(values...), SLogType::Warning); }
    void errorLog(const auto&... values) const { Ctrl::toLogBuilder(line(values...), SLogType::Error); }
    /// Only while the framework's `needDebugLog` is on.
    void debugLog(const auto&... values) const {
        if (VornaSetting::needDebugLog) Ctrl::toLogBuilder(line(values...), SLogType::Debug);
    }
    /// Logs an error, and throws when the framework's `needError` is on.
    void throwError(const auto&... values) const { Ctrl::toThrowError(line(values...), nullptr); }

protected:
    virtual void writeInfo(std::string& /*sb*/) const {}

private:
    std::string line(const auto&... values) const {
        std::string text = ValueText::join(values...) + ' ';
        writeInfo(text);
        return text;
    }
};

}  // namespace Vorna
