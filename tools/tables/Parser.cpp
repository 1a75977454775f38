/*
 * Turns the text of a formula into an `Expression` tree without evaluating it. The parser eats its
 * source from the front, and `_rest` is its only state. Each level reads the next tighter one
 * first and then looks for its own operators, until `primary` returns to `condition` inside
 * brackets. `whole` demands that the source is used up, while `text` reads plain text with
 * formulas in it. What does not fit throws a `FormulaError` that shows the rest.
 */
#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <initializer_list>
#include <utility>

#include "tools/tables/Expression.h"

namespace tables {
namespace {

using Kind = Expression::Kind;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
// The cast matters because `isalnum` is undefined for negative values, which a plain char can
// hold.
bool isNameCharacter(char c) { return c == '_' || std::isalnum(static_cast<unsigned char>(c)); }

Expression constant(Value value) { return {.value = std::move(value)}; }

template <class... Operands>
Expression node(Kind kind, std::string name, Operands... operands) {
    Expression result{kind, std::move(name)};
    (result.operands.push_back(std::move(operands)), ...);
    return result;
}

/// Recursive descent, one method for each level of precedence from the loosest down.
class Parser {
public:
    explicit Parser(std::string_view source) : _rest(source) {}

    // A single formula stays as it is, and `1, 2` becomes a list of two. A comma must be followed
    // by another formula.
    Expression whole() {
        Expression result = condition();
        if (accept(",")) {
            result = node(Kind::ListOf, "", std::move(result));
            do result.operands.push_back(condition());
            while (accept(","));
        }
        skipSpace();
        if (!_rest.empty()) fail("the end");
        return result;
    }

    /// Up to the end of the source or, when quoted, to the closing quote.
    Expression text(bool quoted) {
        Expression result{Kind::Text};
        std::string plain;
        while (!_rest.empty() && !(quoted && _rest.front() == '"')) {
            // Uses `skip` and not `accept`, because spaces belong to the text here.
            if (skip("${")) {
                // Plain pieces and formulas take turns, and a plain piece may be empty: `a${x}b`
                // gives "a", x and "b".
                result.operands.push_back(constant(std::exchange(plain, "")));
                result.operands.push_back(condition());
                expect("}");
            } else if (skip("\\n")) {
                plain += '\n';
            } else {
                plain += _rest.front();
                _rest.remove_prefix(1);
            }
        }
        if (quoted) expect("\"");
        result.operands.push_back(constant(plain));
        return result;
    }

private:
    Expression condition() {
        Expression value = disjunction();
        if (!accept("if")) return value;
        Expression test = disjunction();
        expect("else");
        // Only the last part calls `condition` again, so `a if t else b if u else c` reads as `a
        // if t else (b if u else c)`.
        return node(Kind::Condition, "", std::move(value), std::move(test), condition());
    }

    Expression disjunction() { return chain({"or"}, &Parser::conjunction); }
    Expression conjunction() { return chain({"and"}, &Parser::negation); }
    // `not x` is stored as `x == 0`. It binds looser than a comparison, so `not a == b` denies the
    // whole comparison.
    Expression negation() { return accept("not") ? node(Kind::Binary, "==", negation(), constant(0.0)) : comparison(); }
    // Longer operators come first; otherwise `<` would match in `<=` and leave the `=` behind.
    Expression comparison() { return chain({"==", "!=", "<=", ">=", "<", ">", "in"}, &Parser::range); }
    // Looser than a sum, so `1..n + 1` ends at n + 1.
    Expression range() { return chain({".."}, &Parser::sum); }
    Expression sum() { return chain({"+", "-"}, &Parser::product); }
    Expression product() { return chain({"*", "/", "%"}, &Parser::power); }

    Expression power() {
        // The minus covers the whole power: `-2^2` is 0 - 2^2 = -4. An exponent comes through here
        // too, so `2^-1` can be read.
        if (accept("-")) return node(Kind::Binary, "-", constant(0.0), power());
        Expression base = postfix();
        // The right side is another power, so `2^3^2` is 2^9 = 512.
        return accept("^") ? node(Kind::Binary, "^", std::move(base), power()) : base;
    }

