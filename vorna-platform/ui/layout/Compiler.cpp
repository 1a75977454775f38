/*
 * Compiles a set of packages together and gives a descriptor for each one that passes, plus a list
 * of errors. The work goes in stages, each needing the one before it for all packages: styles,
 * reading the definitions, compiling them, then the search for cycles among the packages that they
 * turned out to use. The stages share the library and the table of dependencies. Steps run under a
 * catch for layout errors, so a broken definition costs only itself, while a broken manifest or a
 * cycle costs the package.
 */
#include "vorna-platform/ui/layout/Compiler.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "vorna-platform/ui/layout/Library.h"

namespace platform::ui {
namespace {

using namespace layout;

constexpr size_t PackageIdLength = 8;

/// One run over all packages. It goes on after an error, so that one run shows them all.
class Compilation {
public:
    CompiledPackages run(const SourceFile& styles, const std::vector<PackageSource>& sources) {
        if (!styles.text.empty()) attempt([&] { _library.styles.read(Element::parse(styles)); });
        for (const PackageSource& source : sources) read(source);
        std::vector<Descriptor> descriptors;
        for (const auto& [name, package] : _library.packages) {
            attempt([&] { descriptors.push_back(describe(package)); });
        }
        // This waits until all packages are described, as that is what fills the dependencies that
        // the search walks.
        for (Descriptor& descriptor : descriptors) {
            // Loading a package in a cycle would never end.
            if (attempt([&] { refuseCycle({descriptor.name}); })) {
                _result.descriptors[descriptor.name] = descriptor.toBytes();
            }
        }
        return std::move(_result);
    }

private:
    bool attempt(const std::function<void()>& step) {
        try {
            step();
            return true;
        } catch (const LayoutError& error) {
            // The same message can come up again, as when several packages lead into one cycle,
            // and is listed once.
            if (std::ranges::count(_result.errors, error.what()) == 0) _result.errors.emplace_back(error.what());
            return false;
        }
    }

    void read(const PackageSource& source) {
        // A package without a package.xml keeps the manifest made here, which has no id, so
        // describe fails on it with a place to show.
        ReadPackage& package = _library.packages[source.name];
        package.source = &source;
        package.manifest = {"package", source.name + "/package.xml:1", {}, {}};
        for (const SourceFile& file : source.files) {
            attempt([&] {
                const Element root = Element::parse(file);
                if (root.tag == "package") {
                    package.manifest = root;
                } else if (root.tag == "layouts") {
                    for (const Element& definition : root.children) attempt([&] { declare(package, definition); });
                } else {
                    declare(package, root);
                }
            });
        }
    }

    static void declare(ReadPackage& package, const Element& definition) {
        const auto isMember = [](const Element& child) { return child.tag == "member"; };
        // The family itself is declared too, but without its members, which would otherwise be
        // compiled as things inside it.
        Element shared = definition;
        std::erase_if(shared.children, isMember);
        declareOne(package, shared);
        for (const Element& child : definition.children) {
            if (isMember(child)) declareOne(package, memberOf(shared, child));
        }
    }

    /// The family's definition under the member's name and id, with the member's values as its parameters' defaults.
    static Element memberOf(Element family, Element member) {
        family.place = member.place;
        for (const char* key : {"name", "id"}) {
            family.attributes[key] = member.require(key);
            member.take(key);
        }
        std::string params;
        for (const auto& [name, byDefault] : parametersOf(family)) {
            // With the family's "a=10;b=20" and a member's a of 30, this gives "a=30;b=20;".
            // Taking the values off the member leaves misspelt parameters for the check below.
            params += fmt::format("{}={};", name, member.take(name).value_or(byDefault));
        }
        member.refuseLeftovers();
        family.attributes["params"] = params;
        return family;
    }

    static void declareOne(ReadPackage& package, const Element& definition) {
        definition.toChoice(definition.tag, "view item component");
        const std::string name = definition.require("name");
        // Only a component can do without an id, and two without one do not clash.
        const std::string id = definition.tag == "component" ? definition.get("id") : definition.require("id");
        for (const auto& [otherName, other] : package.definitions) {
            if (otherName == name || (!id.empty() && other.get("id") == id)) {
                definition.fail(fmt::format("'{}' has the name or id of the definition at {}", name, other.place));
            }
        }
        package.definitions.emplace(name, definition);
    }

    Descriptor describe(const ReadPackage& package) {
        const PackageSource& source = *package.source;
        Descriptor descriptor{source.name, package.manifest.require("id"), {}, source.pictures, source.sounds, {}};
        Attributes& used = _dependencies[source.name] = readManifest(package.manifest, source.name);
        for (const auto& [name, definition] : package.definitions) {
            attempt([&] {
                const Compiled& compiled = _library.compile(source.name, name);
                descriptor.definitions.push_back({definition.get("id"), compiled.root});
                // Inserting keeps a place that is already there, so for a package named in the
                // manifest, the manifest's place is reported. A definition that fails adds
                // nothing.
                used.insert(compiled.packagesUsed.begin(), compiled.packagesUsed.end());
            });
        }
        // A reference within the package is no dependency; left in, it would count as the cycle "a
        // > a".
        used.erase(source.name);
        for (const auto& [name, place] : used) descriptor.dependencies.push_back(name);
        return descriptor;
    }

    /// Gives the packages that it names.
    Attributes readManifest(Element manifest, const std::string& name) const {
        // describe has already required the id, so there is one to take.
        if (manifest.take("id")->size() != PackageIdLength) manifest.fail("a package id has 8 characters");
        if (name.find('_') != std::string::npos) manifest.fail("a package name cannot hold '_'");
        std::string uses = manifest.take("uses").value_or("");
        std::ranges::replace(uses, ',', ' ');
        Attributes used;
        for (const std::string& other : words(uses)) {
            if (!_library.packages.contains(other)) manifest.fail(fmt::format("unknown package '{}'", other));
            used[other] = manifest.place;
        }
        manifest.refuseLeftovers();
        return used;
    }

    void refuseCycle(std::vector<std::string> path) {
        // The path holds no package twice, so the walk ends. If a uses b and b uses a, starting at
        // a gives "a > b > a". A package c that uses a is refused as well, with the same message,
        // since the text starts at the repeated name. The lookup can add empty entries during the
        // loop, which a map allows without breaking the iteration.
        for (const auto& [next, place] : _dependencies[path.back()]) {
            if (const auto first = std::ranges::find(path, next); first != path.end()) {
                throw LayoutError(
                    fmt::format("{}: cycle of packages: {} > {}", place, fmt::join(first, path.end(), " > "), next));
            }
            path.push_back(next);
            refuseCycle(path);
            path.pop_back();
        }
    }

    Library _library;
    std::map<std::string, Attributes> _dependencies;
    CompiledPackages _result;
};

}  // namespace

CompiledPackages compilePackages(const SourceFile& styles, const std::vector<PackageSource>& packages) {
    return Compilation().run(styles, packages);
}

}  // namespace platform::ui
