/*
 * Covers the small widgets: health bar, guide mask, logo, layer masks, frame animation and
 * skeleton wrapper. Most tests follow one pattern: build an object with its platform component,
 * attach the framework component, give the wrapper that object through init, then read the
 * component's state back. Time moves only when a test moves it, through TimeDriver ticks for frame
 * animations and Scene::animate for skeletons, so counts of frames are exact. Callbacks write into
 * local variables, which is why the animated widgets are disposed before a test ends.
 */
#include <gmock/gmock.h>

#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-framework/engine/ui/FrameWidgets.h"
#include "vorna-framework/engine/ui/SmallWidgets.h"
#include "vorna-platform/engine/Screen.h"

namespace VornaEngine {
namespace {

using platform::SceneObject;
using platform::Texture;
using platform::Vec2;
using platform::gui::EventSystem;
using platform::gui::RectTransform;
using testing::ElementsAre;

// Tests share the screen size, the event system and the scene, so the last two are emptied after
// each test.
struct SmallWidgets : testing::Test {
    void SetUp() override { platform::Screen::setSize(750, 1334); }
    void TearDown() override {
        EventSystem::reset();
        platform::Scene::clear();
    }

    /// Bottom-left at `at` on the screen.
    static Ref<SceneObject> box(const std::string& name, Vec2 at, Vec2 size, const Ref<SceneObject>& parent = nullptr) {
        Ref<SceneObject> object = SceneObject::create(name, parent);
        const Ref<RectTransform> place = RectTransform::of(object);
        place->setAnchors({0, 0}, {0, 0});
        place->setPivot({0, 0});
        place->setSizeDelta(size);
        place->setAnchoredPosition(at);
        return object;
    }

    // Each call makes a new texture, so comparing references tells which picture is shown.
    static Ref<Texture> picture() { return make<Texture>(2, 2); }

    // Keeps the three parts of one animation together: the image that shows it, the component that
    // holds the pictures, and the wrapper that plays them.
    struct Frames {
        Ref<platform::gui::Image> image;
        Ref<ImageFrameContainer> container;
        Ref<UIImageFrameContainer> widget;
    };

    /// A frame animation of so many pictures on an object of its own.
    static Frames frames(int pictures) {
        const Ref<SceneObject> object = box("frames", {0, 0}, {10, 10});
        // Braces evaluate their items from left to right, so the image is on the object before the
        // container is added.
        Frames made{object->addComponent<platform::gui::Image>(), object->addComponent<ImageFrameContainer>(),
                    make<UIImageFrameContainer>()};
        for (int i = 0; i < pictures; ++i) made.container->sprites.push_back(picture());
        made.widget->init(object);
        return made;
    }

