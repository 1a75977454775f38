/*
 * Computes rows and values from the parsed tables when something asks for them. `Row::column`
 * evaluates a formula with the row as its scope, so it can reach other columns, definitions and
 * tables, which may evaluate more formulas in turn. A table's rows and key index, the columns of a
 * row and many results of definitions are kept after their first use. All nested evaluation shares
 * one depth counter, which ends formulas that wait for each other. Read a table's text before
 * listing its rows, since later blocks would not appear in the kept list.
 */
#include "tools/tables/TableSource.h"

#include <fmt/format.h>

#include <algorithm>

namespace tables {
namespace {

/// Counts the formulas that are waiting for each other, to stop one that comes back to itself.
class Nesting {
public:
    Nesting(int& depth, const Formula& formula) : _depth(depth) {
        // Counts levels and does not compare formulas: 60 may wait at once, and the next one
        // throws. The throw comes before the increment because the destructor does not run for an
        // object whose constructor threw.
        if (_depth >= deepest) throw TableError(formula.where + ": the formula depends on itself");
        ++_depth;
    }
    // A copy would lower the count a second time.
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    ~Nesting() { --_depth; }

private:
    static constexpr int deepest = 60;

    int& _depth;
};

/// Carries a value into a column of type `T`, and back.
template <class T>
struct Cell {
    static T from(const Value& value) {
        if constexpr (std::is_same_v<T, std::string>)
            return value.toText();
        else if constexpr (std::is_same_v<T, int>)
            return value.integer();
        else
            return static_cast<T>(value.number());
    }

    /// A float keeps the digits that it was written with.
    static Value normalised(const Value& value) {
        // The double is kept until `from` writes the column, so 0.1 does not turn into
        // 0.10000000149 for the formulas that read it.
        if constexpr (std::is_same_v<T, float>)
            return value.number();
        else
            return from(value);
    }

    static Value blank() { return T{}; }
};

template <class T>
struct Cell<std::vector<T>> {
    static std::vector<T> from(const Value& value) {
        std::vector<T> result;
        for (const Value& element : value.list()) result.push_back(Cell<T>::from(element));
        return result;
    }

    /// A list of one element needs no brackets.
    static Value normalised(const Value& value) {
        // In a column of int lists, `[1, 2]` is one element and becomes `[[1, 2]]`, and a bare 5
        // becomes `[[5]]`. An empty list stays empty.
        constexpr bool nested = std::is_same_v<T, std::vector<int>>;
        const bool bare = !value.isList() || (nested && !value.list().empty() && !value.list().front().isList());
        List result = bare ? List{value} : value.list();
        for (Value& element : result) element = Cell<T>::normalised(element);
        return result;
    }

