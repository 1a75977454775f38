/*
 * Reads a layout's XML into a tree of elements and rewrites that tree into its final form, with
 * variables filled in, conditions decided, repeats written out and styles merged. Element::parse
 * builds the tree; expand then walks it through expandOnce and expandInto, which call each other
 * down the children. Styles have to be read before anything that names them is expanded, because
 * an unknown style is an error. Elements carry the place they were read from, copies included, so
 * that fail can name the file and line.
 */
#include "vorna-platform/ui/layout/Element.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>

namespace platform::ui::layout {
namespace {

// The upper limit of toWhole, and so of the copies that a `repeat` can ask for.
constexpr int MaxCount = 10000;

std::string trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(Blanks) - first + 1));
}

// Holds a reference to the source file, which must outlive the reader.
class FileReader {
public:
    explicit FileReader(const SourceFile& file) : _file(file) {
        for (size_t at = 0; (at = file.text.find('\n', at)) != std::string::npos; ++at) _lineEnds.push_back(at);
    }

    std::string placeOf(ptrdiff_t offset) const {
        const auto line = std::ranges::lower_bound(_lineEnds, static_cast<size_t>(offset)) - _lineEnds.begin();
        return fmt::format("{}:{}", _file.path, line + 1);
    }

    Element read(const pugi::xml_node& node) const {
        Element element{node.name(), placeOf(node.offset_debug()), {}, {}};
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            if (!element.attributes.emplace(attribute.name(), attribute.value()).second) {
                element.fail(fmt::format("attribute '{}' is given twice", attribute.name()));
            }
        }
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() == pugi::node_element) {
                element.children.push_back(read(child));
            } else {
                // Each run of text is trimmed by itself and appended without a blank, after the
                // value of a `text` attribute if there is one. The runs "a " and " c" on both
                // sides of a child become "ac".
                element.attributes["text"] += trimmed(child.value());
            }
        }
        return element;
    }

private:
    const SourceFile& _file;
    std::vector<size_t> _lineEnds;
};

/// Braces around anything but a known name stay: they may be a text's own variables.
std::string substituted(std::string text, const Attributes& variables) {
    for (size_t open = 0; (open = text.find('{', open)) != std::string::npos;) {
        const size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        const auto found = variables.find(std::string_view(text).substr(open + 1, close - open - 1));
        if (found == variables.end()) {
            // Moves on by one character only, so that a known name inside is still found. With i =
            // 0, "{a{i}}" first looks up "a{i", then "i", and ends as "{a0}".
            ++open;
        } else {
            text.replace(open, close - open + 1, found->second);
            // Goes on behind the inserted value: braces in it are not filled in again, so a value
            // that contains its own name cannot loop.
            open += found->second.size();
        }
    }
    return text;
}

// Anything else counts as set, even "0" or a name in braces that nothing filled in.
bool isSet(std::string_view value) { return !value.empty() && value != "false"; }

std::string defaultStyleOf(const Element& element) {
    if (element.tag == "rich" || element.tag == "input") return "text";
    return element.get("kind", element.tag);
}

void expandInto(std::vector<Element>& siblings, const Element& source, const Attributes& variables,
                const Styles& styles);

std::optional<Element> expandOnce(const Element& source, const Attributes& variables, const Styles& styles) {
    Element element = source.derive(source.tag, source.attributes);
    for (auto& [name, value] : element.attributes) value = substituted(value, variables);
    // Decided before styles and children are looked at, so mistakes in those of an element left
    // out go unnoticed. Without `if` the element stays.
    if (!isSet(element.take("if").value_or("true")) || isSet(element.take("unless").value_or(""))) return std::nullopt;
    // Runs after the substitution, so `style` and `kind` may come from variables, while braces in
    // a style's own values stay as written.
    styles.applyTo(element, defaultStyleOf(element));
    for (const Element& child : source.children) expandInto(element.children, child, variables, styles);
    return element;
}

void expandInto(std::vector<Element>& siblings, const Element& source, const Attributes& variables,
                const Styles& styles) {
    if (!source.has("repeat") && !source.has("each")) {
        if (auto element = expandOnce(source, variables, styles)) siblings.push_back(std::move(*element));
        return;
    }
    if (source.has("field")) source.fail("a repeated thing cannot have a field");
    Element pattern = source;
    const std::vector<std::string> each = split(substituted(pattern.take("each").value_or(""), variables), '|');
    const auto repeat = pattern.take("repeat");
    // With both attributes, `repeat` sets the count and the list is reused in turn: 5 copies over
    // "a|b" get a, b, a, b, a. With `each` alone there is one copy per part, and none for an empty
    // list.
    const int count = repeat ? source.toWhole(substituted(*repeat, variables)) : static_cast<int>(each.size());
    for (int i = 0; i < count; ++i) {
        // Starts from the outer variables each time. The new `i` and `n` hide those of an
        // enclosing repeat, for this element and everything below it.
        Attributes inner = variables;
        inner["i"] = std::to_string(i);
        inner["n"] = std::to_string(i + 1);
        if (!each.empty()) inner["each"] = each.at(i % each.size());
        auto element = expandOnce(pattern, inner, styles);
        // A copy left out by its condition still uses up its number, so the later ones keep their
        // `i`.
        if (!element) continue;
        // An index that substitution did not change would be the same for all copies, so it counts
        // up from the written value: "3" gives 3, 4, 5. One built from a variable such as `i`
        // already differs and is kept.
        if (const std::string index = source.get("index", "next"); index != "next" && index == element->get("index")) {
            element->attributes["index"] = std::to_string(source.toWhole(index) + i);
        }
        siblings.push_back(std::move(*element));
    }
}

}  // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    // Runs up to and including the text's size, so a separator at the end gives a last empty part:
    // "a|" becomes "a" and "".
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        parts.push_back(trimmed(text.substr(start, end - start)));
        start = end + 1;
    }
    return parts;
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> parts = split(text, ' ');
    std::erase(parts, "");
    return parts;
}

