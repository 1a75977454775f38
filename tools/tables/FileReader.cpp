/*
 * Reads the text of a table file into the definitions, requirements and blocks of a `TableSource`.
 * `read` joins lines into statements, and `readStatement` chooses the handling by how each one
 * begins. The current table, its last block and the position carry over between statements, so
 * their order in the file matters. Formulas are parsed here and kept with their text and position,
 * to be evaluated later.
 */
#include <fmt/format.h>

#include <algorithm>

#include "tools/tables/TableSource.h"

namespace tables {
namespace {

constexpr std::string_view assetKinds[] = {"picture", "component", "skeleton", "effect", "sound"};

std::string_view trim(std::string_view text) {
    // With `\r` in the set, files with Windows line ends read the same.
    constexpr std::string_view space = " \t\r";
    const size_t first = text.find_first_not_of(space);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    // The `<=` lets an empty text give one empty part and keeps the one after a last separator:
    // "a,b," gives "a", "b" and "". At the end `start` becomes size + 1, which stops the loop.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        parts.emplace_back(trim(text.substr(start, end - start)));
        start = end + 1;
    }
    return parts;
}

/// What stands before and after the first `separator`.
std::pair<std::string, std::string> cut(std::string_view text, std::string_view separator) {
    const size_t at = text.find(separator);
    if (at == text.npos) throw FormulaError(fmt::format("expected '{}' in '{}'", trim(separator), text));
    return {std::string(trim(text.substr(0, at))), std::string(trim(text.substr(at + separator.size())))};
}

bool hasOpenBracket(std::string_view text) {
    using std::ranges::count;
    return count(text, '(') + count(text, '[') > count(text, ')') + count(text, ']');
}

}  // namespace

/// Reads the statements of one file into the source.
class FileReader {
public:
    explicit FileReader(TableSource& source) : _source(source) {}

    void read(std::string_view text, const std::string& fileName) {
        const std::vector<std::string> lines = split(text, '\n');
        for (size_t i = 0; i < lines.size(); ++i) {
            std::string line = lines.at(i);
            if (line.empty() || line.starts_with('#')) continue;
            // Taken before further lines are joined on, so a statement over several lines is known
            // by its first one. With the lines "x = [1," and "2]" the statement is "x = [1, 2]"; a
            // line of cells is never continued.
            _where = fmt::format("{}:{}", fileName, i + 1);
            while (!line.starts_with('|') && hasOpenBracket(line) && i + 1 < lines.size()) line += " " + lines.at(++i);
            located(_where, [&] { readStatement(line); });
        }
    }

private:
    // Before the first heading only `let`, `require` and a heading itself are possible; the others
    // reach `table()`, which throws there. Whatever matches no earlier form is read as `column =
    // formula`.
    void readStatement(std::string_view line) {
        const std::string word(line.substr(0, line.find(' ')));
        const std::string_view rest = trim(line.substr(word.size()));
        if (line.starts_with('|')) {
            // Only the leading bar is dropped. "| a | b" gives two cells, and a closing bar would
            // add a third, empty one.
            readCells(split(line.substr(1), '|'));
        } else if (line.starts_with('[') && line.ends_with(']')) {
            _table = &_source.table(std::string(line.substr(1, line.size() - 2)));
            // Each heading opens a new block, even for a table seen before, so the columns and
            // loops of one block do not reach another.
            _table->blocks.emplace_back().where = _where;
        } else if (word == "let") {
            readDefinition(rest);
        } else if (word == "for") {
            const auto [variable, values] = cut(rest, " in ");
            block().loops.emplace_back(variable, formula(values));
        } else if (word == "require") {
            (_table ? _table->requirements : _source.requirements).push_back(formula(rest));
        } else if (std::ranges::count(assetKinds, word) > 0 && !rest.starts_with('=')) {
            // A line such as `sound = 3` does not come here: the `=` after the word makes it a
            // column.
            table().assets.emplace_back(word, formula(rest));
        } else if (word == "default") {
            readColumn(rest, table().defaults);
        } else {
            readColumn(line, block().columns);
        }
    }

