#pragma once

#include "vorna-platform/io/Bytes.h"

namespace VornaEngine {

/// The standard alphabet, with padding.
struct Base64 {
    static std::string encode(platform::ByteSpan bytes);
    /// Skips white space. Throws `std::invalid_argument` for anything else that is not Base64.
    static platform::Bytes decode(std::string_view text);
};

}  // namespace VornaEngine
