#pragma once

#include "vorna-framework/engine/collections/SMap.h"
#include "vorna-framework/engine/core/Prelude.h"

#include <optional>

namespace pugi {
class xml_document;
}

namespace VornaEngine {

/// An XML element with its attributes and child elements. Reading keeps no text content.
class XML {
public:
    XML() = default;
    explicit XML(std::string name) : _name(std::move(name)) {}

    /// The tree of the document's first node, white space around the text aside. That is the root element when the text
    /// begins with it; a declaration, comment or instruction that comes first is taken instead, with its own name
    /// ("xml", "#comment" or the instruction's target) and text and no children. Throws `std::runtime_error` for text
    /// that is not well-formed.
    static Ref<XML> readXMLByString(std::string_view str);
    static Ref<XML> readXMLByDocument(const pugi::xml_document& document);

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    const std::optional<std::string>& value() const { return _value; }
    /// Blank text is stored as no value.
    void setValue(std::string_view value);

    void setProperty(std::string_view key, std::string value) { _propertys.put(key, std::move(value)); }
    /// The empty text for a missing attribute.
    std::string getProperty(std::string_view key) const { return _propertys.get(key); }
    int getPropertyInt(std::string_view property) const;
    bool getPropertyBoolean(std::string_view property) const;
    SMap<std::string, std::string>& propertys() { return _propertys; }

    SList<Ref<XML>>& children() { return _children; }
    SList<Ref<XML>>& getChildren() { return _children; }
    SList<Ref<XML>> getChildrenByName(std::string_view name) const;
    Ref<XML> getChildrenByNameOne(std::string_view name) const { return getChildrenByName(name).shift(); }
    SList<Ref<XML>> getChildrenByNameAndProperty(std::string_view name, std::string_view property,
                                                 std::string_view value) const;
    Ref<XML> getChildrenByNameAndPropertyOne(std::string_view name, std::string_view property,
                                             std::string_view value) const {
        return getChildrenByNameAndProperty(name, property, value).shift();
    }

    void appendChild(Ref<XML> xml) { _children.add(std::move(xml)); }
    void removeChild(const Ref<XML>& xml) { _children.removeObj(xml); }
    void replaceChild(const Ref<XML>& oldXml, Ref<XML> newXml);
    void removeAllChildren() { _children.clear(); }

    /// One element a line, indented by two spaces a level.
    std::string ToString() const;

private:
    void write(std::string& sb, int level) const;

    SMap<std::string, std::string> _propertys;
    SList<Ref<XML>> _children;
    std::string _name;
    std::optional<std::string> _value;
};

}  // namespace VornaEngine
