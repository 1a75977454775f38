#pragma once

#include <stdexcept>

namespace VornaEngine {

/// Raised for text that is not JSON, and for a value that does not fit its place.
class JsonException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// No value lies deeper than this below the outermost one, in writing or in reading.
inline constexpr int max_nesting_depth = 100;

}  // namespace VornaEngine
