#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tables {

class TableSource;

/// A mistake in the tables. The message starts with "file:line: ".
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Something outside the tables that a row names.
struct NamedAsset {
    /// "picture" or "sound" (named "package/item"), "component" (likewise), "skeleton" or "effect".
    std::string kind;
    std::string name;
    std::string table;
    std::string key;
    /// The row's own name, for whoever draws the asset.
    std::string title;
    /// The row's "file:line".
    std::string where;
};

/// The configuration tables, built from text. docs/tables.md describes the format. Everything throws `TableError`.
///
///     tables::Tables::fromText(R"(
///         [Sign]
///         | id | reward
///         | 1  | 6001
///     )").install();
class Tables {
public:
    /// Where the game's own tables are.
    static std::string projectFolder();
    /// Every `.table` file of a folder.
    static Tables load(const std::string& folder);
    static Tables fromText(std::string_view text, const std::string& fileName = "text");

    /// One line for each row that breaks a `require`.
    std::vector<std::string> check() const;
    std::vector<NamedAsset> assets() const;
    /// The bytes of `config.bin`. A table without rows is written empty.
    std::vector<uint8_t> toFile() const;

    /// Replaces, in the running process, the tables that the text names, and runs the table hooks.
    void install() const;
    /// Like `install`, but adds the rows to the installed ones.
    void merge() const;

    /// A table with every formula worked out, one row a line.
    std::string show(const std::string& table) const;
    /// The value of a formula, as text.
    std::string evaluate(const std::string& formula) const;

private:
    Tables();

    std::shared_ptr<TableSource> _source;
};

}  // namespace tables
