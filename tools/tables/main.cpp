/*
 * Loads a folder of tables, prints the tables and formulas asked for, then checks the whole
 * folder. Results go to stdout and mistakes to stderr, and the exit code is 1 when anything is
 * wrong, so a script can rely on it.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "tools/tables/Tables.h"

int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape): a mistake ends the tool with its message
    std::string folder = tables::Tables::projectFolder();
    std::vector<std::string> shown;
    std::vector<std::string> formulas;
    CLI::App app("Checks the game's tables, and shows what their formulas come to.");
    app.add_option("--tables", folder, "The folder of .table files")->capture_default_str();
    app.add_option("--show", shown, "Print these tables with every formula worked out");
    // Takes one value per flag, so several formulas need `--eval` repeated, while `--show` accepts
    // several names in a row.
    app.add_option("--eval", formulas, "Print the value of a formula")->allow_extra_args(false);
    CLI11_PARSE(app, argc, argv);

    try {
        const auto tables = tables::Tables::load(folder);
        for (const std::string& table : shown) fmt::print("{}\n", tables.show(table));
        for (const std::string& formula : formulas) fmt::print("{}\n", tables.evaluate(formula));
        // Runs even when nothing is to be shown. A TableError from the lines above skips it.
        const std::vector<std::string> problems = tables.check();
        for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
        return problems.empty() ? 0 : 1;
    } catch (const tables::TableError& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
