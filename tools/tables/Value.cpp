/*
 * Gives formulas typed access to a Value: each accessor returns the kind asked for or throws a
 * FormulaError that quotes what it found. toText serves those messages as well as printed results,
 * so it handles all five kinds without throwing one itself.
 */
#include "tools/tables/Value.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace tables {

TableView* Value::asTable() const {
    const auto* table = std::get_if<TableView*>(&_value);
    return table ? *table : nullptr;
}

double Value::number() const {
    if (const auto* number = std::get_if<double>(&_value)) return *number;
    throw FormulaError("expected a number, found " + toText());
}

int Value::integer() const {
    const double rounded = std::round(number());
    // Written as a negated `<=` so that NaN, which fails every comparison, throws too. The cast
    // below is undefined for a value that an int cannot hold.
    if (!(std::abs(rounded) <= std::numeric_limits<int>::max())) throw FormulaError(toText() + " does not fit 32 bits");
    return static_cast<int>(rounded);
}

const List& Value::list() const {
    if (auto* table = asTable()) return table->rows();
    if (isList()) return *std::get<SharedList>(_value);
    throw FormulaError("expected a list, found " + toText());
}

RowView& Value::row() const {
    if (const auto* row = std::get_if<RowView*>(&_value)) return **row;
    throw FormulaError("expected a row, found " + toText());
}

std::string Value::toText() const {
    if (isText()) return std::get<std::string>(_value);
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 prints as 0.3, and 3.0 as 3.
    if (isNumber()) return fmt::format("{:.15g}", number());
    if (!isList()) return asTable() ? "a table" : "a row";
    std::vector<std::string> parts;
    for (const Value& element : list()) parts.push_back(element.toText());
    return fmt::format("[{}]", fmt::join(parts, ", "));
}

bool Value::operator==(const Value& other) const {
    // Lists are held by pointer, so comparing the variants would ask whether they are the same
    // object. Rows and tables do compare by identity, and the number 1 never equals the text "1".
    return isList() && other.isList() ? list() == other.list() : _value == other._value;
}

}  // namespace tables
