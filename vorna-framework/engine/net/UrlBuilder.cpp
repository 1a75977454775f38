/*
 * Collects an address and its query in one buffer. A parameter passes through the virtual `putKey`
 * for its separator and name, then through `escape` for its value, and raises the count that helps
 * to choose between "?" and "&". `restart` hands the buffer out and resets that count.
 */
#include "vorna-framework/engine/net/UrlBuilder.h"

#include <fmt/format.h>

#include "vorna-framework/engine/core/DateControl.h"
#include "vorna-framework/engine/core/StringUtils.h"

namespace VornaEngine {

void UrlBuilder::setUrl(std::string_view url) {
    _url = url;
    _sb += _url;
}

void UrlBuilder::putTimestamp() { put("timestamp", DateControl::getTimeMillis()); }

void UrlBuilder::putKey(std::string_view key) {
    const bool startsQuery = _num == 0 && _url.find('?') == std::string::npos;
    _sb.append(startsQuery ? "?" : "&").append(key).append("=");
}

std::string UrlBuilder::escape(std::string_view text) {
    constexpr std::string_view plainMarks = "-._~";
    std::string escaped;
    for (const char& ch : text) {
        if (StringUtils::isLetterAndNumber({&ch, 1}) || plainMarks.find(ch) != std::string_view::npos) {
            escaped += ch;
        } else {
            // The cast keeps a byte above 0x7F from being formatted as a negative number where
            // `char` is signed: 0xE4 becomes "%E4".
            escaped += fmt::format("%{:02X}", static_cast<uint8_t>(ch));
        }
    }
    return escaped;
}

void UrlBuilder::putText(std::string_view key, std::string_view value) {
    putKey(key);
    _sb += escape(value);
    ++_num;
}

std::string UrlBuilder::restart(std::string text) {
    _num = 0;
    return std::exchange(_sb, std::move(text));
}

}  // namespace VornaEngine
