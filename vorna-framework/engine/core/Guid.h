#pragma once

#include <string>

namespace VornaEngine {

/// Random identifiers (UUID version 4), in lower case.
struct Guid {
    /// 32 hexadecimal digits.
    static std::string newHex();
    /// The same in groups of 8, 4, 4, 4 and 12, joined by hyphens.
    static std::string newText();
};

}  // namespace VornaEngine
