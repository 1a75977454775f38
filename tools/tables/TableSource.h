#pragma once

#include <deque>
#include <map>

#include "tools/tables/Expression.h"
#include "tools/tables/Tables.h"
#include "vorna-data/config/GConfigReadData.h"

namespace tables {

/// A formula with the place where it was written.
struct Formula {
    Expression expression;
    std::string source;
    std::string where;

    /// Throws `TableError`.
    Value evaluate(Scope& scope) const;
};

using Formulas = std::map<std::string, Formula>;

/// The rows under one `[Table]` heading: each listed row, once for every value of the loops.
struct Block {
    struct Listed {
        Formulas cells;
        std::string where;
    };

    std::string where;
    /// For the columns that a row leaves out or empty.
    Formulas columns;
    std::vector<std::pair<std::string, Formula>> loops;
    std::vector<std::string> header;
    std::vector<Listed> listed;
};

class Table;

/// A row whose columns are worked out when they are first asked for, so rows may refer to each other in any order.
class Row final : public RowView, public Scope {
public:
    Row(Table& table, const Block& block, const Block::Listed* listed, std::map<std::string, Value> variables);

    std::optional<Value> column(const std::string& name) override;
    Value lookup(const std::string& name) override;
    Value call(const std::string& name, const List& arguments) override;

    Value key();
    const std::string& where() const { return _listed ? _listed->where : _block.where; }
    Vorna::Ref<Vorna::BaseConfig> toConfig();

private:
    const Formula* formulaOf(const std::string& name) const;

    Table& _table;
    const Block& _block;
    const Block::Listed* _listed;
    std::map<std::string, Value> _values;
};

/// Everything that the files say about one table.
class Table final : public TableView {
public:
    Table(const Vorna::TableInfo& info, TableSource& source);

    const List& rows() override;
    RowView* find(const Value& key) override;
    /// Throws for a key that two rows have.
    std::deque<Row>& uniqueRows();

    /// The column of a blank row, which tells its type; null when the table has none of that name.
    const Vorna::ConfigColumn* findColumn(std::string_view name) const;
    const std::vector<Vorna::ConfigColumn>& columns() const { return _columns; }

    const Vorna::TableInfo& info;
    TableSource& source;
    std::deque<Block> blocks;
    /// For the columns that neither a row nor its block gives.
    Formulas defaults;
    std::vector<Formula> requirements;
    /// By kind of asset.
    std::vector<std::pair<std::string, Formula>> assets;

private:
    void addRows(const Block& block, const Block::Listed* listed, size_t loop, std::map<std::string, Value> variables);
    void index();

    Vorna::Ref<Vorna::BaseConfig> _blank;
    std::vector<Vorna::ConfigColumn> _columns;
    std::deque<Row> _rows;
    std::optional<List> _rowValues;
    std::optional<std::map<std::string, Row*>> _byKey;
};

/// The parsed files: their tables, and the definitions that all of them share.
class TableSource final : public Scope {
public:
    TableSource();
    TableSource(const TableSource&) = delete;
    TableSource& operator=(const TableSource&) = delete;

    void read(std::string_view text, const std::string& fileName);

    Value lookup(const std::string& name) override;
    Value call(const std::string& name, const List& arguments) override;
    /// Evaluates a formula that others are waiting for, and stops one that comes back to itself.
    Value evaluateNested(const Formula& formula, Scope& scope);
    List listNested(const Formula& formula, Scope& scope);

    /// Throws `FormulaError` when there is none.
    Table& table(const std::string& name);

    std::map<std::string, Table> tables;
    /// Those that stand before a file's first table.
    std::vector<Formula> requirements;

private:
    friend class FileReader;

    struct Definition {
        std::vector<std::string> parameters;
        Formula body;
        /// By the text of the arguments, where those are plain numbers.
        std::map<std::string, Value> results = {};
    };

    Value apply(const std::string& name, Definition& definition, const List& arguments);

    std::map<std::string, Definition> _definitions;
    int _depth = 0;
};

/// Runs `work`, and gives a `FormulaError` from it a place.
template <class Work>
auto located(const std::string& where, Work&& work) {
    try {
        return work();
    } catch (const FormulaError& error) {
        throw TableError(where + ": " + error.what());
    }
}

}  // namespace tables