    void readColumn(std::string_view text, Formulas& into) {
        // Cuts at the first `=`, so `a = b == c` gives the column `a` and the formula `b == c`.
        const auto [column, value] = cut(text, "=");
        checkColumn(column);
        // `emplace` keeps the earlier formula, so a repeated column is reported instead of
        // replaced. Defaults and block columns are separate maps, so a column may stand in both.
        if (!into.emplace(column, formula(value)).second) throw FormulaError(column + " is given twice");
    }

    void readDefinition(std::string_view text) {
        auto [name, body] = cut(text, "=");
        std::vector<std::string> parameters;
        // For `let f(a, b) = a + b` the name is first "f(a, b)". Without its last bracket it is
        // cut into "f" and "a, b", which gives two parameters. A name without brackets has none.
        if (name.ends_with(')')) {
            name.pop_back();
            const auto [function, list] = cut(name, "(");
            name = function;
            parameters = split(list, ',');
        }
        const auto [other, isNew] = _source._definitions.try_emplace(name, parameters, formula(body));
        if (!isNew) throw FormulaError(fmt::format("{} is already defined at {}", name, other->second.body.where));
    }

    void readCells(const std::vector<std::string>& cells) {
        std::vector<std::string>& header = block().header;
        // The first line of cells in a block is its header, and each later one is a row.
        if (header.empty()) {
            for (const std::string& column : cells) {
                checkColumn(column);
                if (std::ranges::count(cells, column) > 1) throw FormulaError(column + " is given twice");
            }
            header = cells;
            return;
        }
        // A row may be shorter than the header. Columns without a cell take their value from the
        // block or the defaults, as in `Row::formulaOf`.
        if (cells.size() > header.size()) {
            throw FormulaError(fmt::format("{} cells under a header of {}", cells.size(), header.size()));
        }
        Block::Listed& row = block().listed.emplace_back();
        row.where = _where;
        for (size_t i = 0; i < cells.size(); ++i) {
            // An empty cell is not stored, so that `Row::formulaOf` goes on to the next place.
            if (!cells.at(i).empty()) row.cells[header.at(i)] = {cell(header.at(i), cells.at(i)), cells.at(i), _where};
        }
    }

    /// A cell of a text column is its text, one of a list of texts has "/" between them, and any other is a formula.
    Expression cell(const std::string& name, const std::string& text) {
        // The pointer type in `value` tells the type of the column. Helper columns have no entry,
        // so their cells are formulas.
        const Vorna::ConfigColumn* column = table().findColumn(name);
        if (column && std::holds_alternative<std::string*>(column->value)) return Expression::parseText(text);
        if (!column || !std::holds_alternative<std::vector<std::string>*>(column->value))
            return Expression::parse(text);
        Expression list{Expression::Kind::ListOf};
        for (const std::string& part : split(text, '/')) list.operands.push_back(Expression::parseText(part));
        return list;
    }

    void checkColumn(const std::string& name) {
        // Names that start with `_` are helpers for other formulas. They need no column in the
        // table, and `Row::toConfig` does not write them.
        if (!name.starts_with('_') && !table().findColumn(name)) {
            throw FormulaError(fmt::format("{} has no column '{}'", table().info.name, name));
        }
    }

    Formula formula(std::string_view text) const { return {Expression::parse(text), std::string(text), _where}; }

    Table& table() {
        if (!_table) throw FormulaError("this needs a [Table] heading before it");
        return *_table;
    }

    // There is always a last block here: `table()` throws without a heading, and a heading adds a
    // block.
    Block& block() { return table().blocks.back(); }

    TableSource& _source;
    Table* _table = nullptr;
    std::string _where;
};

// A new reader for each file, so a file does not go on in the table where the one before it ended.
void TableSource::read(std::string_view text, const std::string& fileName) { FileReader(*this).read(text, fileName); }

}  // namespace tables
