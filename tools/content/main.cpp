/*
 * Turns the command line into build options, runs the build once and reports what came of it.
 * Listings and counts go to standard output, missing assets and mistakes to standard error, and
 * the exit code tells a calling script whether anything is left to mend.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "tools/content/Builder.h"

int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape): a mistake ends the tool with its message
    content::BuildOptions options = content::BuildOptions::ofProject();
    bool draft = false;
    bool list = false;
    CLI::App app("Builds the game's content from its sources.");
    app.add_option("--sources", options.sources, "The content folder")->capture_default_str();
    app.add_option("--out", options.output, "The folder that the game loads")->capture_default_str();
    app.add_option("--cache", options.cache, "Where finished steps are kept")->capture_default_str();
    app.add_option("-j,--jobs", options.threads, "How many steps run at once");
    app.add_flag("--draft", draft, "Only count the assets that the tables name and nothing makes");
    app.add_flag("--list", list, "Print every asset that the tables name, and whether it is made");
    CLI11_PARSE(app, argc, argv);

    try {
        content::BuildReport report = content::build(options);
        if (list) fmt::print("{}\n", fmt::join(report.named, "\n"));
        // Either flag reduces missing assets to a count, and clearing the list keeps them out of
        // the exit code. With 3 missing and no mistakes, a plain run prints 3 lines and returns 1,
        // while --draft prints one line and returns 0.
        if ((draft || list) && !report.missing.empty()) {
            fmt::print("{} assets that the tables name are missing; vorna-content lists them\n", report.missing.size());
            report.missing.clear();
        }
        for (const std::string& line : report.missing) fmt::print(stderr, "{}\n", line);
        for (const std::string& line : report.mistakes) fmt::print(stderr, "{}\n", line);
        return report.mistakes.empty() && report.missing.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vorna-content: {}\n", error.what());
        return 1;
    }
}
