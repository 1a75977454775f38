#pragma once

#include <string_view>

#include "tools/tables/Value.h"

namespace tables {

/// Where a formula finds its names. Scopes nest: variables, then the row, then the definitions of all files.
class Scope {
public:
    virtual ~Scope() = default;
    /// Throws for an unknown name.
    virtual Value lookup(const std::string& name) = 0;
    virtual Value call(const std::string& name, const List& arguments) = 0;
};

/// Variables in front of another scope.
class LocalScope final : public Scope {
public:
    explicit LocalScope(Scope& outer) : _outer(outer) {}

    void bind(const std::string& name, Value value) { _variables.emplace_back(name, std::move(value)); }
    Value lookup(const std::string& name) override;
    Value call(const std::string& name, const List& arguments) override { return _outer.call(name, arguments); }

private:
    Scope& _outer;
    std::vector<std::pair<std::string, Value>> _variables;
};

/// A parsed formula.
struct Expression {
    enum class Kind {
        Constant,   ///< `value`
        Name,       ///< `name`
        Call,       ///< `name(operands...)`
        Member,     ///< `operands[0].name`
        Index,      ///< `operands[0][operands[1]]`
        Binary,     ///< `operands[0] name operands[1]`
        Condition,  ///< `operands[0] if operands[1] else operands[2]`
        Text,       ///< the operands, joined
        ListOf,     ///< `[operands...]`
        Loop,       ///< the lists that `operands[1]` gives for each `name` in `operands[0]`, joined
    };

    Kind kind = Kind::Constant;
    std::string name = {};
    std::vector<Expression> operands = {};
    Value value = {};

    /// One formula. Several with commas between them are a list.
    static Expression parse(std::string_view source);
    /// Plain text in which `${formula}` is replaced by its value and `\n` breaks the line.
    static Expression parseText(std::string_view source);

    Value evaluate(Scope& scope) const;
};

/// Calls a built-in function; nothing when there is none of that name.
std::optional<Value> callBuiltIn(const std::string& name, const List& arguments);

}  // namespace tables
