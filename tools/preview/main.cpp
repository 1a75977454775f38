/*
 * Builds the content unless told not to, shoots the targets in the order given and writes one PNG.
 * Its path goes to standard output and complaints go to standard error, so a caller can read the
 * path alone. The exit code is 0 only when the build had no mistakes and no fault was counted.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "tools/content/Builder.h"
#include "tools/content/Workshop.h"
#include "tools/preview/Studio.h"
#include "vorna-platform/base/Fault.h"

namespace {

/// "Common/KitSample" is written to "sheets/Common-KitSample.png" beside the built content.
std::string fileFor(std::string target, const content::Path& built) {
    // The ':' of an animation is replaced as well, so "skeleton/NAME:ANIMATION" becomes
    // "skeleton-NAME-ANIMATION.png" in one folder.
    std::ranges::replace_if(
        target, [](char letter) { return letter == '/' || letter == ':'; }, '-');
    return built.parent_path() / "sheets" / (target + ".png");
}

}  // namespace

int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape): a mistake ends the tool with its message
    const content::BuildOptions project = content::BuildOptions::ofProject();
    content::StudioOptions options{project.output};
    std::vector<std::string> targets;
    std::vector<float> size{options.screen.x, options.screen.y};
    std::string out, background;
    bool skipBuild = false;

    CLI::App app("Builds the content and draws some of it to a PNG.");
    app.add_option("targets", targets, "PKG/NAME, PKG, effect/NAME or skeleton/NAME[:ANIMATION]")->required();
    app.add_option("-o,--out", out, "The PNG to write");
    app.add_option("--size", size, "The screen, as WxH")->delimiter('x')->expected(2)->allow_extra_args(false);
    // One value for each flag, so that a target written after it is not taken for another page.
    app.add_option("--page", options.pages, "A controller's page, as c1=2")->allow_extra_args(false);
    app.add_option("--time", options.seconds, "Seconds that a layout runs first")->capture_default_str();
    app.add_option("--frames", options.frames, "Frames in a strip")->check(CLI::Range(1, 60))->capture_default_str();
    app.add_option("--back", background, "The background colour");
    app.add_flag("--no-build", skipBuild, "Take the content as it was last built");
    CLI11_PARSE(app, argc, argv);
    options.screen = {size.at(0), size.at(1)};
    // Text that does not parse as a colour leaves the default background.
    options.background = platform::Color::parse(background).value_or(options.background);
    // With several targets, the first one names the sheet.
    if (out.empty()) out = fileFor(targets.front(), project.output);

    try {
        const content::BuildReport report = skipBuild ? content::BuildReport() : content::build(project);
        // Mistakes do not stop the pictures, but they make the exit code 1.
        for (const std::string& mistake : report.mistakes) fmt::print(stderr, "{}\n", mistake);
        content::Studio studio(options);
        for (const std::string& target : targets) studio.shoot(target);
        // Written after the last target, so a target that raises leaves an earlier PNG as it was.
        content::writeBytes(out, studio.sheet().encodePng());
        fmt::print("{}\n", out);
        return report.mistakes.empty() && platform::faultCount() == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vorna-preview: {}\n", error.what());
        return 1;
    }
}
