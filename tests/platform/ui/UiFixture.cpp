/*
 * Gives each interface test a fresh stage, a sample package built from layout text, and simulated
 * input. show wraps the content in a page, compiles it together with the sample styles, registers
 * the package and puts the page on the root. Gestures are sequences of posted events, each
 * followed by a frame, so effects can be checked right after the call. TearDown undoes the global
 * state and compares the number of faults raised with what the test expected.
 */
#include "tests/platform/ui/UiFixture.h"

#include "vorna-platform/engine/Screen.h"
#include "vorna-platform/render/Offscreen.h"
#include "vorna-platform/render/Texture.h"

namespace platform {

// GoogleTest finds these printers through the argument's namespace, so they must stay in platform,
// beside the types. They make failures show coordinates.
void PrintTo(const Vec2& point, std::ostream* out) { *out << point.x << "," << point.y; }

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
}

}  // namespace platform

namespace platform::ui {

PackageSource samplePackage(const std::string& name, const std::string& id, const std::string& layouts) {
    // u and the width of 0.4 are fractions of the 100 pixel atlas, 40 pixels each: red starts at 0
    // and blue at 60. "frame" starts at 40 and crosses the colour border at 50, so its left slice
    // of 10 is red and the rest blue.
    const auto frame = [](std::string picture, float u, Insets slice) {
        return Frame{std::move(picture), "atlas0.png", 40, 20, {0, 0, 40, 20}, {u, 0, 0.4f, 1}, slice};
    };
    return {name,
            {{"package.xml", "<package id='" + id + "'/>"}, {name + ".xml", "<layouts>" + layouts + "</layouts>"}},
            {frame("red", 0, {}), frame("blue", 0.6f, {}), frame("frame", 0.4f, {10, 5, 10, 5})},
            {"click"}};
}

CompiledPackages compileSample(const std::vector<PackageSource>& packages) {
    return compilePackages({"styles.xml", R"(<styles>
        <color name="green" value="#00ff00"/>
        <style name="text" font="20"/>
        <style name="big" font="40" color="green"/>
        <style name="faint" style="big" color="green/50"/>
    </styles>)"},
                           packages);
}

/// Red on the left and blue on the right.
Ref<Asset> UiTest::sampleAtlas() {
    platform::Image image(100, 20, Color::rgb(0x0000ff));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width / 2; ++x) image.set(x, y, Color::rgb(0xff0000));
    }
    return Texture::fromImage(std::move(image));
}

void UiTest::SetUp() {
    // The fault counter runs on across tests, so only the difference counts at the end.
    _faultsBefore = faultCount();
    Screen::setSize(750, 1334);
    Stage::start();
    frames(1);
}

void UiTest::TearDown() {
    // Widgets go first, then the packages they were made from.
    Root::instance()->removeChildren(true);
    Package::removeAll();
    ObjectFactory::clear();
    Package::destroyTexture = Package::destroySound = nullptr;
    // These signals are static and outlive the test, while their handlers often hold a pointer to
    // the fixture; they must be cleared before it is destroyed.
    for (EventSignal* signal : {&Stage::onTouchBegin, &Stage::onTouchMove, &Stage::onTouchEnd}) signal->clear();
    // One more frame lets late work finish, so that faults raised by the cleanup are counted too.
    frames(1);
    EXPECT_EQ(faultCount() - _faultsBefore, expectedFaults);
}

void UiTest::addPackage(const std::string& layouts) {
    const CompiledPackages compiled = compileSample({samplePackage("Test", "testtest", layouts)});
    ASSERT_THAT(compiled.errors, IsEmpty());
    ASSERT_TRUE(Package::add(compiled.descriptors.at("Test"), [this](const std::string&, const std::string&,
                                                                     AssetKind kind, const Ref<PackageItem>& item) {
        // Every request is recorded, but only textures are answered, and only while deliversAtOnce
        // is set.
        requests.push_back(item);
        if (deliversAtOnce && kind == AssetKind::Texture) item->deliver(sampleAtlas());
    }));
}

void UiTest::show(const std::string& content, const std::string& otherLayouts) {
    // The other layouts sit beside the page in the same package, so a list can refer to them by
    // name.
    addPackage("<component name='Page' size='750,1334'>" + content + "</component>" + otherLayouts);
    page = Package::createObject("Test", "Page").as<Component>();
    Root::instance()->addChild(page);
}

Ref<Widget> UiTest::findWidget(std::string_view path) const {
    Ref<Widget> widget = page;
    for (size_t start = 0; start < path.size();) {
        // Without a further slash find returns npos, and min turns that into the end of the path.
        // For "outer/inner" the parts are 0 to 5 and 6 to 11; start then becomes 12 and the loop
        // ends. An empty path returns the page.
        const size_t end = std::min(path.find('/', start), path.size());
        widget = widget.as<Component>()->getChild(path.substr(start, end - start));
        start = end + 1;
    }
    return widget;
}

Action UiTest::note(std::string line) {
    return [this, line = std::move(line)] { log.push_back(line); };
}

void UiTest::post(InputEvent event) {
    Input::post(std::move(event));
    // The frame runs at once, so two events posted this way never share one.
    frames(1);
}

void UiTest::tap(Vec2 at) {
    press(at);
    lift(at);
}

void UiTest::drag(Vec2 from, Vec2 to, bool rest) {
    constexpr int Steps = 8;
    press(from);
    for (int step = 1; step <= Steps; ++step) moveTo(mix(from, to, static_cast<float>(step) / Steps));
    // Holding still lets the measured speed die away, so the lift does not start a fling. Without
    // the rest the release keeps the speed of the eight moves.
    if (rest) seconds(0.5f);
    lift(to);
}

Color UiTest::pixel(int x, int y) { return Offscreen::renderScreen().at(x, y); }

}  // namespace platform::ui
