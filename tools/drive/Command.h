#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "vorna-platform/engine/Math.h"

namespace Vorna::drive {

/// Why a command could not be carried out.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Something on the screen, as a command names it.
struct Target {
    enum class Kind { Path, Text, Point };

    std::string describe() const { return kind == Kind::Text ? '"' + name + '"' : name; }

    Kind kind = Kind::Path;
    std::string name;
    /// In design units.
    platform::Vec2 point{};
};

/// One line of a script, read word by word. A word in double quotes may hold blanks, `#` and the escapes \" and \\.
class Command {
public:
    explicit Command(std::string_view line);

    bool atEnd() const { return _rest.empty(); }
    /// Each of these raises `Failure` when the next word is missing or of another kind.
    std::string word(std::string_view what);
    double number(std::string_view what);
    Target target();
    /// All that is left, or the one quoted word.
    std::string text(std::string_view what);
    void end() const;

private:
    std::string quotedWord();
    void skipBlanks();

    std::string_view _rest;
};

}  // namespace Vorna::drive
