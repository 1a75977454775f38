#pragma once

#include <set>

#include "vorna-platform/ui/Descriptor.h"
#include "vorna-platform/ui/layout/Element.h"

namespace platform::ui::layout {

/// A package whose files have been read.
struct ReadPackage {
    const PackageSource* source = nullptr;
    Element manifest;
    std::map<std::string, Element, std::less<>> definitions;
};

struct Compiled {
    Node root;
    /// The packages that it refers to, each with a place that does.
    Attributes packagesUsed;
};

/// All packages and styles, and the definitions compiled so far.
class Library {
public:
    /// Compiles a definition; `users` are the packages in which the names among its arguments are sought.
    const Compiled& compile(const std::string& package, const std::string& name, const Attributes& arguments = {},
                            const std::vector<std::string>& users = {});

    Styles styles;
    std::map<std::string, ReadPackage, std::less<>> packages;

private:
    std::map<std::string, Compiled> _compiled;
    std::vector<std::string> _underWay;
};

/// Finds what the names in one definition stand for, and notes the packages that they lead to.
class Names {
public:
    enum Sort { Picture = 1, Sound = 2, Layout = 4 };

    struct Found {
        std::string address() const;

        std::string package, name;
        const Frame* picture = nullptr;
        const Element* definition = nullptr;
    };

    /// A plain name is sought in `homes`, in order, and then in Common.
    Names(const Library& library, std::vector<std::string> homes) : library(library), homes(std::move(homes)) {}

    Found find(const Element& user, std::string_view name, int sorts);

    const Library& library;
    const std::vector<std::string> homes;
    Attributes packagesUsed;
};

}  // namespace platform::ui::layout
