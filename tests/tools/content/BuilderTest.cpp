/*
 * Builds a small content folder in a scratch place and checks what comes out: trimmed pictures,
 * manifests, rebuilds, reported mistakes, the length of music and the rig's animations. A test
 * adds sources with write(), builds them with run() and then reads the shipped files back. The
 * reading helpers look in the plain "out" folder, so an unnamed run() has to come before them.
 * Further runs under the same name share output and cache, which is what the rebuild test relies
 * on.
 */
#include <gmock/gmock.h>

#include "tools/content/Builder.h"
#include "tools/content/Shipment.h"
#include "vorna-framework/engine/load/BundleManifest.h"
#include "vorna-framework/engine/load/VersionSaveData.h"
#include "vorna-platform/audio/AudioClip.h"
#include "vorna-platform/io/Bundle.h"
#include "vorna-platform/render/Image.h"
#include "vorna-platform/skeleton/SkeletonAnimation.h"
#include "vorna-platform/ui/Descriptor.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using namespace platform;
using testing::Contains;
using testing::IsEmpty;
using testing::StartsWith;

/// A small content folder with the real art library and rig.
class BuilderTest : public testing::Test {
protected:
    // The base content is two pictures that take their colour or shape from one script, which in
    // turn imports its paint from a second file. The tests depend on these names, sizes and
    // colours.
    void SetUp() override {
        for (const char* shared : {"art/lib", "art/export", "skeletons/rig"}) {
            // A copy doesn't create the folders above its target, so they have to exist first.
            // Without the recursive option it takes the files that lie directly in a shared
            // folder, not those in folders below it.
            fs::create_directories((sources / shared).parent_path());
            fs::copy(Path(BuildOptions::ofProject().sources) / shared, sources / shared);
        }
        write("ui/styles.xml", "<styles/>");
        write("ui/Common/package.xml", R"(<package id="abcdefgh"/>)");
        write("art/Common/_paint.py", "PAINT = '#ff0000'");
        write("art/Common/a.py", R"(from lib import *
from _paint import PAINT
picture("spot", (100, 60), rect(40, 20, 20, 10, PAINT, flat=True))
picture("frame", 30, rect(10, 10, 10, 10, "#0000ff80", flat=True), slice=8)
)");
    }

    void write(const std::string& file, std::string_view text) { writeBytes(sources / file, toBytes(text)); }
    // The name is added to both the output and the cache folder, so a named run starts from
    // nothing and can't borrow results from the unnamed one.
    BuildReport run(const std::string& name = "", unsigned threads = 2) {
        return build({sources, scratch / ("out" + name), scratch / ("cache" + name), threads});
    }

    template <class T>
    Ref<T> load(const std::string& name) {
        return assetCast<T>(Shipment::load(output, name));
    }

    // The name has to be among the descriptor's pictures, since the search result is dereferenced
    // at once.
    ui::Frame frame(std::string_view name) {
        const auto descriptor = ui::Descriptor::fromBytes(load<BytesAsset>("automatic_widget/Common_wdg.bytes")->bytes);
        return *std::ranges::find(descriptor->pictures, name, &ui::Frame::name);
    }

    // The uv rectangle is in fractions of the atlas page, so its centre times the page size gives
    // the pixel. With x 0.25, width 0.125 and a page 256 wide, that is 0.3125 * 256 = 80.
    Color middleOf(const ui::Frame& picture) {
        const auto bundle =
            Bundle::open(output / "bundles/automatic_widget_texture-common-common_atlas0.png.bundle", 100);
        const Image page =
            Image::decode(*bundle->payload("assets/source/automatic_widget_texture/common/common_atlas0.png"));
        return page.at(int((picture.uv.x + picture.uv.width / 2) * float(page.width)),
                       int((picture.uv.y + picture.uv.height / 2) * float(page.height)));
    }

    // Paths are kept relative to the folder, so they serve as keys under another root too. Folders
    // themselves are left out, and their dates with them.
    std::map<Path, fs::file_time_type> dates(const Path& folder) {
        std::map<Path, fs::file_time_type> found;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) found[entry.path().lexically_relative(folder)] = entry.last_write_time();
        }
        return found;
    }

    // Has to stay above the two paths: members are initialised in the order they are declared, and
    // both are built from it.
    const ScratchFolder scratch;
    const Path sources = scratch / "content";
    const Path output = scratch / "out";
};

