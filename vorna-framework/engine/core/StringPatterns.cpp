// The one text utility that needs regular expressions, apart because they are slow to compile.

#include <regex>

#include "vorna-framework/engine/core/StringUtils.h"

namespace VornaEngine {

namespace {

/// The markers are matched with a dot that stands for any character, a line break too: each "." outside a class
/// and not escaped becomes "[\s\S]".
std::string dotMatchesAll(std::string_view pattern) {
    std::string text;
    bool inClass = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char ch = pattern[i];
        if (ch == '\\' && i + 1 < pattern.size()) {
            text.append(pattern.substr(i++, 2));
            continue;
        }
        if (ch == '[') inClass = true;
        if (ch == ']') inClass = false;
        text += ch == '.' && !inClass ? std::string_view("[\\s\\S]") : std::string_view(&ch, 1);
    }
    return text;
}

}  // namespace

std::vector<std::string> StringUtils::getValueBetween(std::string_view str, std::string_view s, std::string_view e) {
    constexpr auto syntax = std::regex::ECMAScript | std::regex::multiline;
    const std::regex opening(dotMatchesAll(s), syntax);
    const std::regex closing(dotMatchesAll(e), syntax);
    const auto flagsAt = [&](const char* from) {
        return from == str.begin() ? std::regex_constants::match_default : std::regex_constants::match_prev_avail;
    };
    // A value starts wherever some text of the opening marker ends, however long that text is: "a+" opens "aab>"
    // after the first "a" already.
    const auto opensAt = [&](const char* at) {
        for (const char* start = at;; --start) {
            if (std::regex_match(start, at, opening, flagsAt(start))) return true;
            if (start == str.begin()) return false;
        }
    };

    std::vector<std::string> values;
    std::cmatch close;
    for (const char* from = str.begin();;) {
        const char* open = from;
        for (; !opensAt(open); ++open) {
            if (open == str.end()) return values;
        }
        if (!std::regex_search(open, str.end(), close, closing, flagsAt(open))) break;
        std::string_view value(open, close[0].first);
        if (const size_t inner = value.rfind(s); inner != std::string_view::npos) value.remove_prefix(inner + s.size());
        values.emplace_back(value);

        // The closing marker is not used up: it may open the next value.
        if (close[0].first == str.end()) break;
        from = close[0].first == open ? close[0].first + 1 : close[0].first;
    }
    return values;
}

}  // namespace VornaEngine