    static Value blank() { return List(); }
};

}  // namespace

Value Formula::evaluate(Scope& scope) const {
    return located(where, [&] { return expression.evaluate(scope); });
}

// The loop variables become the first known values, so they hide columns of the same name.
Row::Row(Table& table, const Block& block, const Block::Listed* listed, std::map<std::string, Value> variables)
    : _table(table), _block(block), _listed(listed), _values(std::move(variables)) {}

// The nearest formula wins: the row's own cell, then the block's column, then the table's default.
const Formula* Row::formulaOf(const std::string& name) const {
    if (_listed && _listed->cells.contains(name)) return &_listed->cells.at(name);
    if (_block.columns.contains(name)) return &_block.columns.at(name);
    return _table.defaults.contains(name) ? &_table.defaults.at(name) : nullptr;
}

std::optional<Value> Row::column(const std::string& name) {
    if (const auto known = _values.find(name); known != _values.end()) return known->second;
    const Formula* formula = formulaOf(name);
    const Vorna::ConfigColumn* column = _table.findColumn(name);
    // A real column without a formula is blank: an empty text, zero or an empty list. A name that
    // is neither tells `lookup` to go on to the source.
    if (!formula) {
        if (!column) return std::nullopt;
        return std::visit([]<class T>(T*) { return Cell<T>::blank(); }, column->value);
    }
    // The row is the scope, so columns may use each other in whatever order they are written.
    Value value = _table.source.evaluateNested(*formula, *this);
    // Helper columns have no type and keep their value as it is.
    if (column) {
        value = located(formula->where + ": " + name, [&] {
            return std::visit([&]<class T>(T*) { return Cell<T>::normalised(value); }, column->value);
        });
    }
    // Stored only once it is complete. A column that needs itself does not find itself here and is
    // evaluated again until `Nesting` throws.
    return _values[name] = value;
}

Value Row::lookup(const std::string& name) {
    const auto value = column(name);
    return value ? *value : _table.source.lookup(name);
}

Value Row::call(const std::string& name, const List& arguments) { return _table.source.call(name, arguments); }

Value Row::key() { return lookup(std::string(_table.columns().front().name)); }

Vorna::Ref<Vorna::BaseConfig> Row::toConfig() {
    // The members come from this new object, because the pointers in `_columns` lead into the
    // blank row.
    auto config = _table.info.newRow();
    for (const auto& [name, member] : config->columns()) {
        const Value value = lookup(std::string(name));
        located(where(), [&] { std::visit([&]<class T>(T* into) { *into = Cell<T>::from(value); }, member); });
    }
    return config;
}

// `_columns` points into `_blank`, which therefore has to live as long as the table.
Table::Table(const Vorna::TableInfo& info, TableSource& source)
    : info(info), source(source), _blank(info.newRow()), _columns(_blank->columns()) {}

const Vorna::ConfigColumn* Table::findColumn(std::string_view name) const {
    const auto found = std::ranges::find(_columns, name, &Vorna::ConfigColumn::name);
    return found == _columns.end() ? nullptr : &*found;
}

const List& Table::rows() {
    if (_rowValues) return *_rowValues;
    // Drops the rows that a listing left behind when it ended in an exception; `_rowValues` is set
    // only after a full one.
    _rows.clear();
    for (const Block& block : blocks) {
        for (const Block::Listed& listed : block.listed) addRows(block, &listed, 0, {});
        // A block without a header describes its rows by columns and loops alone. A heading with
        // neither gives no row, and neither does a header without lines.
        if (block.header.empty() && !(block.columns.empty() && block.loops.empty())) addRows(block, nullptr, 0, {});
    }
    _rowValues.emplace();
    for (Row& row : _rows) _rowValues->emplace_back(row);
    return *_rowValues;
}

// One level of recursion for each loop, with the first outermost. Loops over 3 and 2 values give 6
// rows, and a loop over an empty list gives none.
void Table::addRows(const Block& block, const Block::Listed* listed, size_t loop,
                    std::map<std::string, Value> variables) {
    // Built at each level with the variables so far, so a later loop can use earlier ones and the
    // row's columns. What it works out is not passed down, as those values may depend on variables
    // still to come.
    Row row(*this, block, listed, variables);
    if (loop == block.loops.size()) {
        _rows.push_back(std::move(row));
        return;
    }
    const auto& [variable, formula] = block.loops.at(loop);
    for (const Value& value : source.listNested(formula, row)) {
        variables[variable] = value;
        addRows(block, listed, loop + 1, variables);
    }
}

// Keys are compared as text. The pointers lead into `_rows`, which `rows` does not rebuild once it
// is complete.
void Table::index() {
    if (_byKey) return;
    rows();
    std::map<std::string, Row*> byKey;
    for (Row& row : _rows) {
        const auto [other, isNew] = byKey.emplace(row.key().toText(), &row);
        if (!isNew) {
            throw TableError(fmt::format("{}: {} {} is already at {}", row.where(), info.name, other->first,
                                         other->second->where()));
        }
    }
    // Set only when every key is unique, so after a duplicate the next call checks again and
    // throws again.
    _byKey = std::move(byKey);
}

RowView* Table::find(const Value& key) {
    index();
    const auto found = _byKey->find(key.toText());
    return found == _byKey->end() ? nullptr : found->second;
}

std::deque<Row>& Table::uniqueRows() {
    index();
    return _rows;
}

TableSource::TableSource() {
    // Built in place with a reference to this source, which must therefore stay at its address.
    for (const auto& info : Vorna::GConfigReadData::tables()) tables.try_emplace(std::string(info.name), info, *this);
}

Table& TableSource::table(const std::string& name) {
    const auto found = tables.find(name);
    if (found == tables.end()) throw FormulaError(fmt::format("unknown name '{}'", name));
    return found->second;
}

// A definition hides a table of the same name. One with parameters cannot be used this way,
// because `apply` gets no arguments.
Value TableSource::lookup(const std::string& name) {
    const auto found = _definitions.find(name);
    return found == _definitions.end() ? Value(table(name)) : apply(name, found->second, {});
}

// Tries definitions, then built-in functions, then tables, where `Name(3)` is the row with the key
// 3.
Value TableSource::call(const std::string& name, const List& arguments) {
    if (const auto found = _definitions.find(name); found != _definitions.end()) {
        return apply(name, found->second, arguments);
    }
    if (auto result = callBuiltIn(name, arguments)) return *result;
    RowView* row = table(name).find(arguments.front());
    if (!row || arguments.size() != 1)
        throw FormulaError(fmt::format("{} has no row {}", name, arguments.front().toText()));
    return Value(*row);
}

Value TableSource::apply(const std::string& name, Definition& definition, const List& arguments) {
    if (arguments.size() != definition.parameters.size()) {
        throw FormulaError(fmt::format("{} takes {} values", name, definition.parameters.size()));
    }
    // Results are kept only for calls whose arguments are all numbers. No arguments count as such
    // too, so a plain definition is evaluated once.
    const bool remember = std::ranges::all_of(arguments, &Value::isNumber);
    const std::string key = remember ? Value(arguments).toText() : "";
    if (const auto known = definition.results.find(key); known != definition.results.end()) return known->second;

    // The body sees its parameters and this source, but not the row or loop variables of the
    // caller.
    LocalScope scope(*this);
    for (size_t i = 0; i < arguments.size(); ++i) scope.bind(definition.parameters.at(i), arguments.at(i));
    Value result = evaluateNested(definition.body, scope);
    if (remember) definition.results.emplace(key, result);
    return result;
}

Value TableSource::evaluateNested(const Formula& formula, Scope& scope) {
    const Nesting level(_depth, formula);
    return formula.evaluate(scope);
}

List TableSource::listNested(const Formula& formula, Scope& scope) {
    // Listing a table runs that table's own loops, so it counts as part of the formula.
    const Nesting level(_depth, formula);
    // Copies the list out, since the value that holds it ends with this expression.
    return located(formula.where, [&] { return List(formula.evaluate(scope).list()); });
}

}  // namespace tables
