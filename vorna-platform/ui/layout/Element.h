#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "vorna-platform/ui/layout/Compiler.h"

namespace platform::ui::layout {

/// A mistake in a layout; its message starts with the file and line.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Attributes = std::map<std::string, std::string, std::less<>>;

/// One tag of a layout file. Text content counts as the attribute "text".
struct Element {
    /// The root of a file.
    static Element parse(const SourceFile& file);

    bool has(std::string_view name) const { return attributes.contains(name); }
    std::string get(std::string_view name, std::string_view otherwise = {}) const;
    std::string require(std::string_view name) const;
    /// Removes an attribute, so that those left over at the end are the unknown ones.
    std::optional<std::string> take(std::string_view name);
    /// A new element that errors are blamed on this one for.
    Element derive(std::string newTag, Attributes newAttributes) const;

    [[noreturn]] void fail(std::string_view message) const;
    void refuseLeftovers() const;

    float toNumber(std::string_view text) const;
    int toWhole(std::string_view text) const;
    bool toFlag(std::string_view text) const;
    /// The position of `text` among the blank-separated `choices`.
    int toChoice(std::string_view text, std::string_view choices) const;

    std::string tag;
    /// "path:line"
    std::string place;
    Attributes attributes;
    std::vector<Element> children;
};

/// The parts between separators, trimmed; none for an empty text.
std::vector<std::string> split(std::string_view text, char separator);
std::vector<std::string> words(std::string_view text);

/// The named colours and sets of attributes.
class Styles {
public:
    void read(const Element& root);

    const std::string* color(std::string_view name) const;
    /// Adds what the element's `style` names, and the default style `byDefault`, below its own attributes.
    void applyTo(Element& element, std::string_view byDefault) const;

private:
    Attributes _colors;
    std::map<std::string, Attributes, std::less<>> _styles;
};

/// A definition with its parameters filled in, its repeats written out and its styles applied.
Element expand(const Element& definition, const Attributes& arguments, const Styles& styles);
/// The parameters that a definition declares, with their defaults.
Attributes parametersOf(const Element& definition);

}  // namespace platform::ui::layout
