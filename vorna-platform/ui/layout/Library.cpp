/*
 * Compiles definitions on demand, keeps the results, and resolves the names that layouts use for
 * pictures, components and sounds. Library::compile expands a definition, hands it to
 * compileDefinition and stores what comes back, with a stack of names under way to catch cycles.
 * Names::find searches the packages in order and notes which one an item came from.
 */
#include "vorna-platform/ui/layout/Library.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "vorna-platform/ui/layout/DefinitionCompiler.h"

namespace platform::ui::layout {
namespace {

// Sought last, so an item of the same name in a home package hides the common one.
constexpr std::string_view CommonPackage = "Common";

// `sorts` is a set of bits. If a name fits several wanted sorts, pictures come before layouts and
// layouts before sounds. The result points into the package, which must stay in place while it is
// used.
std::optional<Names::Found> findIn(const ReadPackage& package, const std::string& name, int sorts) {
    const PackageSource& source = *package.source;
    if (const auto picture = std::ranges::find(source.pictures, name, &Frame::name);
        (sorts & Names::Picture) && picture != source.pictures.end()) {
        return Names::Found{source.name, name, &*picture, nullptr};
    }
    if (const auto definition = package.definitions.find(name);
        (sorts & Names::Layout) && definition != package.definitions.end()) {
        return Names::Found{source.name, name, nullptr, &definition->second};
    }
    if ((sorts & Names::Sound) && std::ranges::count(source.sounds, name) > 0) return Names::Found{source.name, name};
    return std::nullopt;
}

}  // namespace

const Compiled& Library::compile(const std::string& package, const std::string& name, const Attributes& arguments,
                                 const std::vector<std::string>& users) {
    std::vector<std::string> homes{package};
    // Arguments are written by the users, so plain names in them may belong to the users'
    // packages. Without arguments the result does not depend on the users and is shared between
    // them.
    if (!arguments.empty()) homes.insert(homes.end(), users.begin(), users.end());
    const std::string key = fmt::format("{} {} {}", name, homes, arguments);
    if (const auto known = _compiled.find(key); known != _compiled.end()) return known->second;

    const Element& definition = packages.at(package).definitions.at(name);
    const std::string fullName = package + "/" + name;
    // Compares names without arguments, so a definition that reaches itself again with other
    // arguments is a cycle too. The message shows only the loop, such as "A/x > A/y > A/x".
    if (const auto first = std::ranges::find(_underWay, fullName); first != _underWay.end()) {
        definition.fail(
            fmt::format("cycle of definitions: {} > {}", fmt::join(first, _underWay.end(), " > "), fullName));
    }
    _underWay.push_back(fullName);
    try {
        Compiled compiled = compileDefinition(*this, std::move(homes), expand(definition, arguments, styles));
        _underWay.pop_back();
        return _compiled[key] = std::move(compiled);
    } catch (const LayoutError&) {
        // Without this, a later attempt at the same definition would be reported as a cycle.
        _underWay.pop_back();
        throw;
    }
}

std::string Names::Found::address() const { return fmt::format("{}{}/{}", AddressScheme, package, name); }

Names::Found Names::find(const Element& user, std::string_view name, int sorts) {
    std::vector<std::string> candidates = homes;
    candidates.emplace_back(CommonPackage);
    std::string item(name);
    if (const size_t slash = name.find('/'); slash != std::string_view::npos) {
        // A written package replaces the whole search, with no fallback to the homes or the common
        // package. Only the first slash splits: "a/b/c" means "b/c" in package "a".
        candidates = {item.substr(0, slash)};
        item.erase(0, slash + 1);
        if (!library.packages.contains(candidates[0])) user.fail(fmt::format("unknown package '{}'", candidates[0]));
    }
    for (const std::string& candidate : candidates) {
        const auto package = library.packages.find(candidate);
        // Only a home can be missing here, since a written package was checked above.
        if (package == library.packages.end()) continue;
        if (auto found = findIn(package->second, item, sorts)) {
            packagesUsed.emplace(candidate, user.place);
            return *found;
        }
    }
    user.fail(fmt::format("unknown {} '{}'",
                          sorts & Picture ? "picture"
                          : sorts & Sound ? "sound"
                                          : "component",
                          name));
}

}  // namespace platform::ui::layout
