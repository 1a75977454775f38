#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace tables {

/// A formula that cannot be read or worked out. Whoever knows the file and line turns it into a `TableError`.
class FormulaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Value;
using List = std::vector<Value>;

/// A row, as a formula sees it.
struct RowView {
    virtual ~RowView() = default;
    /// Nothing when the row has no such column.
    virtual std::optional<Value> column(const std::string& name) = 0;
};

/// A table, as a formula sees it.
struct TableView {
    virtual ~TableView() = default;
    virtual const List& rows() = 0;
    virtual RowView* find(const Value& key) = 0;
};

/// What a formula gives: a number, a text, a list, a row or a table. True and false are 1 and 0. Asking for the wrong
/// kind throws `FormulaError`.
class Value {
public:
    Value(double number = 0) : _value(number) {}
    Value(std::string text) : _value(std::move(text)) {}
    Value(List list) : _value(std::make_shared<const List>(std::move(list))) {}
    explicit Value(RowView& row) : _value(&row) {}
    explicit Value(TableView& table) : _value(&table) {}

    bool isNumber() const { return std::holds_alternative<double>(_value); }
    bool isText() const { return std::holds_alternative<std::string>(_value); }
    bool isList() const { return std::holds_alternative<SharedList>(_value); }
    TableView* asTable() const;

    double number() const;
    /// Rounded to the nearest; throws for a number outside 32 bits.
    int integer() const;
    bool truth() const { return number() != 0; }
    /// The elements of a list, or the rows of a table.
    const List& list() const;
    RowView& row() const;

    std::string toText() const;
    bool operator==(const Value& other) const;

private:
    using SharedList = std::shared_ptr<const List>;

    std::variant<double, std::string, SharedList, RowView*, TableView*> _value;
};

}  // namespace tables
