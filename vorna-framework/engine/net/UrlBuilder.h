#pragma once

#include <utility>

#include "vorna-framework/engine/core/ValueText.h"

namespace VornaEngine {

/// Builds an address with a query. Values are percent-encoded, so that none can add or change a parameter.
class UrlBuilder {
public:
    UrlBuilder() = default;
    explicit UrlBuilder(std::string_view url) { setUrl(url); }
    virtual ~UrlBuilder() = default;

    /// Appends the base address and remembers it.
    void setUrl(std::string_view url);
    template <class Value>
    void put(std::string_view key, const Value& value) {
        putText(key, ValueText::join(value));
    }
    void putTimestamp();
    virtual void putKey(std::string_view key);

    const std::string& getUrlAddress() const { return _url; }
    const std::string& getString() const { return _sb; }
    std::string getStringAndClear() { return restart(""); }
    std::string getStringAndClearToHead() { return restart(_url); }
    /// The text, which takes the buffer with it.
    std::string releaseString() { return getStringAndClear(); }
    void clear() { getStringAndClear(); }
    void clearToUrl() { getStringAndClearToHead(); }

    /// Every byte but letters, digits and "-._~" as `%XX`.
    static std::string escape(std::string_view text);

protected:
    std::string _sb;
    std::string _url;
    int _num = 0;

private:
    void putText(std::string_view key, std::string_view value);
    std::string restart(std::string text);
};

}  // namespace VornaEngine
