/*
 * Holds the functions that formulas can call without a `let`. One map pairs each name with its
 * number of arguments and the code to run; `callBuiltIn` finds the entry, checks the number and
 * runs it. An unknown name is no error here, since `TableSource::call` then tries the name as a
 * table.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "tools/tables/Expression.h"

namespace tables {
namespace {

bool isLess(const Value& a, const Value& b) { return a.number() < b.number(); }

/// Two significant digits, as a price would be written.
double nice(double value) {
    // Small values become whole numbers. This also keeps zero and negative ones away from the
    // logarithm.
    if (value < 100) return std::round(value);
    // The unit is the place of the second digit. For 1234 the logarithm is 3.09, the unit is 100,
    // and 12.34 rounds to 12, which gives 1200.
    const double unit = std::pow(10, std::floor(std::log10(value)) - 1);
    return std::round(value / unit) * unit;
}

/// Reads a curve through [x, y] points, which grows by a constant factor between two of them and beyond its ends.
double curve(double x, const List& points) {
    if (points.size() < 2) throw FormulaError("a curve needs two points");
    const auto at = [&](size_t point, size_t axis) {
        if (points.at(point).list().size() != 2) throw FormulaError("a point of a curve is [x, y]");
        return points.at(point).list().at(axis).number();
    };
    // Starts at 1 and stops at the last point, so there is a left neighbour in every case. An x
    // before the first point uses the first pair with a negative share, and one past the last uses
    // the last pair.
    size_t right = 1;
    while (right + 1 < points.size() && at(right, 0) < x) ++right;
    const double share = (x - at(right - 1, 0)) / (at(right, 0) - at(right - 1, 0));
    return at(right - 1, 1) * std::pow(at(right, 1) / at(right - 1, 1), share);
}

double sum(const List& values) {
    double total = 0;
    for (const Value& value : values) total += value.number();
    return total;
}

// Values count as equal when their texts are equal. `insert` reports false for a text already
// seen, which ends the search.
bool distinct(const List& values) {
    std::set<std::string> seen;
    return std::ranges::all_of(values, [&](const Value& value) { return seen.insert(value.toText()).second; });
}

// Looks for a neighbour that is not greater, so equal neighbours fail: 1, 2, 2 is not rising. A
// list of no or one element is.
bool rising(const List& values) {
    return std::ranges::adjacent_find(values, [](auto& a, auto& b) { return !isLess(a, b); }) == values.end();
}

// Sorts its own copy, so the caller's list keeps its order.
List sorted(List values) {
    std::ranges::sort(values, isLess);
    return values;
}

/// `min` and `max` take one list, or several numbers.
List candidates(const List& arguments) {
    const List& values = arguments.size() == 1 ? arguments.front().list() : arguments;
    if (values.empty()) throw FormulaError("an empty list has no least or greatest element");
    return sorted(values);
}

/// The number that a text spells.
double parseNumber(const std::string& text) {
    // Parses without evaluating: `12` is a constant, while `1 + 1` is an operation and is refused.
    const Expression parsed = Expression::parse(text);
    if (parsed.kind != Expression::Kind::Constant) throw FormulaError(fmt::format("'{}' is not a number", text));
    return parsed.value.number();
}

struct BuiltIn {
    /// 0 for any number.
    size_t arity;
    // A plain function pointer, so the lambdas in the map cannot capture anything.
    Value (*function)(const List& arguments);
};

const std::map<std::string, BuiltIn>& builtIns() {
    using Args = const List&;
    static const std::map<std::string, BuiltIn> functions = {
        {"floor", {1, [](Args a) -> Value { return std::floor(a.front().number()); }}},
        {"ceil", {1, [](Args a) -> Value { return std::ceil(a.front().number()); }}},
        {"round", {1, [](Args a) -> Value { return std::round(a.front().number()); }}},
        {"nice", {1, [](Args a) -> Value { return nice(a.front().number()); }}},
        {"curve", {2, [](Args a) -> Value { return curve(a.front().number(), a.back().list()); }}},
        {"number", {1, [](Args a) -> Value { return parseNumber(a.front().toText()); }}},
        {"min", {0, [](Args a) -> Value { return candidates(a).front(); }}},
        {"max", {0, [](Args a) -> Value { return candidates(a).back(); }}},
        {"size", {1, [](Args a) -> Value { return static_cast<double>(a.front().list().size()); }}},
        {"sum", {1, [](Args a) -> Value { return sum(a.front().list()); }}},
        {"all", {1, [](Args a) -> Value { return std::ranges::all_of(a.front().list(), &Value::truth); }}},
        {"any", {1, [](Args a) -> Value { return std::ranges::any_of(a.front().list(), &Value::truth); }}},
        {"distinct", {1, [](Args a) -> Value { return distinct(a.front().list()); }}},
        {"rising", {1, [](Args a) -> Value { return rising(a.front().list()); }}},
        {"sorted", {1, [](Args a) -> Value { return sorted(a.front().list()); }}},
    };
    return functions;
}

}  // namespace

std::optional<Value> callBuiltIn(const std::string& name, const List& arguments) {
    const auto found = builtIns().find(name);
    if (found == builtIns().end()) return std::nullopt;
    const auto [arity, function] = found->second;
    // The lambdas read `front()` and `back()` without a check and rely on this one. Those with
    // arity 0 look at their arguments themselves, as `candidates` does.
    if (arity != 0 && arity != arguments.size()) throw FormulaError(fmt::format("{} takes {} values", name, arity));
    return function(arguments);
}

}  // namespace tables
