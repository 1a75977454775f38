/*
 * Builds small layouts on a stage and checks how the widgets made from them react to taps, changes
 * and disposal. show() turns layout text into page, find() fetches its parts by path, and the test
 * then acts on those. Results come back as lines that note() listeners leave in log, as values
 * read from widgets, or as colours read with pixel(). Where a test holds no expectation, the
 * fixture's fault check decides.
 */
#include "tests/platform/ui/UiFixture.h"
#include "vorna-platform/engine/Clock.h"
#include "vorna-platform/engine/SceneObject.h"
#include "vorna-platform/render/Image.h"
#include "vorna-platform/render/Texture.h"
#include "vorna-platform/render/TextureStore.h"
#include "vorna-platform/skeleton/SkeletonAnimation.h"

namespace platform::ui {
namespace {

using Widgets = UiTest;

constexpr Color Red = Color::rgb(0xff0000), Blue = Color::rgb(0x0000ff);

// The tap lands on the button of size 100 and turns c1 to battle, so selecting battle again adds
// no line. The old subtree leaves first, parent before child, and onChanged comes last, when the
// stage already matches the page.
TEST_F(Widgets, APageChangeTakesWholeSubtreesOffAndOnTheStage) {
    show(R"(<controller index="1" field="c1" pages="house,battle"/>
            <button size="100" page="c1=battle"/>
            <panel name="battle" on="c1=battle"><graph name="deep"/></panel>
            <panel name="house" on="c1=house"><graph name="deep"/></panel>)");
    for (const std::string path : {"house", "house/deep", "battle", "battle/deep"}) {
        find(path)->onAddedToStage.add(note("+" + path));
        find(path)->onRemovedFromStage.add(note("-" + path));
    }
    const Ref<Controller> pages = page->getControllerAt(1);
    pages->onChanged.add(note("changed"));
    tap({50, 50});
    pages->setSelectedPage("battle");
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("-house", "-house/deep", "+battle", "+battle/deep", "changed"));
    EXPECT_TRUE(find("house")->visible());
    EXPECT_THROW(pages->setSelectedIndex(2), std::out_of_range);

