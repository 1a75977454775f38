/*
 * Sends pointer input at exact screen points and checks which widget reacts and in what order.
 * Each test builds a page with show, attaches handlers that write to the shared log, then taps,
 * drags or posts raw events and compares the log. The early tests cover hit testing, bubbling and
 * click cancelling; the later ones cover the controls built on them, such as buttons, sliders and
 * drag and drop. Pixels are read back where the visible result matters too.
 */
#include "tests/platform/ui/UiFixture.h"
#include "vorna-platform/render/Image.h"
#include "vorna-platform/render/Texture.h"
#include "vorna-platform/render/TextureStore.h"

namespace platform::ui {
namespace {

using Taps = UiTest;

TEST_F(Taps, ReachTheTopmostThingThatTakesThem) {
    show(R"(<graph index="0" field="floor" size="700,700"/>
            <graph index="1" field="grey" size="100" grayed="true"/>
            <button index="2" field="off" at="100,0" size="100" enabled="false"><graph index="0"/></button>
            <image src="red" at="200,0" size="100"/>
            <ellipse index="3" field="round" at="300,0" size="100"/>
            <graph index="4" field="turned" at="400,40" size="100,20" rotation="90"/>
            <panel at="0,200" size="100" clip="true"><graph index="0" name="clipped" size="300"/></panel>
            <group visible="false"><graph index="5" field="hidden"/></group>)");
    page->onClick.add([this](Event& event) { log.push_back(event.target->name); });
    // Grayed things still take taps, while disabled buttons and plain images let them through to
    // the floor. The ellipse is hit by its shape, so its corner at (303, 3) misses. The turned
    // graph rotates about its centre (450, 50) and covers x 440 to 460 and y 0 to 100, so (450, 5)
    // hits and (405, 50) does not. Clipping also limits taps: the inner 300 square reacts only
    // within its panel's 100.
    const std::pair<Vec2, std::string> cases[] = {
        {{50, 50}, "grey"},   {{150, 50}, "floor"}, {{250, 50}, "floor"},   {{350, 50}, "round"},  {{303, 3}, "floor"},
        {{450, 5}, "turned"}, {{405, 50}, "floor"}, {{50, 250}, "clipped"}, {{150, 250}, "floor"}, {{720, 900}, ""},
    };
    for (const auto& [point, name] : cases) {
        tap(point);
        // Taking the log out and leaving it empty ties each entry to its own point; a missing or
        // second click fails there.
        EXPECT_THAT(std::exchange(log, {}), ElementsAre(name)) << point.x << "," << point.y;
    }
    Stage::setTouchable(false);
    tap({50, 50});
    // The switch is global and TearDown does not reset it, so it has to be turned on again here.
    Stage::setTouchable(true);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Taps, ASmallButtonTakesTheTapsBesideItThatNoOtherButtonTakes) {
    show(R"(<graph index="0" field="floor" size="700,700"/>
            <button index="1" field="small" at="100,100" size="100,40"/>
            <button index="2" field="first" at="100,300" size="100,40"/>
            <button index="3" field="second" at="100,340" size="100,40"/>)");
    page->onClick.add([this](Event& event) { log.push_back(event.target->name); });
    // The button covers y 100 to 140. Taps 10 above and 14 below still count, 20 below does not,
    // and its width of 100 earns no extra room at the sides. The extra area wins over the floor
    // but never over another button: (150, 345) is 5 below the first, yet inside the second.
    const std::pair<Vec2, std::string> cases[] = {
        {{150, 120}, "small"}, {{150, 90}, "small"},  {{150, 154}, "small"},  {{150, 160}, "floor"},
        {{90, 120}, "floor"},  {{150, 330}, "first"}, {{150, 345}, "second"}, {{150, 290}, "first"},
    };
    for (const auto& [point, name] : cases) {
        tap(point);
        EXPECT_THAT(std::exchange(log, {}), ElementsAre(name)) << point.x << "," << point.y;
    }
}

TEST_F(Taps, BubbleUpUntilStopped) {
    show("<panel name='outer'><button name='inner' size='100'/></panel>");
    page->name = "page";
    // An empty path finds the page itself, so the three handlers sit on one chain from button to
    // page.
    for (const Ref<Widget>& widget : {find("outer/inner"), find("outer"), find("")}) {
        widget->onClick.add([this](Event& event) { log.push_back(event.receiver->name); });
    }
    tap({50, 50});
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("inner", "outer", "page"));
    // set replaces the handler added above, so outer stops the event without logging, and the page
    // hears nothing.
    find("outer")->onClick.set([](Event& event) { event.stopPropagation(); });
    tap({50, 50});
    EXPECT_THAT(log, ElementsAre("inner"));
}

TEST_F(Taps, ADragCancelsTheClickButATremorDoesNot) {
    show("<button name='building' size='400'/>");
    find("building")->onClick.add(note("click"));
    drag({100, 100}, {200, 100});
    // Coming back to the starting point does not revive the click; once the pointer has strayed
    // too far, the press is lost.
    press({100, 100});
    moveTo({200, 100});
    lift({100, 100});
    press({100, 100});
    post({InputEvent::Type::PointerCancel});
    EXPECT_THAT(log, IsEmpty());
    // This moves about 7 units in all, little enough to count as a shaky tap.
    drag({100, 100}, {106, 104});
    EXPECT_THAT(log, ElementsAre("click"));
}

TEST_F(Taps, TheStageHearsOneMoveAFrame) {
    show("<button name='strip' size='400'/>");
    find("strip")->onTouchBegin.add(note("begin"));
    Stage::onTouchMove.add([this](Event& event) { log.push_back(fmt::format("move {}", event.position.x)); });
    Stage::onTouchEnd.add(note("end"));
    moveTo({5, 5});
    press({10, 10});
    // Posted without running a frame, so it shares a frame with the next move. Only the last
    // position is reported.
    Input::post({InputEvent::Type::PointerMove, {20, 10}});
    moveTo({600, 10});
    lift({600, 10});
    // The move to (5, 5) before the press is not reported. The one to 600 is, though it lies
    // outside the button, because the stage listens to the whole screen.
    EXPECT_THAT(log, ElementsAre("begin", "move 600", "end"));
}

TEST_F(Taps, PassThroughTheHoleOfAnInvertedMask) {
    show(R"(<rect index="0" field="below" fill="green"/>
            <panel name="veil" hole="hole" opaque="true">
              <rect fill="#0000ff"/><graph name="hole" at="100,100" size="100" origin="0.5,0.5"/>
            </panel>)");
    find("below")->onClick.add(note("below"));
    find("veil")->onClick.add(note("veil"));
    // The hole covers 100 to 200 on both axes. Inside it the tap and the picture both come from
    // below; at x = 220 both belong to the veil.
    tap({150, 150});
    tap({220, 150});
    EXPECT_EQ(pixel(150, 150), Color::rgb(0x00ff00));
    EXPECT_EQ(pixel(220, 150), Color::rgb(0x0000ff));
    // The hole grows about its centre (150, 150) to span 50 to 250, so (220, 150) and (60, 60) now
    // both fall through.
    find("veil/hole")->setSize(200, 200);
    tap({220, 150});
    tap({60, 60});
    EXPECT_THAT(log, ElementsAre("below", "veil", "below", "below"));
}

TEST_F(Taps, ButtonsChangeBeforeTheirClickAndFollowTheirPage) {
    show(R"(<controller name="c1" pages="3"/>
            <row><button repeat="3" name="tab{i}" size="100" page="c1={i}" sound="click"><graph name="lit" on="selected"/></button>
                 <button name="check" size="100" mode="check"/></row>)");
    const Ref<Button> check = find<Button>("check");
    check->onChanged.add(note("changed"));
    check->onClick.set(guarded(check.get(), [&] { log.push_back(check->selected() ? "on" : "off"); }));
    tap({350, 50});
    tap({350, 50});
    check->setSelected(true);
    check->fireClick();
    // Each tap changes the state first and clicks second, so the click handler reads the new
    // value. setSelected from code logs nothing, while fireClick behaves like a tap.
    EXPECT_THAT(log, ElementsAre("changed", "on", "changed", "off", "changed", "off"));

    const Ref<Controller> pages = page->getController("c1");
    tap({150, 50});
    tap({150, 50});
    // A second tap on a page button does not switch it off, since its state stands for the page
    // shown.
    EXPECT_EQ(pages->selectedIndex(), 1);
    EXPECT_TRUE(find("tab1/lit")->onStage());
    EXPECT_FALSE(find("tab0/lit")->onStage());
    // The buttons must follow the page by another way than this public signal, so clearing its
    // handlers must not cut them off.
    pages->onChanged.set(nullptr);
    pages->setSelectedIndex(2);
    EXPECT_FALSE(find<Button>("tab1")->selected());
    EXPECT_TRUE(find<Button>("tab2")->selected());
    EXPECT_EQ(find<Button>("tab2")->relatedPageId(), "2");
    // Two taps on the same tab asked for the sound only once.
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0]->file, "click.mp3");
}