    /// Notes each picture as it is entered ("+1") and ended ("-1"), and the animation's end ("over").
    static void listen(UIImageFrameContainer& widget, std::vector<std::string>& heard) {
        // The callbacks keep a reference to `heard`, so the vector has to outlive their use by the
        // widget.
        widget.setFrameEnterCallBack(
            [&heard](UIImageFrameContainer&, int frame) { heard.push_back(fmt::format("+{}", frame)); });
        widget.setFrameEndCallBack(
            [&heard](UIImageFrameContainer&, int frame) { heard.push_back(fmt::format("-{}", frame)); });
        widget.setCompleteCallBack([&heard](UIImageFrameContainer&) { heard.push_back("over"); });
    }
};

TEST_F(SmallWidgets, TheHealthBarTurnsYellowThenRed) {
    const Ref<SceneObject> object = box("bar", {0, 0}, {200, 20});
    const Ref<platform::gui::Image> image = object->addComponent<platform::gui::Image>();
    const Ref<BloodBar> bar = object->addComponent<BloodBar>();
    const auto widget = make<UIBloodBar>();
    widget->init(object);
    // None of the three pictures is set yet, so the call changes nothing.
    widget->setProgress(0.3F);
    EXPECT_FLOAT_EQ(widget->progress(), 1) << "without its pictures it stays";

    bar->green = picture(), bar->yellow = picture(), bar->red = picture();
    // Values are clamped before they are stored: 1.5 becomes 1, and -0.2 becomes 0, the one case
    // here that shows red.
    const std::tuple<float, Ref<Texture>, float> cases[] = {
        {1.5F, bar->green, 1}, {-0.2F, bar->red, 0}, {0.6F, bar->green, 0.6F}, {0.2F, bar->yellow, 0.2F}};
    for (const auto& [set, shown, stored] : cases) {
        widget->setProgress(set);
        EXPECT_EQ(image->texture, shown) << set;
        EXPECT_FLOAT_EQ(image->fillAmount, stored);
        EXPECT_FLOAT_EQ(widget->progress(), stored);
    }
    // One missing picture is enough to refuse a change, so the 0.2 of the last case stays.
    bar->yellow = nullptr;
    widget->setProgress(0.9F);
    EXPECT_FLOAT_EQ(widget->progress(), 0.2F);
}

TEST_F(SmallWidgets, TouchesPassThroughTheGuidesHoleOnly) {
    const Ref<SceneObject> below = box("below", {0, 0}, {750, 1334});
    below->addComponent<EmptyRaycast>();
    // Created after `below` and of the same size, the mask lies on top and catches touches first.
    const Ref<SceneObject> mask = box("mask", {0, 0}, {750, 1334});
    const Ref<GuideMask> guide = mask->addComponent<GuideMask>();
    const Ref<SceneObject> hole = box("hole", {100, 200}, {50, 40}, mask);
    const auto widget = make<UIGuideMask>();
    widget->init(mask);
    guide->hollow = RectTransform::of(hole);

    // The hole covers x from 100 to 150 and y from 200 to 240, so this point is inside it and the
    // next one is outside.
    EXPECT_EQ(EventSystem::raycast({120, 220}), below);
    EXPECT_EQ(EventSystem::raycast({300, 220}), mask);
    // With this component the mask takes no touches at all, even beside the hole.
    mask->addComponent<UITouchIgnoreCom>();
    EXPECT_EQ(EventSystem::raycast({300, 220}), below);

    guide->DoUpdate();
    EXPECT_EQ(guide->bands().size(), 4U);
    // The anchored point is at 100 and the hole is 50 wide, so the left band is 100 - 25 = 75
    // wide.
    EXPECT_EQ(guide->bands()[0], (platform::Rect{0, 0, 75, 1334})) << "the hole's centre is its anchored point";
    // Four bands of two triangles make 4 * 6 = 24 vertices.
    EXPECT_EQ(guide->mesh().size(), 24U);
    guide->DoUpdate();
    guide->bands();
    // An unchanged hole must not cost a second rebuild, while the new size below must cause
    // exactly one.
    EXPECT_EQ(guide->rebuilds(), 1);
    RectTransform::of(hole)->setSizeDelta({60, 40});
    guide->DoUpdate();
    guide->bands();
    EXPECT_EQ(guide->rebuilds(), 2);
}

TEST_F(SmallWidgets, ALogoFollowsTheDevicesLanguage) {
    setenv("LANG", "zh_CN.UTF-8", 1);
    const auto own = picture(), chinese = picture();
    // The same list entry is labelled first with the device's language and then with another.
    // Without a match the image keeps the texture it had.
    for (const auto& [language, shown] : {std::pair{"Chinese", chinese}, std::pair{"Korean", own}}) {
        const Ref<SceneObject> object = box("logo", {0, 0}, {10, 10});
        const Ref<LogoBehaviour> logo = object->addComponent<LogoBehaviour>();
        logo->image = object->addComponent<platform::gui::RawImage>();
        logo->image->texture = own;
        logo->logos = {{picture(), "English"}, {chinese, language}};
        // The texture is chosen during the scene's update, so the image and the list have to be
        // filled in before it.
        platform::Scene::update();
        EXPECT_EQ(logo->image->texture, shown) << language;
    }

    const Ref<SceneObject> canvas = box("canvas", {0, 0}, {10, 10});
    canvas->addComponent<platform::gui::CanvasScaler>();
    // The search climbs from "deep" through "mid" to the object with the CanvasScaler, and gives
    // null when no ancestor has one.
    EXPECT_EQ(ViewUtils::GetRootCanvasTransform(box("deep", {0, 0}, {1, 1}, box("mid", {0, 0}, {5, 5}, canvas))),
              canvas);
    EXPECT_FALSE(ViewUtils::GetRootCanvasTransform(box("alone", {0, 0}, {1, 1})));
}

TEST_F(SmallWidgets, AMissingLayerIsTheLastBit) {
    EXPECT_EQ(LayerType::get().UI, 1);
    EXPECT_TRUE(LayerType::containLayer(LayerType::get().TerrainMask, LayerType::get().Navmesh));
    // A name without a layer still yields a mask, with bit 31 alone.
    EXPECT_EQ(LayerType::layerToMask(platform::Scene::layerByName("Sky")), 1 << 31);
}

TEST_F(SmallWidgets, AFrameAnimationStopsOnItsLastPicture) {
    const auto [image, container, widget] = frames(3);
    std::vector<std::string> heard;
    listen(*widget, heard);

    // Ten pictures a second make 100 ms each, or four ticks. Forty ticks run far past the end,
    // which shows that nothing is heard after it.
    widget->play(10, true);
    for (int tick = 0; tick < 40; ++tick) TimeDriver::instance.tick(25);
    // The frame number ends at 3, one past the last index, while the image keeps showing picture
    // 2.
    EXPECT_THAT(heard, ElementsAre("+0", "-0", "+1", "-1", "+2", "-2", "over", "+3"));
    EXPECT_TRUE(widget->isStop());
    EXPECT_EQ(image->texture, container->sprites[2]);

    heard.clear();
    // Index 9 is cut to the last picture, 2, and the jump itself reports no entry. The rate of 10
    // still holds, so one tick of 100 ms is one advance.
    widget->gotoAndPlay(9, true);
    TimeDriver::instance.tick(100);
    EXPECT_THAT(heard, ElementsAre("-2", "over", "+3"));
    widget->dispose();
}

TEST_F(SmallWidgets, AFrameAnimationWithoutPicturesCompletesAtItsFirstAdvance) {
    const Ref<UIImageFrameContainer> widget = frames(0).widget;
    std::vector<std::string> heard;
    listen(*widget, heard);
    // An index too high becomes the count minus one, which is -1 with no pictures; a negative one
    // becomes 0.
    for (const auto& [index, frame] : {std::pair{5, -1}, std::pair{0, -1}, std::pair{-2, 0}}) {
        widget->gotoAndStop(index);
        EXPECT_EQ(widget->frame(), frame) << index;
    }
    widget->gotoAndPlay(3, true);
    TimeDriver::instance.tick(25);
    EXPECT_THAT(heard, ElementsAre("over", "+0")) << "no frame that never showed ends";
    EXPECT_TRUE(widget->isStop());
    widget->dispose();
}

TEST_F(SmallWidgets, AFrameRateOfNoneShowsAPictureASecondAndABackwardOneAPictureATick) {
    // The three ways to hand over a frame rate must treat zero and negative values alike.
    const std::function<void(UIImageFrameContainer&, int)> starts[] = {
        [](UIImageFrameContainer& widget, int fps) { widget.play(fps, false); },
        [](UIImageFrameContainer& widget, int fps) { widget.gotoAndPlay(0, fps, false); },
        [](UIImageFrameContainer& widget, int fps) {
            widget.setFPS(fps);
            widget.play(false);
        },
    };
    for (const auto& [fps, pictures] : {std::pair{0, 1}, std::pair{-5, 79}}) {
        for (const auto& start : starts) {
            const Ref<UIImageFrameContainer> widget = frames(3).widget;
            int entered = 0;
            widget->setFrameEnterCallBack([&](UIImageFrameContainer&, int) { ++entered; });
            start(*widget, fps);
            // 79 ticks of 25 ms are 1975 ms, just short of two seconds. A picture a second is
            // therefore entered once, and a picture a tick 79 times, going round the three
            // pictures.
            for (int tick = 0; tick < 79; ++tick) TimeDriver::instance.tick(25);
            EXPECT_EQ(entered, pictures) << fps;
            // The callback refers to `entered`, so the widget is let go while that variable still
            // exists.
            widget->dispose();
        }
    }
}

TEST_F(SmallWidgets, ASkeletonsOverActionRunsOnceAndOnlyForItsOwnObject) {
    using namespace platform::skeleton;
    const auto data = make<SkeletonData>();
    data->bones = {{"root"}};
    data->animations = {make<Animation>(Animation{"bow", 0.5F})};
    const Ref<SkeletonAnimation> first = SkeletonAnimation::create(data), second = SkeletonAnimation::create(data);
    const auto wrapper = make<SSkeletonAnimation>();
    int overs = 0;
    EXPECT_FALSE(wrapper->getSkeleton());
    wrapper->setSpeed(2);
    wrapper->playAction("bow", false);
    EXPECT_EQ(first->animationName(), "") << "nothing plays before an object is given";

    wrapper->initObject(first->sceneObject());
    // The second object replaces the first, and from here the wrapper must ignore what the first
    // one does.
    wrapper->initObject(second->sceneObject());
    wrapper->setActionOverCall([&] { ++overs; });
    // Started directly on the old skeleton, this animation also ends within the frames below, and
    // its end must not be counted.
    first->state()->setAnimation(0, "bow", false);
    wrapper->playAction("bow", 2, 0, false);
    // 45 frames are 0.75 s, longer than the animation's half second.
    for (int frame = 0; frame < 45; ++frame) platform::Scene::animate(1 / 60.0F);
    EXPECT_EQ(overs, 1);

    wrapper->playAction("bow", true);
    for (int frame = 0; frame < 60; ++frame) platform::Scene::animate(1 / 60.0F);
    EXPECT_EQ(overs, 1) << "a loop is never over";

    // Let go of, it still names the skeleton it last held.
    wrapper->dispose();
    EXPECT_FALSE(wrapper->inited());
    EXPECT_EQ(wrapper->getSkeleton(), second->skeleton());
}

}  // namespace
}  // namespace VornaEngine
