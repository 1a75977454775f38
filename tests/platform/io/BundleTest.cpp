/*
 * Writes bundles, opens them from files or from memory, and checks what their assets give back and
 * which damage is refused. sampleBundle supplies a binary asset and a picture after a head of
 * chosen length; a file is opened with that same length as its offset. Assets are loaded by path,
 * while their names are stored separately. Damage can show at two points: no bundle at all, or a
 * bundle whose load gives nothing.
 */
#include "vorna-platform/io/Bundle.h"

#include <gtest/gtest.h>

#include "tests/support/process/Process.h"
#include "tests/support/scene/SampleScene.h"
#include "vorna-platform/engine/Console.h"
#include "vorna-platform/render/Font.h"
#include "vorna-platform/render/Image.h"
#include "vorna-platform/render/Texture.h"
#include "vorna-platform/render/TextureStore.h"

using namespace platform;

namespace {

Bytes sampleBundle(size_t head) {
    return writeBundle("ui.bundle",
                       {{"assets/source/a.bytes", "A", AssetKind::Binary, toBytes("hello")},
                        {"assets/source/b.png", "Common_atlas0", AssetKind::Texture, Image(3, 2).encodePng()}},
                       head);
}

TEST(Bundles, GiveTheirAssetsFromAFileAtAnOffset) {
    const testing_support::TemporaryFolder folder;
    writeFile(folder / "ui.bundle", sampleBundle(100));
    EXPECT_FALSE(Bundle::openAsync(folder / "missing.bundle", 100)->bundle());
    const Ref<Bundle> bundle = Bundle::openAsync(folder / "ui.bundle", 100)->bundle();
    // The list of open bundles is shared by the whole process, so index 0 counts on no earlier
    // bundle being open.
    EXPECT_EQ(Bundle::allOpen().at(0)->name, "ui.bundle");

    const Ref<Asset> texture = bundle->load("assets/source/b.png");
    EXPECT_EQ(texture->name, "Common_atlas0");
    EXPECT_EQ(assetCast<Texture>(texture)->width(), 3);
    EXPECT_THROW(assetCast<BytesAsset>(texture), AssetError);
    // Loading again, even asynchronously, must give the texture already loaded and not a second
    // copy.
    EXPECT_EQ(bundle->loadAsync("assets/source/b.png")->asset(), texture);
    EXPECT_FALSE(bundle->load("assets/source/c.png"));

    // With true, the loaded assets are disposed of too, though the test still holds a reference to
    // the texture.
    bundle->unload(true);
    EXPECT_TRUE(texture->isDisposed());
    EXPECT_TRUE(Bundle::allOpen().empty());
    EXPECT_EQ(Bundle::fromBytes(sampleBundle(100))->load("assets/source/a.bytes").as<BytesAsset>()->text(), "hello");
}

TEST(Bundles, KeepTheirPicturesOnDiskAndReadThemAgainForEachDecoding) {
    const testing_support::TemporaryFolder folder;
    writeFile(folder / "ui.bundle", sampleBundle(100));
    const Ref<Texture> texture =
        assetCast<Texture>(Bundle::open(folder / "ui.bundle", 100)->load("assets/source/b.png"));
    // The texture keeps no encoded bytes of its own here; reread fetches them from the file.
    EXPECT_TRUE(texture->store().encoded.empty());
    EXPECT_EQ(texture->store().reread(), Image(3, 2).encodePng());

    // A changed file no longer holds the picture.
    writeFile(folder / "ui.bundle", writeBundle("ui.bundle", {{"assets/source/b.png", "B", AssetKind::Texture,
                                                               Image(3, 2, Color::white()).encodePng()}}));
    // The path in the bundle is the same, but the bytes differ, so rereading must throw and not
    // hand back another picture.
    EXPECT_THROW(texture->store().reread(), AssetError);

    const Ref<Asset> inMemory = Bundle::fromBytes(sampleBundle(0))->load("assets/source/b.png");
    // Without a file there is nothing to read again, so the encoded bytes must stay in memory.
    EXPECT_FALSE(assetCast<Texture>(inMemory)->store().encoded.empty());
}

TEST(Bundles, ReadAFontFromTheirFileAndRefuseOneThatIsDamaged) {
    // The damage below is deliberate, so its messages are kept off the console.
    Console::setQuiet(true);
    const testing_support::TemporaryFolder folder;
    const Bytes font = readFile(testing_support::sampleFontFile()).value();
    Bytes file = writeBundle("font.bundle", {{"assets/font.ttf", "FZY3JW", AssetKind::Font, font}}, 10);
    writeFile(folder / "font.bundle", file);
    const Ref<Asset> asset = Bundle::openAsync(folder / "font.bundle", 10)->bundle()->load("assets/font.ttf");
    const Ref<Font> loaded = assetCast<Font>(asset);
    EXPECT_EQ(asset->name, "FZY3JW");
    EXPECT_TRUE(loaded->hasGlyph(U'武'));
    EXPECT_EQ(loaded->advance(U'武', 20), testing_support::sampleFont()->advance(U'武', 20));
    EXPECT_TRUE(loaded->picture(U'武', 20, 0).page);

    // The font is checked in parts, side by side: a flip is found in the first, a middle and the last.
    for (const size_t fromEnd : {font.size(), font.size() / 2, size_t{1}}) {
        Bytes damaged = file;
        damaged[damaged.size() - fromEnd] ^= 0x80;
        writeFile(folder / "damaged.bundle", damaged);
        EXPECT_FALSE(Bundle::openAsync(folder / "damaged.bundle", 10)->bundle()->load("assets/font.ttf")) << fromEnd;
    }
}

TEST(Bundles, NoticeEveryCutAndEveryFlippedByte) {
    Console::setQuiet(true);
    const Bytes whole = sampleBundle(0);
    for (size_t at = 0; at < whole.size(); ++at) {
        // Takes the first `at` bytes, from none up to all but one, so the whole bundle is never
        // tried here.
        EXPECT_FALSE(Bundle::fromBytes({whole.begin(), whole.begin() + static_cast<long>(at)})) << at;
        Bytes flipped = whole;
        flipped[at] ^= 0x80;
        const Ref<Bundle> bundle = Bundle::fromBytes(flipped);
        // A flip may spoil one asset and leave the other readable, so both are loaded. The null
        // check comes first, since a flip may also keep the bundle from opening.
        EXPECT_FALSE(bundle && bundle->load("assets/source/a.bytes") && bundle->load("assets/source/b.png")) << at;
    }
}

TEST(Bundles, RefuseAPayloadThatIsNotOfItsKind) {
    using enum AssetKind;
    // The using-declaration makes names such as Texture and Font mean the kinds here, not the
    // classes. The bundles are well formed, so refusal has to come from load.
    for (const AssetKind kind : {Texture, Sprite, Audio, Font, Effect, AssetKind{99}}) {
        for (const char* payload : {"", "neither this nor that", "\xFF\xD8\xFF\xE0"}) {
            EXPECT_FALSE(Bundle::fromBytes(writeBundle("b", {{"a", "a", kind, toBytes(payload)}}))->load("a"));
        }
    }
}

}  // namespace