TEST_F(BuilderTest, PicturesAreTrimmedAndKeepTheirPlaceAndColour) {
    ASSERT_THAT(run().mistakes, IsEmpty());
    const ui::Frame spot = frame("spot");
    EXPECT_EQ(spot.width, 100);
    // The rectangle starts at 40 and is 10 high. The kept part may start up to one pixel earlier
    // and be up to two pixels higher, which leaves room for a soft edge, while the picture still
    // reports its full width of 100.
    EXPECT_NEAR(spot.kept.x, 39.5, 0.5);
    EXPECT_NEAR(spot.kept.height, 11, 1);
    EXPECT_EQ(middleOf(spot), Color::rgb(0xFF0000));

    const ui::Frame sliced = frame("frame");
    // A sliced picture isn't trimmed: its rectangle starts at 10 and is 10 wide, yet all 30 are
    // kept, as the slices are measured from the picture's own borders.
    EXPECT_EQ(sliced.kept.width, 30);
    EXPECT_EQ(sliced.slice, (ui::Insets{8, 8, 8, 8}));
    // Blue stays at full strength although the paint is half transparent, so colour is not
    // multiplied by alpha. The alpha 0x80 is 128 / 255, about 0.502.
    EXPECT_EQ(middleOf(sliced).b, 1);
    EXPECT_NEAR(middleOf(sliced).a, 0.5, 0.01);
}

TEST_F(BuilderTest, TheManifestsLeadToEveryAssetAndTheBytesNeverVary) {
    write("effects/Puff.xml", R"(<effect><emitter picture="leaf" burst="3"/></effect>)");
    write("effects/leaf.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><circle r="8"/></svg>)");
    write("sounds/Common/tap.abc", "X:1\nL:1/8\nK:C\nc\n");
    write("skeletons/a.py", "from rig import *\nfighter(7, Costume())");
    ASSERT_THAT(run().mistakes, IsEmpty());

    const auto manifest = VornaEngine::BundleManifest::fromFileBytes(readBytes(output / "bundleInfo.bin")).value();
    const auto version = VornaEngine::VersionSaveData::fromFileBytes(readBytes(output / "versionInfo.bin"));
    const auto resource = [&](int id) {
        return *std::ranges::find(manifest.resources, id, &VornaEngine::ResourceInfoData::id);
    };
    std::map<std::string, std::string> names;
    // Follows the chain a loader needs: the bundle's id leads to its file name, the version list
    // gives that file's size, and an asset's id leads to the name under which the bundle holds it.
    for (const auto& bundle : manifest.bundles) {
        const std::string file = resource(bundle.id).name;
        EXPECT_EQ(version->resourceDic.get(file)->size, fs::file_size(output / file));
        for (const int id : bundle.assets) {
            names[resource(id).name] = Bundle::open(output / file, 100)->load(resource(id).getUName())->name;
        }
    }
    // Comparing whole maps makes an unexpected asset fail as well as an absent one.
    EXPECT_EQ(names, (decltype(names){{"automatic_widget/Common_wdg.bytes", "Common_wdg"},
                                      {"automatic_widget_sound/Common_tap.mp3", "Common_tap"},
                                      {"automatic_widget_texture/Common/Common_atlas0.png", "Common_atlas0"},
                                      {"effect/Prefab/Puff.prefab", "Puff"},
                                      {"fonts/FZY3JW.ttf", "FZY3JW"},
                                      {"skeleton/7/7_SkeletonData.asset", "7_SkeletonData"}}));

    // One thread and a fresh cache against two threads before: neither the order of work nor
    // cached results may show in the bytes.
    run("2", 1);
    for (const auto& [file, date] : dates(output)) {
        // Compared inside EXPECT_TRUE so that a difference prints the file's name and not two
        // binary files.
        EXPECT_TRUE(readText(output / file) == readText(Path(scratch / "out2") / file)) << file;
    }
}

TEST_F(BuilderTest, OnlyWhatChangedIsRebuilt) {
    write("skeletons/a.py", "from lib import *\nfurniture(1001, table())");
    run();
    const auto built = dates(output);
    const auto cached = dates(scratch / "cache");
    run();
    EXPECT_EQ(dates(output), built);
    EXPECT_EQ(dates(scratch / "cache"), cached);

    // The script that draws the picture is unchanged; what differs is a file it imports, so the
    // build has to follow imports to notice. The furniture doesn't use this paint and must keep
    // its old date.
    write("art/Common/_paint.py", "PAINT = '#00ff00'");
    run();
    EXPECT_EQ(middleOf(frame("spot")), Color::rgb(0x00FF00));
    const Path furniture = "bundles/skeleton-1001-1001_skeletondata.asset.bundle";
    EXPECT_EQ(dates(output).at(furniture), built.at(furniture));

    fs::remove(sources / "skeletons/a.py");
    run();
    EXPECT_FALSE(fs::exists(output / furniture));
}