    // Changing parent within the stage, or being hidden, is not leaving it, so neither logs. On
    // disposal the widget still logs as battle/deep, the name that its listener was given.
    const Ref<Widget> moved = find("battle/deep");
    page->addChild(moved);
    moved->setVisible(false);
    EXPECT_THAT(log, IsEmpty());
    page->dispose();
    EXPECT_THAT(log, ElementsAre("-battle", "-battle/deep"));
}

// On the 1434 high page, b puts the 34 high text at 1434 - 34 = 1400, and b-100 at 1300. An empty
// or absent page entry falls back to the plain attribute: page 1 keeps 甲, page 2 returns to x 10
// and black.
TEST_F(Widgets, PagesSetLooksAndPlacesOnTopOfAnchors) {
    show(R"(<controller name="c1" pages="3"/>
            <text name="t" at="10,b" size="100,34" at.c1="|50,b-100" text="甲" text.c1="||丙" color.c1="|green"/>)");
    const Ref<TextField> text = find<TextField>("t");
    page->setHeight(1434);
    page->getController("c1")->setSelectedIndex(1);
    EXPECT_EQ(text->position(), (Vec2{50, 1300}));
    EXPECT_EQ(text->color(), Color::rgb(0x00ff00));
    EXPECT_EQ(text->text(), "甲");
    page->getController("c1")->setSelectedIndex(2);
    EXPECT_EQ(text->position(), (Vec2{10, 1400}));
    EXPECT_EQ(text->color(), Color::black());
    EXPECT_EQ(text->text(), "丙");
}

// Members use the page's coordinates: a goes from 110 to 160. b goes from 100 to 150 with the
// group, then gains 10 as a widens; had it also followed a during the group's move, it would end
// at 210.
TEST_F(Widgets, AGroupMovesEachMemberOnce) {
    show(R"(<group index="0" field="g" at="100,100" size="200">
              <graph name="a" at="10,10" size="20"/><graph name="b" follow="a" anchor="right" size="5"/>
              <group><graph name="c" size="5"/></group>
            </group>)");
    find("g")->setXY(150, 100);
    find("a")->setWidth(30);
    EXPECT_EQ(find("a")->x(), 160);
    EXPECT_EQ(find("b")->x(), 160);
    EXPECT_EQ(find("c")->x(), 150);
    find("g")->setVisible(false);
    EXPECT_FALSE(find("c")->isShown());
}

// The pivot lies at 100 + 200 / 2 = 200 on both axes. The graph's corner, 80 short of it, lands at
// 200 + 160 = 360 and 200 - 160 = 40 once scaled by (-2, 2).
TEST_F(Widgets, CoordinatesGoThroughPivotsScalesAndMoves) {
    show("<panel name='p' at='100,100' size='200'><graph name='g' at='20,20' size='10'/></panel>");
    const Ref<Widget> graph = find("p/g");
    find("p")->setPivot(0.5f, 0.5f);
    EXPECT_EQ(graph->localToRoot(), (Vec2{120, 120}));
    find("p")->setScale(-2, 2);
    EXPECT_EQ(graph->localToRoot(), (Vec2{360, 40}));
    EXPECT_EQ(graph->rootToLocal({350, 50}), (Vec2{5, 5}));
    EXPECT_THROW(find<Component>("p")->addChild(page), std::logic_error);

    const Ref<Graph> effect = make<Graph>();
    // The relation works without a parent: effect moves as the graph's centre does, 10 in x from
    // the move and 10 in y from the height growing by 20.
    effect->addRelation(graph, Relation::Center);
    graph->setXY(30, 20);
    graph->setHeight(30);
    EXPECT_EQ(effect->position(), (Vec2{10, 10}));
}

// Inset by 10 on each side, the full bar is 200 wide: 25 of 100 gives 50, and 300 of 100 stops at
// 200. Only the drawing is limited; value() returns the number as set.
TEST_F(Widgets, ABarKeepsItsNumbersAndDrawsWithinItsLength) {
    show(
        "<progress name='p' size='220,30' format='fraction'><graph name='bar' inset='10'/><text "
        "name='title'/></progress>");
    const Ref<ProgressBar> bar = find<ProgressBar>("p");
    const std::tuple<double, double, float> cases[] = {
        {25, 100, 50}, {300, 100, 200}, {5, 0, 0}, {-3, 10, 0}, {4e15, 8e15, 100}};
    for (const auto& [value, max, width] : cases) {
        bar->setValue(value);
        bar->setMax(max);
        EXPECT_EQ(bar->value(), value);
        EXPECT_EQ(find("p/bar")->width(), width);
    }
    EXPECT_EQ(bar->title(), "4000000000000000/8000000000000000");
    bar->setWidth(420);
    EXPECT_EQ(find("p/bar")->width(), 200);

    bar->tweenValue(0, 1)->onComplete(note("replaced"));
    seconds(0.5f);
    EXPECT_NEAR(bar->value(), 2e15, 1e14);
    // Replaces the first tween half way, so that one's onComplete never runs. The added 1 shows
    // that the end value is reached exactly, in double precision.
    bar->tweenValue(4e15 + 1, 1);
    seconds(1.1f);
    EXPECT_EQ(bar->value(), 4e15 + 1);
    EXPECT_THAT(log, IsEmpty());
}

// Three widgets share one file request, which is held back so that the first pixel is drawn
// without it. Removing the package twice runs the texture hook once, and the widgets still draw.
TEST_F(Widgets, PicturesPickUpALateTextureAndOutliveTheirPackage) {
    deliversAtOnce = false;
    Package::destroyTexture = note("texture destroyed");
    show(R"(<image src="frame" size="400,100"/><image src="frame" at="0,100" size="400,100" flip="x"/>
            <loader src="red" at="0,200" size="100"/>)");
    EXPECT_EQ(pixel(5, 50), Color::black());
    ASSERT_EQ(requests.size(), 1);
    requests[0]->deliver(sampleAtlas());
    Package::remove("Test");
    Package::remove("Test");
    EXPECT_THAT(log, ElementsAre("texture destroyed"));
    EXPECT_TRUE(requests[0]->isDisposed());
    EXPECT_EQ(pixel(5, 50), Red);
    EXPECT_EQ(pixel(60, 50), Blue);
    EXPECT_EQ(pixel(395, 150), Red);
    // The 40 x 20 picture fits the 100 x 100 loader as 100 x 50, centred from y 225 to 275.
    EXPECT_EQ(pixel(50, 210), Color::black());
    EXPECT_EQ(pixel(50, 250), Red);
}

// Paints its target flat blue through a matrix of four rows of five, each row ending in a
// constant: red and green become 0, blue becomes 1, and alpha passes through.
class Silhouette final : public Filter {
public:
    Ref<Widget> target() const override { return _target.lock(); }
    void setTarget(const Ref<Widget>& target) override {
        _target = target;
        target->setColorMatrix({{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0}});
    }
    void dispose() override {
        // The matrix sits on the widget, so it would outlast the filter if it stayed.
        if (markDisposed()) _target->setColorMatrix(std::nullopt);
    }

private:
    Weak<Widget> _target;
};

// At x 150 the mask of 100 hides the image; widened to 200 after the filter is gone, it shows the
// image's own red there.
TEST_F(Widgets, FiltersAndMasksChangeWhatIsDrawn) {
    show("<panel name='p' mask='m'><image src='red' size='200'/><graph name='m' size='100'/></panel>");
    find("p")->setFilter(make<Silhouette>());
    EXPECT_EQ(pixel(50, 50), Blue);
    EXPECT_EQ(pixel(150, 50), Color::black());
    find("p")->setFilter(nullptr);
    find<Component>("p")->mask()->setWidth(200);
    EXPECT_EQ(pixel(150, 50), Red);
}

// Being disabled and being greyed are separate reasons to look grey. Each is lifted here while the
// other still holds, so one shared flag would fail.
TEST_F(Widgets, ADisabledWidgetsGreyAndItsOwnGreyNeitherUndoesTheOther) {
    show("<image name='i' src='red' size='100'/>");
    const Ref<Widget> image = find("i");
    const auto shows = [] {
        const Color seen = pixel(50, 50);
        return seen == Red ? "red" : seen.r == seen.g && seen.g == seen.b ? "grey" : "something else";
    };
    image->setEnabled(false);
    image->setGrayed(false);
    EXPECT_STREQ(shows(), "grey") << "disabled";
    image->setGrayed(true);
    image->setEnabled(true);
    EXPECT_STREQ(shows(), "grey") << "greyed";
    image->setGrayed(false);
    EXPECT_STREQ(shows(), "red");

    // One whose grey follows a rule of its own.
    image->setGraysWhenDisabled(false);
    image->setEnabled(false);
    EXPECT_STREQ(shows(), "red");
    EXPECT_FALSE(image->enabled() || image->touchable() || image->looksGrayed());
    image->setGrayed(true);
    image->setEnabled(true);
    EXPECT_STREQ(shows(), "grey");
    EXPECT_TRUE(image->enabled());
}

class OutsideLoader final : public Loader {
public:
    // Keeps a reference to the log, which therefore has to outlive the loader.
    explicit OutsideLoader(std::vector<std::string>& log) : _log(log) {}

private:
    void LoadExternal() override {
        _log.push_back("load " + url());
        onExternalLoadSuccess(Texture::blank());
    }
    void FreeExternal(const Ref<Texture>&) override { _log.emplace_back("free"); }

