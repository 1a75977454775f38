#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace VornaEngine {

/// Raised for text that is not JSON, and for a value that does not fit its place.
class JsonException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    /// For a value that does not fit its place, in plain words: what the text holds there ("null", "a list", "the text
    /// "abc"", "1e5"), and what the place takes ("a whole number", "a map"). Empty for text that is not JSON.
    std::string held, wanted;
    /// Where the value lies: the names of the members and map entries and the indexes of the list elements around it,
    /// the innermost first. Filled as the failure leaves them.
    std::vector<std::string> place;
};

/// No value lies deeper than this below the outermost one, in writing or in reading.
inline constexpr int max_nesting_depth = 100;

}  // namespace VornaEngine
