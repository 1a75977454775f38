/*
 * Reads one script line from left to right by cutting what it has read off the front of a view.
 * Blanks and a comment are skipped after each word, so an empty rest means that no word is left.
 * The line is not copied and has to outlive the command.
 */
#include "tools/drive/Command.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <utility>

namespace Vorna::drive {

namespace {

constexpr std::string_view Blanks = " \t\r";
constexpr double LargestNumber = 1e12;

std::optional<double> parseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number has to fill the whole text, so 12x is refused. NaN and infinity fail the
    // comparison with the limit.
    const bool valid = error == std::errc() && end == text.data() + text.size() && std::abs(value) <= LargestNumber;
    return valid ? std::optional(value) : std::nullopt;
}

}  // namespace

Command::Command(std::string_view line) : _rest(line) { skipBlanks(); }

void Command::skipBlanks() {
    // When only blanks are left the search gives npos, which the minimum turns into the full
    // length.
    _rest.remove_prefix(std::min(_rest.find_first_not_of(Blanks), _rest.size()));
    if (_rest.starts_with('#')) _rest = {};
}

std::string Command::word(std::string_view what) {
    if (atEnd()) throw Failure(fmt::format("expected {}", what));
    if (_rest.starts_with('"')) return quotedWord();
    std::string result(_rest.substr(0, _rest.find_first_of(" \t\r#")));
    _rest.remove_prefix(result.size());
    skipBlanks();
    return result;
}

std::string Command::quotedWord() {
    std::string result;
    for (size_t at = 1; at < _rest.size(); ++at) {
        if (_rest[at] == '"') {
            _rest.remove_prefix(at + 1);
            skipBlanks();
            return result;
        }
        // A backslash gives way to the character after it, so an escaped quote joins the word
        // without ending it.
        if (_rest[at] == '\\' && at + 1 < _rest.size()) ++at;
        result += _rest[at];
    }
    throw Failure("a quote is not closed");
}

double Command::number(std::string_view what) {
    const std::string text = word(what);
    const std::optional<double> value = parseNumber(text);
    if (!value || *value < 0) throw Failure(fmt::format("expected {}, not {}", what, text));
    return *value;
}

Target Command::target() {
    // Noted before word() strips the quotes: 3,4 is a point, but in quotes it is a text.
    const bool quoted = _rest.starts_with('"');
    std::string name = word("a target");
    if (quoted) return {Target::Kind::Text, std::move(name)};
    const size_t comma = name.find(',');
    if (comma == std::string::npos) return {Target::Kind::Path, std::move(name)};
    const std::optional<double> x = parseNumber(name.substr(0, comma)), y = parseNumber(name.substr(comma + 1));
    if (!x || !y) throw Failure("expected a point such as 375,667, not " + name);
    return {Target::Kind::Point, std::move(name), {static_cast<float>(*x), static_cast<float>(*y)}};
}

std::string Command::text(std::string_view what) {
    if (atEnd() || _rest.starts_with('"')) return word(what);
    // Takes the whole rest, so the command is then at its end. The comment is cut first and the
    // blanks before it second.
    const std::string_view all = std::exchange(_rest, {});
    const std::string_view text = all.substr(0, all.find('#'));
    return std::string(text.substr(0, text.find_last_not_of(Blanks) + 1));
}

void Command::end() const {
    if (!atEnd()) throw Failure(fmt::format("unexpected {}", _rest));
}

}  // namespace Vorna::drive