    std::vector<std::string>& _log;
};

TEST_F(Widgets, ALoaderFreesWhatItShowedBefore) {
    ObjectFactory::loaderCreator = [this] { return make<OutsideLoader>(log); };
    show("<loader name='l' size='100' src='Sofa'/>", "<component name='Sofa' size='200,100'/>");
    const Ref<Loader> loader = find<Loader>("l");
    const Ref<Component> sofa = loader->component();
    EXPECT_TRUE(sofa->onStage());
    EXPECT_EQ(sofa->visibleRect(), (Rect{0, 25, 100, 50}));
    // The repeated address loads nothing anew, the missing item frees a.png, the empty address has
    // nothing left to free, and b.png stays until the page is disposed.
    for (const char* url : {"a.png", "a.png", "ui://Test/missing", "", "b.png"}) loader->setUrl(url);
    EXPECT_TRUE(sofa->isDisposed());
    loader->onExternalLoadFailed();
    EXPECT_TRUE(loader->hasImage());
    page->dispose();
    EXPECT_THAT(log, ElementsAre("load a.png", "free", "load b.png", "free"));
}

// A second skeleton ends the first one's scene object, while the graph's object lives until the
// page is disposed.
TEST_F(Widgets, HostedSceneObjectsEndWithTheirWidgets) {
    show("<graph name='g'/><loader3d name='l'/>");
    const Ref<SceneObject> effect = SceneObject::create("effect");
    find<Graph>("g")->setNativeObject(effect);
    const Ref<Loader3D> loader = find<Loader3D>("l");
    loader->setSkeleton(make<skeleton::SkeletonData>());
    const Ref<SceneObject> first = loader->animation()->sceneObject();
    loader->setSkeleton(make<skeleton::SkeletonData>());
    const Ref<SceneObject> second = loader->animation()->sceneObject();
    EXPECT_TRUE(!first->exists() && second->exists() && effect->exists());
    page->dispose();
    EXPECT_FALSE(second->exists() || effect->exists());
}

// Only text fields are logged. The one named outside starts at x 60, past the panel's clip at 50.
TEST_F(Widgets, TheWalkOverVisibleWidgetsSkipsWhatIsHiddenOrClippedAway) {
    show(R"(<back><text name="decoration" text="a"/></back><text name="hidden" text="b" visible="false"/>
            <panel size="50" clip="true"><text name="inside" text="c"/><text name="outside" at="60,0" text="d"/></panel>)");
    Stage::forEachVisible([this](const Ref<Widget>& widget) {
        if (widget.as<TextField>()) log.push_back(widget->name);
    });
    EXPECT_THAT(log, ElementsAre("decoration", "inside"));
}

// reads follows the pictures: one read each at first, still two after the unshown one has been let
// go, and three once its page returns.
TEST_F(Widgets, APageLetsItsPicturesGoWhileItIsAwayAndShowsThemWholeWhenItComesBack) {
    show(R"(<controller name="c1" pages="2"/>
            <loader name="away" at="0,200" size="100" on="c1=1"/><loader name="kept" at="200,200" size="100"/>)");
    TextureStore::decodeAhead = true;
    int reads = 0;
    const auto fromDisk = [&](Color color) {
        Ref<Texture> texture = Texture::fromEncoded(platform::Image(64, 64, color).encodePng());
        // No file is involved: the reader encodes the picture anew. color is copied because the
        // reader runs after this lambda has returned.
        texture->keepOnDisk([&reads, color] {
            ++reads;
            return platform::Image(64, 64, color).encodePng();
        });
        return texture;
    };
    const Ref<Texture> away = fromDisk(Red), kept = fromDisk(Blue);
    find<Loader>("away")->onExternalLoadSuccess(away);
    find<Loader>("kept")->onExternalLoadSuccess(kept);
    const Ref<Controller> pages = page->getController("c1");
    pages->setSelectedIndex(1);
    seconds(1.5f);
    EXPECT_EQ(pixel(50, 250), Red);
    EXPECT_EQ(reads, 2);

    pages->setSelectedIndex(0);
    Clock::advanceUs(UnshownPictureKeptUs);
    seconds(1.5f);
    EXPECT_EQ(away->store().handle, 0u);
    EXPECT_NE(kept->store().handle, 0u);
    EXPECT_EQ(reads, 2);

    // The first frame that shows the page again waits for its picture.
    pages->setSelectedIndex(1);
    frames(1);
    EXPECT_EQ(pixel(50, 250), Red);
    EXPECT_EQ(pixel(250, 250), Blue);
    EXPECT_EQ(reads, 3);
    // Static, so it is put back for the tests that follow.
    TextureStore::decodeAhead = false;
}

// Much happens here on one tap: the button turns the controller and plays a sound, the text
// changes with the page, and the input follows it, all while a transition loops.
constexpr const char* BusyPage = R"(<component name="Page" size="750,1334">
    <controller name="c1" pages="2"/>
    <panel name="holder"><button name="close" size="100" page="c1=1" sound="click"><image src="red"/></button></panel>
    <group name="group"><text name="text" at="0,b" text.c1="a|b"/><input at="200,0" size="100" follow="text"/></group>
    <list name="list" item="Row" at="0,200" size="100,200" count="9"/><loader src="Row" at="200,200"/>
    <transition name="t" auto="true" loop="true"><tween of="holder" alpha="1|0.5"/></transition>
</component><component name="Row" size="100,50"/>)";

