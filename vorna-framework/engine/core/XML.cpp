/*
 * Turns XML text into a tree of nodes by way of pugixml, answers queries on that tree and writes
 * it back as indented text. The text is trimmed and parsed, the top level of the document is
 * checked, and makeXML then copies the first node with its descendants, so the finished tree does
 * not depend on the pugixml document. Malformed input ends in std::runtime_error. Queries look at
 * direct children only and return references to the nodes themselves, so editing a found node
 * edits the tree.
 */
#include "vorna-framework/engine/core/XML.h"

#include "vorna-framework/engine/core/StringUtils.h"

#include <fmt/format.h>
#include <algorithm>
#include <pugixml.hpp>

namespace VornaEngine {

namespace {

/// Trees are built, written and freed by recursion, so hostile nesting has to stop somewhere.
constexpr int maxDepth = 256;

/// The name that a node other than an element goes by.
std::string nameOf(const pugi::xml_node& node) { return node.type() == pugi::node_comment ? "#comment" : node.name(); }

/// A declaration's value is its text between "<?xml" and "?>"; a comment's and an instruction's their own text.
std::string valueOf(const pugi::xml_node& node) {
    // pugixml keeps a declaration as attributes, not as text, so the text is put together from
    // them below, with one space between the pairs.
    if (node.type() != pugi::node_declaration) return node.value();
    std::string text;
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        text += fmt::format("{}{}=\"{}\"", text.empty() ? "" : " ", attribute.name(), attribute.value());
    }
    return text;
}

Ref<XML> makeXML(const pugi::xml_node& node, int depth) {
    // The root has depth 0, so an element at depth 256 is still built and one at 257 throws.
    if (depth > maxDepth) {
        throw std::runtime_error(fmt::format("bad XML: elements are nested more than {} deep", maxDepth));
    }
    auto xml = make<XML>(nameOf(node));
    if (node.type() != pugi::node_element) {
        xml->setValue(valueOf(node));
        return xml;
    }
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        xml->setProperty(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : node.children()) {
        // Text, comments and instructions inside an element are dropped here, so a tree that is
        // read and written again lacks them.
        if (child.type() == pugi::node_element) {
            xml->appendChild(makeXML(child, depth + 1));
        }
    }
    return xml;
}

std::string escaped(std::string_view text) {
    std::string result;
    // A single pass over the input keeps the ampersand of an entity just added from being escaped
    // again. Apostrophes can stay, since write puts attribute values in double quotes.
    for (const char c : text) {
        switch (c) {
            case '<': result += "&lt;"; break;
            case '&': result += "&amp;"; break;
            case '"': result += "&quot;"; break;
            default: result += c;
        }
    }
    return result;
}

}  // namespace

Ref<XML> XML::readXMLByString(std::string_view str) {
    constexpr std::string_view blank = " \t\r\n";
    // For " ab " first is 1 and the count is 2 + 1 - 1 = 2. For blank text both searches give
    // npos: min turns the first into the size, and npos + 1 wraps to 0. The view is then empty,
    // and the text is refused for want of a root.
    const size_t first = std::min(str.find_first_not_of(blank), str.size());
    const std::string_view text = str.substr(first, str.find_last_not_of(blank) + 1 - first);
    pugi::xml_document document;
    // As a fragment the parser keeps the text that stands beside the root element, so that it can be refused.
    constexpr unsigned options =
        pugi::parse_default | pugi::parse_declaration | pugi::parse_comments | pugi::parse_pi | pugi::parse_fragment;
    const auto result = document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!result) {
        // The offset counts from the trimmed text, so leading blanks are not part of it.
        throw std::runtime_error(fmt::format("bad XML at byte {}: {}", result.offset, result.description()));
    }
    return readXMLByDocument(document);
}

Ref<XML> XML::readXMLByDocument(const pugi::xml_document& document) {
    const auto elements = std::ranges::count(document.children(), pugi::node_element, &pugi::xml_node::type);
    if (elements != 1) {
        throw std::runtime_error("bad XML: a document has exactly one root element");
    }
    for (const pugi::xml_node& node : document.children()) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            throw std::runtime_error("bad XML: text outside the root element");
        }
        if (node.type() == pugi::node_declaration && node != document.first_child()) {
            throw std::runtime_error("bad XML: a declaration after the start");
        }
    }
    // The element count above guarantees that a first child exists.
    return makeXML(document.first_child(), 0);
}

void XML::setValue(std::string_view value) {
    if (value.empty() || StringUtils::isNoneContent(value)) {
        _value.reset();
    } else {
        _value = value;
    }
}

int XML::getPropertyInt(std::string_view property) const {
    const std::string text = getProperty(property);
    // A missing or empty attribute gives 0 without reaching the parser.
    return text.empty() ? 0 : StringUtils::parseInt(text);
}

bool XML::getPropertyBoolean(std::string_view property) const {
    return StringUtils::strToBoolean(getProperty(property));
}

SList<Ref<XML>> XML::getChildrenByName(std::string_view name) const {
    SList<Ref<XML>> found;
    for (const Ref<XML>& child : _children) {
        if (child->name() == name) {
            found.add(child);
        }
    }
    return found;
}

SList<Ref<XML>> XML::getChildrenByNameAndProperty(std::string_view name, std::string_view property,
                                                  std::string_view value) const {
    SList<Ref<XML>> found;
    for (const Ref<XML>& child : getChildrenByName(name)) {
        // A missing attribute reads as empty text, so searching for an empty value also finds
        // children without the attribute.
        if (child->getProperty(property) == value) {
            found.add(child);
        }
    }
    return found;
}

void XML::replaceChild(const Ref<XML>& oldXml, Ref<XML> newXml) {
    // When oldXml is not a child, nothing changes and newXml is dropped.
    if (const int index = _children.indexOf(oldXml); index >= 0) {
        _children.set(index, std::move(newXml));
    }
}

std::string XML::ToString() const {
    std::string sb;
    write(sb, 0);
    return sb;
}

void XML::write(std::string& sb, int level) const {
    const std::string indent(static_cast<size_t>(level) * 2, ' ');
    sb += indent + "<" + _name;
    _propertys.forEach([&](const auto& key, const auto& text) { sb += fmt::format(" {}=\"{}\"", key, escaped(text)); });
    // The short form needs both no children and no value; a value alone still gets a closing tag.
    if (_children.isEmpty() && !_value) {
        sb += "/>\n";
        return;
    }
    sb += ">" + escaped(_value.value_or(""));
    if (!_children.isEmpty()) {
        sb += '\n';
        for (const Ref<XML>& child : _children) {
            child->write(sb, level + 1);
        }
        // Only a closing tag on its own line is indented. After a bare value the blanks would
        // become part of the text.
        sb += indent;
    }
    sb += "</" + _name + ">\n";
}

}  // namespace VornaEngine