TEST_F(Taps, PressingAPageButtonStartsDecodingWhatThatPageShows) {
    show(R"(<controller name="c1" pages="2"/>
            <button name="tab" size="100" page="c1=1"/>
            <loader name="art" at="0,200" size="100" on="c1=1"/>)");
    TextureStore::decodeAhead = true;
    const Ref<Texture> texture = Texture::fromEncoded(platform::Image(4, 4, Color::white()).encodePng());
    find<Loader>("art")->onExternalLoadSuccess(texture);
    frames(2);
    // The loader belongs to page 1, which is not showing, so after two frames the picture is still
    // encoded.
    EXPECT_FALSE(texture->store().encoded.empty());
    press({50, 50});
    // Pressing alone starts the decoding, before the lift changes the page: the encoded bytes are
    // gone and a pending result stands in their place.
    EXPECT_TRUE(texture->store().encoded.empty());
    EXPECT_TRUE(texture->store().pixels.valid());
    lift({50, 50});
    TextureStore::decodeAhead = false;
    EXPECT_EQ(page->getController("c1")->selectedIndex(), 1);
}

TEST_F(Taps, AButtonSinksWhileItIsHeld) {
    show("<button size='100'><rect fill='green'/></button>");
    press({50, 50});
    // The point lies one pixel inside the top edge, so even a slight shrink uncovers the black
    // behind it.
    EXPECT_EQ(pixel(50, 1), Color::black());
    lift({50, 50});
    seconds(0.2f);
    EXPECT_EQ(pixel(50, 1), Color::rgb(0x00ff00));
}