// Four handlers on two signals make eight rounds. In each, a second listener uses the receiver
// after the first may have disposed it.
TEST_F(Widgets, AHandlerMayDisposeItsWidgetItsParentOrItsPackage) {
    const Callback<void(Event&)> handlers[] = {
        [](Event& event) { event.receiver->dispose(); },
        [](Event& event) { event.receiver->parent()->dispose(); },
        [](Event&) { Package::remove("Test"); },
        [](Event&) {
            Root::instance()->removeChildren(true);
            Package::remove("Test");
        },
    };
    for (const auto& handler : handlers) {
        for (EventSignal Widget::*signal : {&Widget::onTouchBegin, &Widget::onClick}) {
            addPackage(BusyPage);
            page = Package::createObject("Test", "Page").as<Component>();
            Root::instance()->addChild(page);
            ((*find("holder/close")).*signal).add(handler);
            ((*find("holder/close")).*signal).add([](Event& event) { event.receiver->setText("still safe"); });
            find("holder")->onRemovedFromStage.add([] { Root::instance()->removeChildren(true); });
            // The test lets go of the page before the tap, or its reference would hide a widget
            // that is freed too early.
            page = nullptr;
            requests.clear();
            tap({50, 50});
            pixel(0, 0);
            Root::instance()->removeChildren(true);
            Package::removeAll();
        }
    }
}