TEST_F(BuilderTest, MistakesNameFileAndLineAndSpareTheRest) {
    const std::tuple<std::string, std::string, int> cases[] = {
        {"art/Common/syntax.py", "from lib import *\n\nicon('a' coin())", 3},
        {"art/Common/path.py", "from lib import *\nicon('b', path('M0 0L5', RED))", 2},
        {"art/Common/twice.py", "from lib import *\n\n\nicon('spot', coin())", 4},
        {"art/Common/broken.svg", "<svg>\n<g></svg>", 2},
        {"skeletons/bone.py", "from lib import *\nskeleton(1, animation('a', 1, tail=sway()))", 2},
        {"sounds/Common/noise.abc", "X:1\nK:C\nCDE\nC?D\n", 4},
        {"effects/Lost.xml", "<effect>\n<emitter picture='nothing' burst='1'/></effect>", 2},
        {"ui/Common/picture.xml", "<component name='A' size='9'>\n<image src='nothing'/></component>", 2},
        {"ui/Common/glyph.xml", "<component name='B' size='9'>\n\n<text text='好\U00013000'/></component>", 3},
    };
    for (const auto& [file, text, line] : cases) write(file, text);
    const std::vector<std::string> mistakes = run().mistakes;
    for (const auto& [file, text, line] : cases) {
        EXPECT_THAT(mistakes, Contains(StartsWith(fmt::format("content/{}:{}: ", file, line))));
    }
    // With nine cases there must be exactly nine mistakes, so one error may not set off a second
    // report. The sound picture is still built beside them.
    EXPECT_EQ(mistakes.size(), std::size(cases));
    EXPECT_EQ(middleOf(frame("spot")), Color::rgb(0xFF0000));
}

TEST_F(BuilderTest, MusicEndsOnItsLastBeat) {
    write("sounds/Common/theme.abc", "X:1\n% loop\nM:4/4\nL:1/4\nQ:1/4=80\nK:C\nCDEG|A2z2|\n");
    ASSERT_THAT(run().mistakes, IsEmpty());
    // At 80 beats a minute a beat lasts 0.75 seconds. Two bars of four beats make 8 * 0.75 = 6
    // seconds, and the last two beats are a rest, so silence at the end counts towards the length.
    EXPECT_NEAR(load<AudioClip>("automatic_widget_sound/Common_theme.mp3")->length(), 6, 0.08);
}

TEST_F(BuilderTest, TheRigGivesFightersWhatTheBattleAsksFor) {
    write("skeletons/a.py",
          "from rig import *\nhero(1, Costume())\ncreature(2, circle(0, -50, 50, RED))\n"
          "for name in ATTACKS: fighter(name, Costume(), name)");
    ASSERT_THAT(run().mistakes, IsEmpty());
    for (const std::string name : {"1", "2", "whirl", "spear", "smash"}) {
        const auto player =
            make<skeleton::SkeletonAnimation>(load<skeleton::SkeletonData>(ResourceName::skeleton(name)));
        for (const std::string move : {"idle", "walk", "attack", "hit", "Blocking", "death"}) {
            EXPECT_TRUE(player->skeletonData->findAnimation("0/" + move)) << name << " " << move;
        }
        for (const auto& animation : player->skeletonData->animations) {
            SCOPED_TRACE(name + " " + animation->name);
            // Holds in both directions: an attack without an event fails, and so does another move
            // that has one.
            EXPECT_EQ(!animation->events.empty(), animation->name.ends_with("/attack"));
            for (const skeleton::Event& event : animation->events) {
                EXPECT_GT(event.time, 0.1f);
                EXPECT_LT(event.time, animation->duration);
                // Starts the animation afresh for the event, so that update() moves from zero to
                // the event's time. Without this the times of several events would add up and the
                // pose would be a later one.
                player->state()->setAnimation(0, animation, false);
                player->state()->update(event.time);
                EXPECT_GT(player->skeleton()->findBone("Hit")->worldX, 1);
            }
        }
    }
}

}  // namespace
}  // namespace content
