/*
 * Runs the preview program as a process of its own and judges the picture it writes by the colour
 * of chosen pixels, or its output when it has to fail. The picture goes to a scratch folder that
 * belongs to the test.
 */
#include <gmock/gmock.h>

#include "tools/content/Builder.h"
#include "tools/content/Workshop.h"
#include "vorna-platform/render/Image.h"

namespace content {
namespace {

using platform::Image;

class PreviewTest : public testing::Test {
protected:
    ProgramResult preview(std::vector<std::string> arguments) {
        // The program is looked for in "bin", beside the project's output folder, so it has to be
        // built before these tests run.
        const Path program = Path(BuildOptions::ofProject().output).parent_path() / "bin/vorna-preview";
        // The graphics driver keeps its memory until the program ends.
        arguments.insert(arguments.begin(), {"env", "ASAN_OPTIONS=detect_leaks=0", program, "--no-build", "-o", file});
        return runProgram(arguments);
    }

    const ScratchFolder scratch;
    const std::string file = scratch / "shot.png";
};

TEST_F(PreviewTest, DrawsALayoutOnTheChosenScreenAndPage) {
    const ProgramResult result = preview({"--size", "750x1624", "--page", "page=3", "Common/KitSample"});
    ASSERT_TRUE(result.succeeded) << result.output;
    const Image image = Image::decode(readBytes(file));
    EXPECT_EQ(image.height, 1624);
    // Compares red with green instead of a fixed value, so light and dark shades of red both
    // count.
    const auto isRed = [&](int x) { return image.at(x, 700).r > 2 * image.at(x, 700).g; };
    EXPECT_FALSE(isRed(60));
    EXPECT_TRUE(isRed(690));
}

TEST_F(PreviewTest, DrawsAnAnimationAsAStrip) {
    const ProgramResult result = preview({"--frames", "2", "--back", "#0000ff", "skeleton/101:0/death"});
    ASSERT_TRUE(result.succeeded) << result.output;
    const Image image = Image::decode(readBytes(file));
    // The two frames stand side by side. In a strip 400 wide, half 1 covers x 200 to 399. The
    // backdrop is pure blue, so a pixel with some red belongs to the figure.
    const auto coveredAtHeadHeight = [&](int half) {
        int pixels = 0;
        for (int x = 0; x < image.width / 2; ++x)
            pixels += image.at(half * image.width / 2 + x, image.height / 4).r > 0.1f;
        return pixels;
    };
    // The figure stands when the animation starts and lies below this height when it ends.
    EXPECT_GT(coveredAtHeadHeight(0), 60);
    EXPECT_EQ(coveredAtHeadHeight(1), 0);
}

TEST_F(PreviewTest, NamesWhatItCannotFind) {
    const ProgramResult result = preview({"effect/Nothing"});
    EXPECT_FALSE(result.succeeded);
    EXPECT_THAT(result.output, testing::HasSubstr("Nothing"));
}

}  // namespace
}  // namespace content