// A reference held past disposal still answers with the last values, while setters and addChild
// change nothing.
TEST_F(Widgets, ADisposedWidgetAnswersAndIgnoresWhatIsSet) {
    show("<text name='t' text='a' at='5,5'/>");
    const Ref<Widget> text = find("t");
    page->dispose();
    page->Dispose();
    text->setText("b");
    text->setX(9);
    page->addChild(make<Graph>());
    EXPECT_EQ(text->text(), "a");
    EXPECT_EQ(text->x(), 5);
    EXPECT_FALSE(text->parent());
    EXPECT_EQ(page->numChildren(), 0);
}

TEST_F(Widgets, OpeningAndClosingAPageLeavesNothingBehind) {
    addPackage(BusyPage);
    const auto visit = [this] {
        page = Package::createObject("Test", "Page").as<Component>();
        Root::instance()->addChild(page);
        page->addRelation(Root::instance(), Relation::Size);
        find<List>("list")->setNumItems(5);
        // At 100 seconds the tween is still running when the page closes. This callback and the
        // next hold the page that owns them, a loop of references which disposal has to break.
        find("group")->tweenFade(0, 100)->onComplete([kept = page] {});
        find("holder/close")->onClick.add([kept = page] { kept->dispose(); });
        page = nullptr;
        tap({50, 50});
        frames(1);
    };
    // The first visit may create things that stay, so counting starts after it. One object left
    // per visit would then add 1000.
    visit();
    const int before = Object::liveCount();
    for (int i = 0; i < 1000; ++i) visit();
    EXPECT_EQ(Object::liveCount(), before);
}

}  // namespace
}  // namespace platform::ui