    Expression postfix() {
        Expression value = primary();
        while (true) {
            // The bracket must follow without a space, since `skip` does not pass over any.
            if (skip("[")) {
                value = node(Kind::Index, "", std::move(value), condition());
                expect("]");
            } else if (!_rest.starts_with("..") && skip(".")) {
                // The check for `..` before it leaves `a..b` to `range`.
                value = node(Kind::Member, name(), std::move(value));
            } else {
                return value;
            }
        }
    }

    Expression primary() {
        if (accept("\"")) return text(true);
        if (accept("[")) return list();
        if (accept("(")) {
            Expression inner = condition();
            expect(")");
            return inner;
        }
        // The `accept` calls above have already skipped the spaces, even though none of them
        // matched.
        if (!_rest.empty() && isDigit(_rest.front())) return number();
        Expression result{Kind::Name, name()};
        // `readOperands` wants at least one value, so a definition without parameters is used by
        // its bare name.
        if (skip("(")) {
            result.kind = Kind::Call;
            readOperands(result, ")");
        }
        return result;
    }

    Expression list() {
        Expression result{Kind::ListOf};
        if (accept("]")) return result;
        result.operands.push_back(condition());
        if (accept(",")) {
            readOperands(result, "]");
            return result;
        }
        // One element without a comma may have clauses after it. If there are none, the list comes
        // back unchanged.
        result = clauses(std::move(result));
        expect("]");
        return result;
    }

    /// Wraps a one-element list in the `for` and `if` clauses that follow it.
    Expression clauses(Expression element) {
        if (accept("for")) {
            std::string variable = name();
            expect("in");
            // Stops below `condition`, which would take a following `if` clause for the start of
            // `if ... else`.
            Expression source = disjunction();
            // The first clause ends up outermost: `[x for x in 1..9 if x > 5]` is a loop over 1..9
            // whose body is `[x] if x > 5 else []`.
            return node(Kind::Loop, std::move(variable), std::move(source), clauses(std::move(element)));
        }
        if (!accept("if")) return element;
        Expression test = disjunction();
        return node(Kind::Condition, "", clauses(std::move(element)), std::move(test), Expression{Kind::ListOf});
    }

    void readOperands(Expression& into, std::string_view closer) {
        do into.operands.push_back(condition());
        while (accept(","));
        expect(closer);
    }

    Expression chain(std::initializer_list<std::string_view> operators, Expression (Parser::*operand)()) {
        // Builds from the left, so `10 - 4 - 3` is (10 - 4) - 3 = 3.
        Expression left = (this->*operand)();
        while (true) {
            // The search also consumes: `accept` takes the operator that it finds, and a failed
            // try takes no more than spaces.
            const auto* found = std::ranges::find_if(operators, [&](std::string_view word) { return accept(word); });
            if (found == operators.end()) return left;
            left = node(Kind::Binary, std::string(*found), std::move(left), (this->*operand)());
        }
    }

    Expression number() {
        // Cut before `..`, because `from_chars` would read "1." from `1..5` and leave ".5" behind.
        const std::string_view digits = _rest.substr(0, _rest.find(".."));
        double value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error != std::errc()) fail("a number");
        _rest.remove_prefix(end - digits.data());
        return constant(value);
    }

    std::string name() {
        skipSpace();
        std::string result(_rest.begin(), std::ranges::find_if_not(_rest, isNameCharacter));
        if (result.empty()) fail("a value");
        _rest.remove_prefix(result.size());
        return result;
    }

    /// Takes a token after any white space; a word only when it is whole.
    bool accept(std::string_view token) {
        skipSpace();
        // Keeps `in` from matching the start of `index`. Symbols have no such check, so `a<b`
        // needs no spaces.
        const bool runsOn =
            isNameCharacter(token.front()) && _rest.size() > token.size() && isNameCharacter(_rest[token.size()]);
        return !runsOn && skip(token);
    }

    bool skip(std::string_view token) {
        if (!_rest.starts_with(token)) return false;
        _rest.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!accept(token)) fail(fmt::format("'{}'", token));
    }

    void skipSpace() {
        while (skip(" ")) {
        }
    }

    [[noreturn]] void fail(std::string_view wanted) const {
        throw FormulaError(fmt::format("expected {} at '{}'", wanted, _rest));
    }

    // A view into the caller's text, which must outlive the parser. The finished tree holds its
    // own strings.
    std::string_view _rest;
};

}  // namespace

Expression Expression::parse(std::string_view source) { return Parser(source).whole(); }

Expression Expression::parseText(std::string_view source) { return Parser(source).text(false); }

}  // namespace tables