Element Element::parse(const SourceFile& file) {
    const FileReader reader(file);
    pugi::xml_document document;
    // The fixed encoding keeps pugixml from converting the text, so its offsets fit the line
    // breaks counted in the original bytes.
    const auto result =
        document.load_buffer(file.text.data(), file.text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw LayoutError(fmt::format("{}: {}", reader.placeOf(result.offset), result.description()));
    // pugixml accepts several roots in one document, so a second one has to be refused here.
    if (const pugi::xml_node second = document.document_element().next_sibling()) {
        reader.read(second).fail("several definitions in a file go inside <layouts>");
    }
    return reader.read(document.document_element());
}

std::string Element::get(std::string_view name, std::string_view otherwise) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string(otherwise) : found->second;
}

std::string Element::require(std::string_view name) const {
    // An attribute that is present but empty counts as missing.
    if (get(name).empty()) fail(fmt::format("<{}> needs '{}'", tag, name));
    return get(name);
}

std::optional<std::string> Element::take(std::string_view name) {
    const auto found = attributes.find(name);
    if (found == attributes.end()) return std::nullopt;
    return std::move(attributes.extract(found).mapped());
}

Element Element::derive(std::string newTag, Attributes newAttributes) const {
    return {std::move(newTag), place, std::move(newAttributes), {}};
}

void Element::fail(std::string_view message) const { throw LayoutError(fmt::format("{}: {}", place, message)); }

void Element::refuseLeftovers() const {
    if (!attributes.empty()) fail(fmt::format("unknown attribute '{}' on <{}>", attributes.begin()->first, tag));
}

float Element::toNumber(std::string_view text) const {
    // std::from_chars does not take a leading plus sign.
    const std::string_view digits = text.starts_with('+') ? text.substr(1) : text;
    float number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole text must be used up, which refuses "12px". The last test is for "inf" and "nan",
    // which std::from_chars accepts.
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(number)) {
        fail(fmt::format("'{}' is not a number", text));
    }
    return number;
}

int Element::toWhole(std::string_view text) const {
    const float number = toNumber(text);
    // The value is tested, not the spelling: "2.0" passes as 2, "2.5" and "-1" fail.
    if (number < 0 || number > MaxCount || number != std::floor(number)) fail(fmt::format("'{}' is not a count", text));
    return static_cast<int>(number);
}

bool Element::toFlag(std::string_view text) const { return toChoice(text, "false true") != 0; }

int Element::toChoice(std::string_view text, std::string_view choices) const {
    const std::vector<std::string> list = words(choices);
    const auto found = std::ranges::find(list, text);
    if (found == list.end()) fail(fmt::format("'{}' is not one of: {}", text, choices));
    return static_cast<int>(found - list.begin());
}

void Styles::read(const Element& root) {
    // Works on a copy, because taking attributes out would change the caller's tree.
    for (Element entry : root.children) {
        const std::string name = entry.require("name");
        entry.take("name");
        bool isNew = false;
        if (entry.tag == "color") {
            const std::string value = entry.require("value");
            // A value that names an earlier colour is replaced by that colour at once, so order
            // matters. Any other value is kept as it is, without a check.
            isNew = _colors.emplace(name, color(value) ? *color(value) : value).second;
        } else if (entry.tag == "style") {
            // Stores the style with those it builds on already merged in, so they must be defined
            // before it. The name was taken out above and does not spread to the elements.
            applyTo(entry, {});
            isNew = _styles.emplace(name, entry.attributes).second;
        } else {
            entry.fail(fmt::format("unknown tag <{}>", entry.tag));
        }
        if (!isNew) entry.fail(fmt::format("{} '{}' is defined twice", entry.tag, name));
    }
}

const std::string* Styles::color(std::string_view name) const {
    const auto found = _colors.find(name);
    return found == _colors.end() ? nullptr : &found->second;
}

void Styles::applyTo(Element& element, std::string_view byDefault) const {
    std::vector<std::string> names = words(element.take("style").value_or(""));
    // insert keeps what is already there, so the strongest must come first. For "a b", b wins over
    // a, both win over the default style, and the element's own attributes win over all of them.
    std::ranges::reverse(names);
    if (_styles.contains(byDefault)) names.emplace_back(byDefault);
    for (const std::string& name : names) {
        const auto style = _styles.find(name);
        if (style == _styles.end()) element.fail(fmt::format("unknown style '{}'", name));
        element.attributes.insert(style->second.begin(), style->second.end());
    }
}

Attributes parametersOf(const Element& definition) {
    Attributes parameters;
    for (const std::string& entry : split(definition.get("params"), ';')) {
        const size_t equals = std::min(entry.find('='), entry.size());
        // In "size=3;label", `size` defaults to "3" and `label` to an empty text. Entries without
        // a name are skipped.
        if (equals > 0) parameters[trimmed(entry.substr(0, equals))] = entry.substr(std::min(equals + 1, entry.size()));
    }
    return parameters;
}

Element expand(const Element& definition, const Attributes& arguments, const Styles& styles) {
    Attributes variables = arguments;
    // merge leaves existing keys alone, so an argument wins over the default of the same name.
    variables.merge(parametersOf(definition));
    std::optional<Element> element = expandOnce(definition, variables, styles);
    if (!element) definition.fail("a definition cannot be left out");
    // Has done its work by now and would otherwise be reported as an unknown attribute by
    // refuseLeftovers.
    element->take("params");
    return std::move(*element);
}

}  // namespace platform::ui::layout
