/*
 * Computes the value of a parsed formula by walking its tree. `Expression::evaluate` chooses by
 * kind, and the helpers evaluate the operands in the same scope before they combine them. Names
 * and calls are left to the scope, and a loop puts a `LocalScope` with its variable in front of
 * it. A formula that cannot be computed here ends in a thrown `FormulaError`.
 */
#include "tools/tables/Expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace tables {
namespace {

constexpr int longestRange = 100000;

/// A list is in a container when all of its elements are; a table holds its keys.
bool isIn(const Value& wanted, const Value& container) {
    // Nested lists are taken apart, so `[[1, 2], 3] in [1, 2, 3]` holds. An empty list is in every
    // container.
    if (wanted.isList()) return std::ranges::all_of(wanted.list(), [&](auto& one) { return isIn(one, container); });
    if (auto* table = container.asTable()) return table->find(wanted) != nullptr;
    return std::ranges::find(container.list(), wanted) != container.list().end();
}

List range(int first, int last) {
    // Subtracts as double, because the difference of two ints can overflow. Both ends belong to
    // the range: `2..4` gives 2, 3, 4, and `5..3` gives an empty list.
    if (static_cast<double>(last) - first > longestRange) throw FormulaError("the range is too long");
    List result;
    // A double counter can step past the greatest int, where an int counter would overflow.
    for (double value = first; value <= last; ++value) result.emplace_back(value);
    return result;
}

// The first character chooses the operation and the length tells `<` from `<=`. Only `/` and `%`
// get past the switch, so they share the zero check. The remainder takes the sign of `a`: -7 % 3
// is -1.
double calculate(const std::string& operation, double a, double b) {
    switch (operation.front()) {
        case '+': return a + b;
        case '-': return a - b;
        case '*': return a * b;
        case '^': return std::pow(a, b);
        case '<': return operation.size() == 1 ? a < b : a <= b;
        case '>': return operation.size() == 1 ? a > b : a >= b;
        default: break;
    }
    if (b == 0) throw FormulaError("division by zero");
    return operation == "/" ? a / b : std::fmod(a, b);
}

// The first four operators come before the list check because they treat lists in their own way or
// need whole numbers. After that the left side alone decides between arithmetic and list handling.
Value applyOperator(const std::string& operation, const Value& a, const Value& b) {
    if (operation == "==") return a == b;
    if (operation == "!=") return !(a == b);
    if (operation == "in") return isIn(a, b);
    if (operation == "..") return range(a.integer(), b.integer());
    if (!a.isList()) return calculate(operation, a.number(), b.number());

    List result = a.list();
    if (operation == "+") {
        result.insert(result.end(), b.list().begin(), b.list().end());
    } else if (operation == "*") {
        // Goes through this function again, so inner lists are multiplied too: `[1, [2, 3]] * 2`
        // gives `[2, [4, 6]]`.
        for (Value& element : result) element = applyOperator(operation, element, b);
    } else {
        throw FormulaError(fmt::format("a list has no '{}'", operation));
    }
    return result;
}

List evaluateAll(const std::vector<Expression>& expressions, Scope& scope) {
    List values;
    values.reserve(expressions.size());
    for (const Expression& expression : expressions) values.push_back(expression.evaluate(scope));
    return values;
}

// The right side of `and` and `or` is evaluated only when the left one leaves the result open, so
// `n != 0 and 6 / n > 1` does not divide when n is 0.
Value evaluateBinary(const Expression& expression, Scope& scope) {
    const Value left = expression.operands.front().evaluate(scope);
    const Expression& right = expression.operands.back();
    if (expression.name == "and") return left.truth() && right.evaluate(scope).truth();
    if (expression.name == "or") return left.truth() || right.evaluate(scope).truth();
    return applyOperator(expression.name, left, right.evaluate(scope));
}

Value evaluateLoop(const Expression& loop, Scope& scope) {
    const Value source = loop.operands.front().evaluate(scope);
    List result;
    for (const Value& element : source.list()) {
        // Each element gets a fresh scope, since `lookup` returns the first binding of a name and
        // a second `bind` would stay hidden.
        LocalScope inner(scope);
        inner.bind(loop.name, element);
        const Value part = loop.operands.back().evaluate(inner);
        // The body gives a list for each element: `[x * 2 for x in 1..3]` joins [2], [4] and [6].
        // An empty list adds nothing, which is how an `if` clause drops an element.
        result.insert(result.end(), part.list().begin(), part.list().end());
    }
    return result;
}

Value elementOf(const Value& list, int index) {
    if (index < 0 || index >= std::ssize(list.list())) {
        throw FormulaError(fmt::format("{} has no element {}", list.toText(), index));
    }
    return list.list().at(index);
}

Value memberOf(const Value& row, const std::string& name) {
    if (auto value = row.row().column(name)) return *value;
    throw FormulaError(fmt::format("the row has no column '{}'", name));
}

std::string join(const List& parts) {
    std::string text;
    for (const Value& part : parts) text += part.toText();
    return text;
}

}  // namespace

Value LocalScope::lookup(const std::string& name) {
    for (const auto& [variable, value] : _variables) {
        if (variable == name) return value;
    }
    return _outer.lookup(name);
}

Value Expression::evaluate(Scope& scope) const {
    const auto operand = [&](size_t index) { return operands.at(index).evaluate(scope); };
    switch (kind) {
        case Kind::Constant: break;
        case Kind::Name: return scope.lookup(name);
        case Kind::Call: return scope.call(name, evaluateAll(operands, scope));
        case Kind::Member: return memberOf(operand(0), name);
        case Kind::Index: return elementOf(operand(0), operand(1).integer());
        case Kind::Binary: return evaluateBinary(*this, scope);
        // Operand 1 is the test; of the values 0 and 2 only the chosen one is evaluated, so the
        // other may be one that would fail.
        case Kind::Condition: return operand(operand(1).truth() ? 0 : 2);
        case Kind::Text: return join(evaluateAll(operands, scope));
        case Kind::ListOf: return evaluateAll(operands, scope);
        case Kind::Loop: return evaluateLoop(*this, scope);
    }
    return value;
}

}  // namespace tables
