/*
 * Drives the UI's picture and skeleton loaders from a load request to the state of their graphic
 * and its box. The fixture writes a small package, boots the engine and waits for the version
 * record and then the bundle list. Each test places a loader on an inactive object, sets it up,
 * activates it and steps frames until the over callback has counted up. That count is the signal
 * that a load has ended, whether or not it brought anything to show.
 */
#include "tests/engine/load/Package.h"
#include "tests/support/framework/FrameworkTest.h"
#include "vorna-framework/engine/load/LoadControl.h"
#include "vorna-framework/engine/load/ResourceInfoControl.h"
#include "vorna-framework/engine/ui/Loaders.h"
#include "vorna-platform/render/Texture.h"

using namespace VornaEngine;
using namespace testing_support;

namespace {

using platform::SceneObject;

// Asset ids, each one above its bundle's id: addBundle(10, "picture") lists bundle 10 and asset
// 11.
constexpr int Picture = 11, Words = 21, Flat = 31;

/// The built-in UI's loaders over a package with two pictures, of 200 by 100 unless a test sizes them, and one text.
class Loaders : public FrameworkTest {
protected:
    void SetUp() override {
        // addBundle first writes a text bundle, and writeBundle then replaces the file with one of
        // the Texture kind under the same ids. finish comes last because it writes the records of
        // what was added.
        Package package(folder / "package", 1);
        package.addBundle(Picture - 1, "picture");
        package.writeBundle("picture", "", platform::AssetKind::Texture);
        package.addBundle(Words - 1, "words");
        package.addBundle(Flat - 1, "flat");
        package.writeBundle("flat", "", platform::AssetKind::Texture);
        package.finish();
        // Reads decoded each time a texture is decoded, so a test can set the size right up to the
        // load.
        platform::Assets::setDecoder(platform::AssetKind::Texture,
                                     [this] { return make<platform::Texture>(int(decoded.x), int(decoded.y)); });
        VornaSetting::localLoadWithOutBundle = false;
        boot();
        bool ready = false;
        ResourceInfoControl::loadVersion([&] { ResourceInfoControl::loadBundleInfo([&] { ready = true; }); }, nullptr);
        ASSERT_TRUE(runUntil([&] { return ready; }));
    }

    template <class Loader, class Graphic>
    static Ref<Loader> place(std::string source = {}) {
        const Ref<SceneObject> object = SceneObject::create("loaded");
        // Inactive before the components go on, so the loader does not start until the test has
        // set its fields and activates the object.
        object->setActive(false);
        object->addComponent<Graphic>();
        Ref<Loader> loader = object->addComponent<Loader>();
        loader->_source = std::move(source);
        return loader;
    }