TEST_F(Taps, ASliderFollowsTheFinger) {
    show(
        "<slider name='s' at='100,0' size='220,40' max='1'><graph name='bar' inset='10'/><graph name='grip' "
        "size='20'/></slider>");
    const Ref<Slider> slider = find<Slider>("s");
    slider->onChanged.add(note("changed"));
    slider->setValue(0.5);
    EXPECT_THAT(log, IsEmpty());
    tap({160, 20});
    // The bar is inset by 10 on each side, leaving a track of 200 that starts at screen x 110:
    // (160 - 110) / 200 = 0.25. The grip is 20 wide and centred on that point, so its left edge is
    // 10 + 50 - 10 = 50.
    EXPECT_EQ(slider->value(), 0.25);
    EXPECT_EQ(find("s/grip")->x(), 50);
    drag({160, 20}, {700, 300});
    // Dragging far past the end, and off the slider vertically, holds the value at its maximum.
    EXPECT_EQ(slider->value(), 1);
    EXPECT_FALSE(log.empty());
}

TEST_F(Taps, ADragAgentCarriesItsValueToTheCellUnderTheFinger) {
    show("<row><button repeat='3' name='cell{i}' size='100'><graph index='0'/></button></row>");
    find("cell0")->setDraggable(true);
    find("cell0")->onClick.add(note("click"));
    find("cell0")->onDragStart.add([](Event& event) {
        // Cancelling the default keeps the cell in place; the agent started next travels with the
        // finger instead and carries 42.
        event.preventDefault();
        DragDrop::startDrag("ui://Test/red", 42);
    });
    find("cell1")->onDrop.add(
        [this](Event& event) { log.push_back(fmt::format("{} got {}", event.receiver->name, event.value)); });
    drag({50, 50}, {150, 50});
    drag({50, 50}, {250, 50});
    // The second drop lands on a cell without a handler and logs nothing, and neither drag counts
    // as a click on cell0.
    EXPECT_THAT(log, ElementsAre("cell1 got 42"));
    EXPECT_EQ(find("cell0")->x(), 0);
    // Only the page is left on the root, so the agent was taken away after both drops.
    EXPECT_EQ(Root::instance()->numChildren(), 1);

    find("cell2")->setDraggable(true);
    drag({250, 50}, {410, 130});
    // Without a cancelled start the cell itself moves by the finger's path: (200, 0) + (160, 80).
    EXPECT_EQ(find("cell2")->position(), (Vec2{360, 80}));
}

}  // namespace
}  // namespace platform::ui
