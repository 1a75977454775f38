/*
 * Compiles small XML packages and checks the errors they give or the widgets built from them. Most
 * tests build a page, look widgets up by name and compare their bounds, order or text with figures
 * worked out from the markup. The designed page is 750 by 1334, and the sample picture "red" is 40
 * by 20, which many of the expected numbers rest on. Other tests feed in broken markup, broken
 * descriptors and cyclic packages, which must end in an error or do no harm.
 */
#include <random>

#include "tests/platform/ui/UiFixture.h"
#include "vorna-platform/engine/Screen.h"
#include "vorna-platform/ui/Descriptor.h"

namespace platform::ui {
namespace {

using Layout = UiTest;

TEST_F(Layout, ReportsMistakesWithFileAndLine) {
    // Each mistake must give exactly one error. The text is matched in part, so a case may check
    // just the place, as the first one does for broken XML.
    const std::pair<std::string, std::string> cases[] = {
        {"<image src='red'</x>", "Test.xml:2: "},
        {"<image src='red' colour='green'/>", "Test.xml:2: unknown attribute 'colour' on <image>"},
        {"<row font='3'/>", "Test.xml:2: unknown attribute 'font'"},
        {"<picture/>", "Test.xml:2: unknown tag <picture>"},
        {"<image src='pink'/>", "Test.xml:2: unknown picture 'pink'"},
        {"<text style='huge'/>", "Test.xml:2: unknown style 'huge'"},
        {"<rect fill='mauve'/>", "Test.xml:2: unknown colour 'mauve'"},
        {"<button sound='boom'/>", "Test.xml:2: unknown sound 'boom'"},
        {"<use of='Nothing'/>", "Test.xml:2: unknown component 'Nothing'"},
        {"<use of='far/Thing'/>", "Test.xml:2: unknown package 'far'"},
        {"<use of='Page'/>", "cycle of definitions: Test/Page > Test/Page"},
        {"<graph at='left,3'/>", "Test.xml:2: 'left' is not a number"},
        {"<graph index='1'/><graph index='1'/>", "Test.xml:2: index 1 is taken"},
        {"<graph field='a'/>", "Test.xml:2: a field needs a numbered index"},
        {"<back><graph index='0'/></back>", "Test.xml:2: decoration takes no index"},
        {"<member name='Leaf' id='a' tone='red'/>", "Test.xml:2: unknown attribute 'tone' on <member>"},
        {"<member name='Page' id='a'/>", "Test.xml:2: 'Page' has the name or id of the definition at"},
        {"<graph on='c1=0'/>", "Test.xml:2: unknown controller 'c1'"},
        {"<controller name='c1' pages='2'/><graph on='c1=2'/>", "Test.xml:2: controller 'c1' has no page '2'"},
        {"<graph name='a' follow='b'/><graph name='b' follow='a'/>", "Test.xml:2: cycle of 'follow'"},
        {"<row fold='true'><box/></row>", "Test.xml:2: a row that folds holds single things"},
        {"<row fold='true' size='9,9' align='spread'/>", "Test.xml:2: a row that folds cannot spread"},
        {"<grid fold='true' columns='2'/>", "Test.xml:2: unknown attribute 'fold'"},
        {"<transition name='t'><tween of='x' alpha='0'/></transition>", "Test.xml:2: nothing is named 'x'"},
        {"<transition name='t'><tween visible='true'/></transition>", "Test.xml:2: <tween> cannot change 'visible'"},
    };
    for (const auto& [content, error] : cases) {
        const auto source =
            samplePackage("Test", "testtest", "<component name='Page' size='9,9'>\n" + content + "</component>");
        EXPECT_THAT(compileSample({source}).errors, ElementsAre(HasSubstr(error))) << content;
    }
}

TEST_F(Layout, DependenciesFollowFromUseAndMayNotFormACycle) {
    const auto common = samplePackage("Common", "commonid", "<component name='Frame' size='9,9'/>");
    // Frame is found in Common without a package prefix, while the picture names its package. Both
    // kinds of use must show up as dependencies.
    const auto shop = samplePackage(
        "shop", "shopshop", "<component name='Shop' size='9,9'><use of='Frame'/><image src='bag/red'/></component>");
    const CompiledPackages compiled = compileSample({common, shop, samplePackage("bag", "bagbagba", "")});
    EXPECT_THAT(compiled.errors, IsEmpty());
    EXPECT_THAT(Package::add(compiled.descriptors.at("shop"), nullptr)->dependencies(), ElementsAre("Common", "bag"));

    const auto bag =
        samplePackage("bag", "bagbagba", "<component name='Bag' size='9,9'><image src='shop/red'/></component>");
    const CompiledPackages circular = compileSample({common, shop, bag});
    // A package in a cycle gives no descriptor. The error is looked for among the others, since
    // more than one may be reported.
    EXPECT_THAT(circular.errors, testing::Contains("shop.xml:1: cycle of packages: bag > shop > bag"));
    EXPECT_FALSE(circular.descriptors.contains("shop"));
}

TEST_F(Layout, DamagedDescriptorsAreRefusedOrHarmless) {
    const Bytes whole = compileSample({samplePackage("Test", "testtest", R"(<component name="Page" size="90,90">
        <controller name="c1" pages="2"/><group><text index="2" name="a" text.c1="x|y" on="c1=0"/></group>
        <list follow="a"><button page="c1=1"/></list><transition name="t"><tween of="a" dx="1|2"/></transition>
    </component>)")})
                            .descriptors.at("Test");
    // Every shorter length has to be refused, the empty one included.
    for (size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(Package::add(ByteSpan(whole).first(length), nullptr));

    // The fixed seed makes each run damage the same bytes, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        Bytes damaged = whole;
        damaged[random() % damaged.size()] = static_cast<uint8_t>(random() % 20);
        // The result is ignored on purpose: a changed byte may still leave a valid package. What
        // counts is that building the page then gives a widget, nothing or a logic_error, and no
        // other exception.
        Package::add(damaged, nullptr);
        try {
            if (const Ref<Widget> widget = Package::createObject("Test", "Page")) widget->dispose();
        } catch (const std::logic_error&) {
        }
        // Clears the name Test, so that the next round cannot build its page from this round's
        // package.
        Package::removeAll();
    }
}

TEST_F(Layout, IndexesArePaddedAndDrawingFollowsTheDocument) {
    show(R"(<back><rect name="under"/></back>
            <graph index="4" field="last"/><image name="between" src="red"/><text index="1" field="first"/>
            <front><rect name="over"/></front>)");
    // The highest index is 4, so there are five children, and 0, 2 and 3 are filled in. The image
    // has no index, which makes it decoration: it is drawn but is not a child.
    EXPECT_EQ(page->numChildren(), 5);
    EXPECT_EQ(page->getChildAt<TextField>(1)->name, "first");
    EXPECT_THROW(page->getChildAt<Button>(1), std::logic_error);
    EXPECT_THROW(page->getChildAt(5), std::out_of_range);
    EXPECT_EQ(page->getChildIndex(find("between")), -1);

    // Both go in at 5. The first is then the last child and is drawn above the rest, though below
    // the front. The second pushes it to 6 and is drawn right above child 4, "last".
    for (const auto& [name, index] : {std::pair("top", 5), std::pair("aboveLast", 5)}) {
        const Ref<Widget> added = make<Graph>();
        added->name = name;
        page->addChildAt(added, index);
    }
    for (const Ref<Widget>& part : page->parts()) {
        if (!part->name.empty()) log.push_back(part->name);
    }
    EXPECT_THAT(log, ElementsAre("under", "last", "aboveLast", "between", "first", "top", "over"));
}

TEST_F(Layout, PlacesThingsAndKeepsThemAnchoredOnATallerScreen) {
    addPackage(R"(<view name="Page" id="abcde" type="Board" size="750,1334" anchor="middle">
        <graph name="plain" at="10,20" size="30,40"/>
        <graph name="filling" inset="10,20"/>
        <image name="corner" src="red" at="r-10,b-10" size="80,auto"/>
        <graph name="rider" follow="corner" at="5,5" size="5"/>
        <group name="pinned" anchor="top"><graph name="member" at="c,7" size="50"/></group>
        <row at="c,b" gap="10"><image src="red"/><graph name="second" size="100,60"/></row>
        <row at="0,100" size="750,20" align="spread"><image repeat="3" name="spread{i}" src="red"/></row>
        <grid at="100,100" columns="2" cell="100,50" gap="10"><image repeat="3" name="cell{n}" src="red"/></grid>
    </view>)");
    // The address joins the package id testtest and the component id abcde.
    page = Package::createObject("ui://testtestabcde").as<Component>();
    Root::instance()->addChild(page);
    page->addRelation(Root::instance(), Relation::Size);
    // The taller page gains 290. Things under the middle anchor move by 145, those at the bottom
    // by 290, those pinned to the top stay, and the inset one grows. The row with "second" is 40 +
    // 10 + 100 wide, so it starts at 300 and "second" at 350. Spreading leaves gaps of (750 - 3 *
    // 40) / 2 = 315, which puts spread1 at 355. The cell of cell3 starts at (100, 160), and
    // centring the picture adds (30, 15).
    const std::tuple<std::string, Rect, Rect> cases[] = {
        {"plain", {10, 20, 30, 40}, {10, 165, 30, 40}},       {"filling", {10, 20, 730, 1294}, {10, 20, 730, 1584}},
        {"corner", {660, 1284, 80, 40}, {660, 1574, 80, 40}}, {"rider", {5, 5, 5, 5}, {5, 295, 5, 5}},
        {"member", {350, 7, 50, 50}, {350, 7, 50, 50}},       {"second", {350, 1274, 100, 60}, {350, 1564, 100, 60}},
        {"spread1", {355, 100, 40, 20}, {355, 245, 40, 20}},  {"cell3", {130, 175, 40, 20}, {130, 320, 40, 20}},
    };
    for (const auto& [name, designed, taller] : cases) EXPECT_EQ(find(name)->bounds(), designed) << name;
    // Twice the designed width, so the scale is 2 and the page becomes 750 by 1624. "plain" at
    // (10, 165) is therefore at (20, 330) on the screen.
    Screen::setSize(1500, 3248);
    frames(1);
    for (const auto& [name, designed, taller] : cases) EXPECT_EQ(find(name)->bounds(), taller) << name;
    EXPECT_EQ(find("plain")->localToGlobal(), (Vec2{20, 330}));
}

/// What is hidden in a row or column that folds leaves no room: the others close up where the line's place or
/// alignment puts them, and open out again.
TEST_F(Layout, AFoldingLineClosesUpOverWhatIsHidden) {
    show(R"(<row at="c,10" gap="10" fold="true">
              <graph name="a" size="100,20"/><graph name="b" size="50,20"/><graph name="c" size="100,20"/>
            </row>
            <row at="0,40" size="750,20" gap="10" align="right" fold="true">
              <graph name="d" size="100,20"/><graph name="e" size="100,20" visible="false"/>
            </row>
            <column at="0,b" gap="10" fold="true"><graph name="f" size="20,100"/><graph name="g" size="20,100"/></column>
            <row at="c,70" gap="10"><graph name="h" size="100,20"/><graph name="i" size="100,20"/></row>)");
    // Names to hide, and where some of the others must then be. Names in neither list are shown
    // but not checked.
    struct Case {
        std::vector<std::string_view> hidden;
        std::vector<std::pair<std::string_view, Vec2>> places;
    };
    // With a, b and c shown, the centred row is 100 + 10 + 50 + 10 + 100 = 270 wide and starts at
    // (750 - 270) / 2 = 240. Without b it is 210 wide and starts at 270. The column ends at 1334,
    // so f moves from 1124 to 1234 when g is hidden. The last row does not fold: h stays at 270
    // though i is hidden.
    const Case cases[] = {
        {{"e"}, {{"a", {240, 10}}, {"b", {350, 10}}, {"c", {410, 10}}, {"d", {650, 40}}, {"f", {0, 1124}}}},
        {{"b", "e", "g"}, {{"a", {270, 10}}, {"c", {380, 10}}, {"d", {650, 40}}, {"f", {0, 1234}}}},
        {{"a", "c", "d"}, {{"b", {350, 10}}, {"e", {650, 40}}, {"f", {0, 1124}}, {"g", {0, 1234}}}},
        {{"i"}, {{"a", {240, 10}}, {"c", {410, 10}}, {"d", {540, 40}}, {"e", {650, 40}}, {"h", {270, 70}}}},
    };
    for (const auto& [hidden, places] : cases) {
        // Sets the visibility of every widget, so that no case depends on the one before.
        for (const std::string_view name : {"a", "b", "c", "d", "e", "f", "g", "h", "i"}) {
            find(name)->setVisible(std::ranges::find(hidden, name) == hidden.end());
        }
        for (const auto& [name, place] : places) EXPECT_EQ(find(name)->position(), place) << name;
    }
}

TEST_F(Layout, ParametersStylesAndRepeatsFillInDefinitions) {
    // Attributes of a use fill the parameters of Price, and those left out take the defaults in
    // params. Only b passes a coin, so only b gets that picture. The title goes to the child of
    // that name.
    show(R"(<use name="a" of="Price" title="60"/>
            <use name="b" of="Price" skin="blue" coin="red" size="300,80" select="c1=1"/>
            <text each="拳|掌" index="2" text="{n}{each}" style="faint" font="30"/>)",
         R"(<component name="Price" size="200,80" params="skin=red; coin=">
              <controller name="c1" pages="2"/>
              <image name="skin" src="{skin}" size="*"/><image name="coin" src="{coin}" if="{coin}"/><text name="title"/>
            </component>)");
    EXPECT_EQ(find("a/skin")->icon(), "ui://Test/red");
    EXPECT_EQ(find("a/title")->text(), "60");
    EXPECT_FALSE(find("a/coin"));
    EXPECT_EQ(find("b/skin")->icon(), "ui://Test/blue");
    EXPECT_EQ(find("b/skin")->width(), 300);
    EXPECT_TRUE(find("b/coin"));
    EXPECT_EQ(find<Component>("b")->getController("c1")->selectedIndex(), 1);
    // The repeat takes one index for each value, starting at 2, so the second text is child 3. {n}
    // counts from 1, whereas {i} counts from 0. The font on the element wins over the style, which
    // still gives the colour.
    const Ref<TextField> second = page->getChildAt<TextField>(3);
    EXPECT_EQ(second->text(), "2掌");
    EXPECT_EQ(second->fontSize(), 30);
    EXPECT_EQ(second->color(), (Color{0, 1, 0, 0.5f}));
}

// Logs what a component already has at each of its two callbacks. It also changes its own size and
// visibility while being built, to show which of these the parent's settings leave alone. The log
// is borrowed and must outlive the recorder.
class Recorder final : public Component {
public:
    explicit Recorder(std::vector<std::string>& log) : _log(log) {}

    void ConstructFromXML() override {
        _log.push_back(
            fmt::format("built '{}' with {} children, data {}", name, numChildren(), customData.value_or("none")));
        setSize(11, 11);
        setVisible(false);
    }
    void Setup_AfterAdd() override {
        _log.push_back(fmt::format("set up '{}', data {}", name, customData.value_or("none")));
    }

private:
    std::vector<std::string>& _log;
};

TEST_F(Layout, CreatorsBuildNestedItemsBeforeTheirParentsSettingsApply) {
    // Creators may be registered by id or by name, and must be in place before show builds the
    // page.
    ObjectFactory::setCreator("ui://testtestinner", [this] { return make<Recorder>(log); });
    ObjectFactory::setCreator("ui://Test/Page", [this] { return make<Recorder>(log); });
    show("<use index='0' field='a' of='Inner' at='5,6' data='glow'/>",
         "<item name='Inner' id='inner' size='50,50'><graph index='1'/></item>");
    // When 'a' is built it has its name and children, with index 0 filled in, but its data comes
    // with the later set up. The page is built after its content and gets no set up, as no parent
    // places it.
    EXPECT_THAT(log, ElementsAre("built 'a' with 2 children, data none", "set up 'a', data glow",
                                 "built '' with 1 children, data none"));
    // The position comes from the use, which gives no size, so the 11 by 11 set while building
    // stays.
    EXPECT_EQ(find("a")->bounds(), (Rect{5, 6, 11, 11}));
    EXPECT_FALSE(find("a")->visible());
    EXPECT_FALSE(Package::createObject("ui://testtestother"));
    EXPECT_FALSE(Package::createObject("absent", "Inner"));

    Package::createObjectAsync("ui://Test/red", [this](const Ref<Widget>& image) { log = {image->icon()}; });
    // The callback must wait for the next frame, even though the package is already loaded.
    EXPECT_EQ(log.size(), 3);
    frames(1);
    EXPECT_THAT(log, ElementsAre("ui://Test/red"));
}

}  // namespace
}  // namespace platform::ui