    /// The size of the next picture decoded.
    platform::Vec2 decoded{200, 100};
};

TEST_F(Loaders, ASpriteIsFittedIntoItsBoxAndAnEmptySourceShowsNothing) {
    const Ref<ImageLoader> loader = place<ImageLoader, platform::gui::Image>();
    int overs = 0;
    loader->setOverFunc([&] { ++overs; });
    // Set too early: the sprite is neither shown now nor picked up later, as the check after five
    // active frames shows.
    loader->setSprite(make<platform::Sprite>(platform::Texture::blank()));
    EXPECT_FALSE(loader->sprite()) << "nothing is set before the loader starts";
    loader->sceneObject()->setActive(true);
    frames(5);
    EXPECT_FALSE(loader->sprite());
    EXPECT_EQ(overs, 0) << "an empty source is no load";

    loader->_isAutoNativeSpriteSize = true;
    loader->_spriteWidth = loader->_spriteHeigh = 100;
    const auto widget = make<UIImageLoader>();
    widget->init(loader->sceneObject());
    widget->load(Picture);
    EXPECT_FALSE(loader->image()->enabled()) << "hidden while it loads";
    ASSERT_TRUE(runUntil([&] { return overs == 1; }));
    EXPECT_TRUE(loader->image()->enabled());
    EXPECT_EQ(widget->sprite()->rect.size(), (platform::Vec2{200, 100}));
    // The picture keeps its proportions inside the 100 by 100 box: the scale is the smaller of
    // 100/200 and 100/100, so 0.5, which gives 100 by 50.
    EXPECT_EQ(platform::gui::RectTransform::of(loader->sceneObject())->sizeDelta(), (platform::Vec2{100, 50}));
    widget->setEmpty();
    EXPECT_FALSE(loader->image()->enabled());

    // What is no picture leaves the image empty and the box as it was.
    widget->load(Words);
    // A load of the wrong kind still reports its end, so code waiting for the callback is not left
    // hanging.
    ASSERT_TRUE(runUntil([&] { return overs == 2; }));
    EXPECT_FALSE(widget->sprite());
    EXPECT_EQ(platform::gui::RectTransform::of(loader->sceneObject())->sizeDelta(), (platform::Vec2{100, 50}));
}

TEST_F(Loaders, ASpriteWithNoWidthStandsAsHighAsItsBox) {
    const Ref<ImageLoader> loader = place<ImageLoader, platform::gui::Image>();
    int overs = 0;
    loader->setOverFunc([&] { ++overs; });
    loader->_isAutoNativeSpriteSize = true;
    loader->_spriteWidth = loader->_spriteHeigh = 100;
    platform::gui::RectTransform::of(loader->sceneObject())->setSizeDelta({50, 50});
    loader->sceneObject()->setActive(true);
    // A picture with no area has no proportions and leaves the box as the last one made it.
    for (const auto& [id, size] : {std::pair{Picture, platform::Vec2{0, 100}}, std::pair{Flat, platform::Vec2{0, 0}}}) {
        // Must precede load, since the decoder reads it. A height of 100 fits the box at scale 1,
        // so a width of 0 gives 0 by 100.
        decoded = size;
        const int before = overs;
        loader->load(id);
        ASSERT_TRUE(runUntil([&] { return overs == before + 1; })) << id;
        EXPECT_EQ(platform::gui::RectTransform::of(loader->sceneObject())->sizeDelta(), (platform::Vec2{0, 100})) << id;
    }
}

TEST_F(Loaders, ARawImageTakesOnlyTexturesAndAlwaysReports) {
    const Ref<RawImageLoader> loader = place<RawImageLoader, platform::gui::RawImage>();
    int overs = 0;
    loader->setOverFunc([&] { ++overs; });
    loader->_autoNativeSize = true;
    loader->sceneObject()->setActive(true);
    // Five frames and one report: the empty source is reported once, not on each frame.
    frames(5);
    EXPECT_EQ(overs, 1) << "an empty source still reports";

    const auto widget = make<UIRawImageLoader>();
    widget->init(loader->sceneObject());
    widget->load(Words);
    ASSERT_TRUE(runUntil([&] { return overs == 2; }));
    EXPECT_EQ(logged("不支持的图片格式:"), 1);
    EXPECT_EQ(logged("不支持的图片格式:words\n\n"), 1) << "an error of its own, naming what came";
    widget->load(Picture);
    ASSERT_TRUE(runUntil([&] { return overs == 3; }));
    EXPECT_EQ(widget->sprite()->width(), 200);
    // There is no box to fit here, unlike with the sprite loader, so the texture's own 200 by 100
    // is taken.
    EXPECT_EQ(platform::gui::RectTransform::of(loader->sceneObject())->sizeDelta(), (platform::Vec2{200, 100}));
}

TEST_F(Loaders, ASkeletonGraphicStaysHiddenUntilASkeletonComes) {
    const Ref<SkeletonGraphicLoader> loader = place<SkeletonGraphicLoader, platform::skeleton::SkeletonGraphic>();
    loader->sceneObject()->setActive(true);
    const auto widget = make<UISkeletonGraphicLoader>();
    widget->init(loader->sceneObject());
    // Hidden before any load is asked for, and the load below must not bring it back.
    EXPECT_FALSE(widget->skeletonGraphic()->enabled());
    int overs = 0;
    widget->setOverFunc([&] { ++overs; });
    widget->load(Words);
    ASSERT_TRUE(runUntil([&] { return overs == 1; }));
    EXPECT_FALSE(widget->skeletonGraphic()->enabled()) << "the text is no skeleton";
}

}  // namespace
