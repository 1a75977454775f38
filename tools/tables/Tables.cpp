/*
 * Reads `.table` text into one TableSource and turns its rows into config objects, reports, asset
 * names, file bytes or printable text. The config objects come from configRows, which install,
 * merge, toFile and check share, so its limits on a table's rows hold on each of those paths. The
 * source is filled by load or fromText before a caller gets the Tables, and later calls query it.
 */
#include "tools/tables/Tables.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "tools/tables/TableSource.h"
#include "vorna-data/DataModule.h"
#include "vorna-framework/engine/core/AssemblyControl.h"

namespace tables {
namespace {

using Vorna::TableInfo;

// Goes through uniqueRows, so two rows with one key throw before a config is built.
TableInfo::Rows configRows(Table& table) {
    TableInfo::Rows rows;
    for (Row& row : table.uniqueRows()) {
        // `rows` holds the rows accepted so far, so the error names the second row of a Record
        // table, not the first.
        if (table.info.kind == TableInfo::Kind::Record && !rows.empty()) {
            throw TableError(fmt::format("{}: {} holds one row", row.where(), table.info.name));
        }
        if (table.info.kind == TableInfo::Kind::Array && row.key().number() < 0) {
            throw TableError(fmt::format("{}: {} has no negative ids", row.where(), table.info.name));
        }
        rows.push_back(row.toConfig());
    }
    return rows;
}

void installTables(TableSource& source, bool merge) {
    for (auto& [name, table] : source.tables) {
        // A table without blocks is skipped, so what the process already holds for it stays.
        // toFile differs: it writes such a table as empty.
        if (!table.blocks.empty()) table.info.install(configRows(table), 0, merge);
    }
    // Has to come before AssemblyControl::init, since the framework must know the module's hooks
    // and upgrades when it is set up.
    Vorna::registerDataModule();
    VornaEngine::AssemblyControl::init();
    Vorna::initConfigEx();
}

/// Nothing when the requirement holds.
std::optional<std::string> breach(const Formula& requirement, Scope& scope) {
    try {
        // Formula::evaluate throws a TableError by itself, but truth() throws a FormulaError for a
        // result that is no number. `located` gives that one its place, so the catch below sees
        // both.
        if (located(requirement.where, [&] { return requirement.evaluate(scope).truth(); })) return std::nullopt;
        return fmt::format("{}: require {}", requirement.where, requirement.source);
    } catch (const TableError& error) {
        return error.what();
    }
}

std::string titleOf(Row& row) {
    // The first column that the row has wins, even when its text is empty.
    for (const char* column : {"_title", "eventName", "nameLove", "name"}) {
        if (const auto title = row.column(column)) return title->toText();
    }
    return "";
}

}  // namespace

// Copies of a Tables share this source. The methods are const, yet rows still work out their
// columns in it.
Tables::Tables() : _source(std::make_shared<TableSource>()) {}

std::string Tables::projectFolder() { return VORNA_TABLES_DIR; }

Tables Tables::load(const std::string& folder) {
    std::error_code error;
    // The set sorts the paths, so files are read in the same order whatever order the folder lists
    // them in.
    std::set<std::filesystem::path> files;
    // With the error code, a folder that cannot be opened gives no entries instead of a filesystem
    // exception, and ends in the TableError below.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".table") files.insert(entry.path());
    }
    if (files.empty()) throw TableError(folder + ": no .table files");

    Tables result;
    for (const auto& path : files) {
        std::ifstream file(path);
        if (!file) throw TableError(path.string() + ": cannot be read");
        result._source->read(std::string(std::istreambuf_iterator<char>(file), {}), path.filename());
    }
    return result;
}

Tables Tables::fromText(std::string_view text, const std::string& fileName) {
    Tables result;
    result._source->read(text, fileName);
    return result;
}

// A bad cell throws out of the first loop, while a broken requirement becomes a line in the
// result. An empty result therefore means that the cells were worked out and the requirements
// hold.
std::vector<std::string> Tables::check() const {
    // A mistake in a cell is reported once, here, and not by every requirement that reads the cell.
    for (auto& [name, table] : _source->tables) configRows(table);

    std::vector<std::string> problems;
    for (const Formula& requirement : _source->requirements) {
        if (auto problem = breach(requirement, *_source)) problems.push_back(*problem);
    }
    for (auto& [name, table] : _source->tables) {
        for (Row& row : table.uniqueRows()) {
            for (const Formula& requirement : table.requirements) {
                if (auto problem = breach(requirement, row)) {
                    // The line holds two places, the row's and the requirement's: "a.table:7: Sign
                    // 1 breaks a.table:3: require reward > 0".
                    problems.push_back(
                        fmt::format("{}: {} {} breaks {}", row.where(), name, row.key().toText(), *problem));
                }
            }
        }
    }
    return problems;
}

std::vector<NamedAsset> Tables::assets() const {
    std::vector<NamedAsset> assets;
    for (auto& [name, table] : _source->tables) {
        // Starts afresh for each table: an asset named by two tables is listed for both, but
        // within a table only the first row to name it gives the key, title and place.
        std::set<std::pair<std::string, std::string>> seen;
        for (const auto& [kind, formula] : table.assets) {
            for (Row& row : table.uniqueRows()) {
                const Value names = formula.evaluate(row);
                // A single value is wrapped in a list of one, so a formula may give one name or
                // several.
                for (const Value& asset : names.isList() ? names.list() : List{names}) {
                    if (seen.emplace(kind, asset.toText()).second) {
                        assets.push_back({kind, asset.toText(), name, row.key().toText(), titleOf(row), row.where()});
                    }
                }
            }
        }
    }
    return assets;
}

std::vector<uint8_t> Tables::toFile() const {
    Vorna::GConfigReadData data;
    for (const TableInfo& info : Vorna::GConfigReadData::tables()) {
        data.setRows(info.id, configRows(_source->table(std::string(info.name))));
    }
    return data.toFile();
}

void Tables::install() const { installTables(*_source, false); }

void Tables::merge() const { installTables(*_source, true); }

std::string Tables::show(const std::string& name) const {
    // Passed as a pointer because the `auto` return type of `located` would drop a reference and
    // ask for a copy of the table.
    Table& table = *located("show", [&] { return &_source->table(name); });
    std::string text;
    for (const auto& column : table.columns()) text += fmt::format("| {} ", column.name);
    for (Row& row : table.uniqueRows()) {
        text += '\n';
        for (const auto& column : table.columns()) {
            text += fmt::format("| {} ", row.lookup(std::string(column.name)).toText());
        }
    }
    return text;
}

std::string Tables::evaluate(const std::string& formula) const {
    return located("formula", [&] { return Expression::parse(formula).evaluate(*_source).toText(); });
}

}  // namespace tables
