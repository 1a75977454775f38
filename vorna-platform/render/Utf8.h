#pragma once

#include <utf8.h>

#include <string_view>

namespace platform {

/// Takes the first character off text that is not empty. A byte that begins none gives the replacement character.
inline char32_t takeCharacter(std::string_view& text) {
    auto rest = text.begin();
    try {
        const char32_t character = utf8::next(rest, text.end());
        text = {rest, text.end()};
        return character;
    } catch (const utf8::exception&) {
        text.remove_prefix(1);
        return U'\uFFFD';
    }
}

}  // namespace platform
