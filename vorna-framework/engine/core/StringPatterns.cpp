// The one text utility that needs regular expressions, apart because they are slow to compile.

#include <regex>

#include "vorna-framework/engine/core/StringUtils.h"

namespace VornaEngine {

std::vector<std::string> StringUtils::getValueBetween(std::string_view str, std::string_view s, std::string_view e) {
    constexpr auto syntax = std::regex::ECMAScript | std::regex::multiline;
    const std::regex opening(s.begin(), s.end(), syntax);
    const std::regex closing(e.begin(), e.end(), syntax);
    const auto search = [&](const char* from, const std::regex& pattern, std::cmatch& match) {
        const auto flags =
            from == str.begin() ? std::regex_constants::match_default : std::regex_constants::match_prev_avail;
        return std::regex_search(from, str.end(), match, pattern, flags);
    };

    std::vector<std::string> values;
    std::cmatch open;
    std::cmatch close;
    for (const char* from = str.begin(); search(from, opening, open) && search(open[0].second, closing, close);) {
        std::string_view value(open[0].second, close[0].first);
        if (const size_t inner = value.rfind(s); inner != std::string_view::npos) value.remove_prefix(inner + s.size());
        values.emplace_back(value);

        // The closing marker is not used up: it may open the next value.
        if (close[0].first == str.end()) break;
        from = std::max(close[0].first, from + 1);
    }
    return values;
}

}  // namespace VornaEngine
