#pragma once

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "vorna-framework/engine/collections/SList.h"
#include "vorna-framework/engine/collections/SMap.h"
#include "vorna-framework/engine/core/BigInteger.h"
#include "vorna-framework/engine/core/CopyOnWrite.h"
#include "vorna-framework/engine/core/Prelude.h"
#include "vorna-framework/engine/core/ValueText.h"

namespace Vorna {

/// A save that reads well but holds what the game cannot play: a record missing that the game cannot make anew without
/// losing progress, or a value that names what the tables lack. The load refuses it as it does a damaged one.
struct UnplayableSave : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Walks a record that has just been read, and throws `UnplayableSave` at the first thing that the game cannot play.
///
/// Every record, in every map and list, is checked by the same two rules. A record member that the record's
/// constructor makes may not be null in the save: a save without it has lost that progress. A member that the
/// constructor leaves empty may stay empty. Map entries and list elements are never null.
///
/// Beyond that a record declares what its members name, beside them:
///
///     template <class Check>
///     void checkSaved(Check& check) const { check.template row<GKungfuConfig>(curKungfu, "curKungfu"); }
///
/// The walk calls it on the record as it meets it, after its members.
class SaveCheck {
public:
    template <class T>
    static void check(const T& root) {
        SaveCheck walker;
        walker.visit(root);
    }

    template <class T>
    void walk(const T& value, std::string_view name) {
        _path.push_back(std::string(name));
        visit(value);
        _path.pop_back();
    }

    /// The key names a row of the table.
    template <class Config, class Key>
    void row(const Key& key, std::string_view member) {
        if (!Config::getG(key)) fail(member, fmt::format("{}, which the tables do not have", key));
    }

    /// The key names a row of the table, or is `none`.
    template <class Config, class Key>
    void rowOrNone(const Key& key, const Key& none, std::string_view member) {
        if (key != none) row<Config>(key, member);
    }

    /// Every key of the map names a row of the table.
    template <class Config, class Map>
    void keys(const Map& map, std::string_view member) {
        for (const auto& [key, value] : map.entrySet()) row<Config>(key, member);
    }

    /// Every element names a row of the table.
    template <class Config, class List>
    void elements(const List& list, std::string_view member) {
        for (const auto& element : list) row<Config>(element, member);
    }

    void range(int64_t value, int64_t first, int64_t last, std::string_view member) {
        if (value < first || value > last) fail(member, fmt::format("{}, out of {} to {}", value, first, last));
    }

    template <class List>
    void length(const List& list, size_t size, std::string_view member) {
        if (static_cast<size_t>(list.size()) != size)
            fail(member, fmt::format("a list of {}, not {}", list.size(), size));
    }

    template <class List>
    void notEmpty(const List& list, std::string_view member) {
        if (list.size() == 0) fail(member, "an empty list");
    }

    /// The game never makes the list longer.
    template <class List>
    void atMost(const List& list, size_t most, std::string_view member) {
        if (static_cast<size_t>(list.size()) > most)
            fail(member, fmt::format("a list of {}, where the game keeps at most {}", list.size(), most));
    }

    /// The list is a set: no element comes twice.
    template <class List>
    void distinct(const List& list, std::string_view member) {
        std::vector<typename List::value_type> sorted(list.begin(), list.end());
        std::ranges::sort(sorted);
        if (const auto twice = std::ranges::adjacent_find(sorted); twice != sorted.end())
            fail(member, fmt::format("{} twice in a list of {}", *twice, sorted.size()));
    }

    /// A whole number as the balances read it (decimal text, with a sign and white space around it perhaps), or the
    /// empty text for 0.
    void wholeNumber(std::string_view text, std::string_view member) {
        if (text.empty() || BigInteger::tryParse(text)) return;
        fail(member, fmt::format("\"{}\", which is no whole number", ValueText::shortened(text)));
    }

    [[noreturn]] void fail(std::string_view member, std::string_view what) const {
        const std::string where = fmt::format("{}", fmt::join(_path, "."));
        throw UnplayableSave(
            fmt::format("the save holds {} in {}", what, member.empty() ? where : where + "." + std::string(member)));
    }

private:
    template <class T>
    static constexpr bool isDescribed = boost::describe::has_describe_members<T>::value;

    template <class T>
    void visit(const Ref<T>& value) {
        if (!value) fail("", "null");
        visit(*value);
    }

    template <class T>
    void visit(const CopyOnWrite<T>& value) {
        if (!value) fail("", "null");
        visit(*value);
    }

    template <class T>
    void visit(const std::optional<T>& value) {
        if (value) visit(*value);
    }

    template <class K, class V>
    void visit(const SMap<K, V>& map) {
        // A text key may be of any length: the place names it as a value is quoted.
        for (const auto& [key, value] : map.entrySet()) walk(value, ValueText::shortened(fmt::format("{}", key)));
    }

    template <class T>
    void visit(const SList<T>& list) {
        for (int i = 0; i < list.size(); ++i) walk(list.get(i), std::to_string(i));
    }

    template <class T>
    void visit(const std::vector<T>& list) {
        for (size_t i = 0; i < list.size(); ++i) walk(list[i], std::to_string(i));
    }

    template <class T>
    void visit(const T& value) {
        if constexpr (isDescribed<T>) {
            members(value);
            if constexpr (requires { value.checkSaved(*this); }) value.checkSaved(*this);
        }
    }

    /// A member that the constructor leaves empty may be empty; one that it makes may not.
    template <class T>
    void members(const T& record) {
        using Members =
            boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
        boost::mp11::mp_for_each<Members>([&](auto member) {
            const auto& value = record.*member.pointer;
            using Value = std::remove_cvref_t<decltype(value)>;
            if constexpr (isNullable<Value>) {
                if (!value && !(defaults<T>().*member.pointer)) return;
            }
            walk(value, member.name);
        });
    }

    template <class T>
    static constexpr bool isNullable = requires {
        typename T::element_type;
    }
    &&requires(const T& value) { static_cast<bool>(value); };

    template <class T>
    static const T& defaults() {
        static const T made{};
        return made;
    }

    std::vector<std::string> _path;
};

}  // namespace Vorna
