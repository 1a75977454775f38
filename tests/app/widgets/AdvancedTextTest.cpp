/*
 * Feeds short strings to the word filter, the picture font and the rich-text label, then compares
 * the markup, positions and geometry that come out. The first three tests use the objects without
 * a scene, so their numbers can be counted by hand. The last one puts a label and its font on a
 * scene object, because the picture layer, the underline and the clicks need a layout, a mesh and
 * pointer events.
 */
#include <gmock/gmock.h>

#include "vorna-framework/engine/ui/AdvancedText.h"
#include "vorna-platform/engine/Screen.h"

namespace VornaEngine {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(WordTrie, StarsEveryWordFromTheLeft) {
    DirtWordNode root;
    for (const char* word : {"ab", "cd", "魔头", "efg", "ef"}) DirtWordTool::AddDirtWord(word, root);
    std::vector<DirtWordMatch> match;
    EXPECT_EQ(DirtWordTool::ReplaceDirtWord("xabycd", root, match), "x**y**");
    EXPECT_THAT(match, ElementsAre(FieldsAre(1, u"ab"), FieldsAre(4, u"cd")));
    // One star stands for one character, so 魔头 gives two. The "a" could begin "ab" but fails at
    // "c", and the search has to resume at that same "c" to find "cd".
    EXPECT_EQ(DirtWordTool::ReplaceDirtWord("acd魔头来了", root, match), "a****来了");
    EXPECT_EQ(DirtWordTool::ReplaceDirtWord("efx efg ex", root, match), "**x *** ex") << "a shorter word still counts";
    EXPECT_EQ(DirtWordTool::ReplaceDirtWord("ac", root, match), "ac");
    // The vector was filled by earlier calls, so this holds only if a call clears the old matches
    // even when it finds nothing.
    EXPECT_TRUE(match.empty());

    // The carriage returns must be dropped from the word, or the plain text below would not match
    // it.
    DirtWordTool::Initialize({"\r奸贼\r"});
    EXPECT_TRUE(DirtWordTool::HasDirtWord("打倒奸贼"));
    EXPECT_EQ(DirtWordTool::ReplaceDirtWord("打倒奸贼"), "打倒**");
}

TEST(ImageFonts, TurnSymbolsIntoQuadsWithTheirPlaces) {
    const auto texture = make<platform::Texture>(100, 100);
    const auto wide = make<platform::Sprite>(texture), square = make<platform::Sprite>(texture);
    wide->rect = {0, 0, 20, 10};
    square->rect = {50, 50, 10, 10};
    ImageFont font;
    font.setSymbolData({{"A", wide}, {"BB", square}});
    EXPECT_EQ(font.texture(), texture);

    const ReplacementInfo plain = font.ReplaceText("xAyBB!", 0);
    EXPECT_EQ(plain.ReplacedText, "x<quad width=2.00>y<quad width=1.00>!");
    ASSERT_EQ(plain.Symbols.size(), 2U);
    EXPECT_EQ(plain.Symbols[0].Index, 1);
    // A picture counts as one character here: x is 0, the first quad 1, y 2 and the second quad 3,
    // although "BB" took two.
    EXPECT_EQ(plain.Symbols[1].Index, 3);
    // This is the length of one picture's markup, not the sum of both.
    EXPECT_EQ(plain.ReplacedSpriteLength, 17);
    // The corners run clockwise from the top left: 50/100 and (50 + 10)/100 give 0.5 and 0.6.
    EXPECT_THAT(plain.Symbols[1].UV, ElementsAre(platform::Vec2{0.5F, 0.6F}, platform::Vec2{0.6F, 0.6F},
                                                 platform::Vec2{0.6F, 0.5F}, platform::Vec2{0.5F, 0.5F}));

    const ReplacementInfo sized = font.ReplaceText("xAyBB", 30);
    EXPECT_EQ(sized.ReplacedText, "x<size=30><quad width=2.00></size>y<size=30><quad width=1.00></size>");
    EXPECT_EQ(sized.Symbols[0].Index, 10);
    // Size tags count in full but a quad counts as one: 1 + 9 + 1 + 7 + 1 + 9 = 28.
    EXPECT_EQ(sized.Symbols[1].Index, 28);
    EXPECT_EQ(font.ReplaceText("none", 0).ReplacedSpriteLength, 0);
}

TEST(AdvancedTexts, ShowLinksInTheirColourAndPicturesAsQuads) {
    AdvancedText label;
    label.setOriginalText("去[/http_商铺_open]看看[/007]");
    EXPECT_EQ(label.text, "去<color=#3366cc>商铺</color>看看<quad name=007 size=22 width=1 />");
    ASSERT_EQ(label.hrefInfos().size(), 1U);
    // The opening colour tag has 15 characters, so the link's text starts at 1 + 15 = 16. With
    // four vertices a character it covers 16 * 4 = 64 to 17 * 4 + 3 = 71.
    EXPECT_THAT(label.hrefInfos()[0], FieldsAre(16, 64, 71, true, "商铺", "open", testing::IsEmpty()));
    ASSERT_EQ(label.spriteTags().size(), 1U);
    EXPECT_THAT(label.spriteTags()[0], FieldsAre("007", 28, 484));

    // A picture before a link moves the link's vertices by the length that its markup adds.
    label.setOriginalText("[/001]点[/httpnoline_这里_x]");
    // The index counts the six characters of "[/001]": 6 + 1 + 15 = 22. The vertices count its 33
    // characters of markup: (33 + 1 + 15) * 4 = 196.
    EXPECT_THAT(label.hrefInfos()[0], FieldsAre(22, 196, 203, false, "这里", "x", testing::IsEmpty()));

    label.setOriginalText("a[/http__p]b");
    EXPECT_EQ(label.text, "ab");
    EXPECT_TRUE(label.hrefInfos().empty());

    const int parses = label.parses();
    label.setOriginalText("a[/http__p]b");
    EXPECT_EQ(label.parses(), parses);
    label.setLinkDefautColor(platform::Color::rgb(0xFF0000));
    EXPECT_EQ(label.parses(), parses + 1);
    label.setOriginalText("");
    EXPECT_EQ(label.text, "");
}

TEST(AdvancedTexts, TakeOutTheirPicturesUnderlineTheirLinksAndClickThem) {
    platform::Screen::setSize(750, 1334);
    const Ref<platform::SceneObject> object = platform::SceneObject::create("label");
    const Ref<platform::gui::RectTransform> place = platform::gui::RectTransform::of(object);
    place->setAnchors({0, 0}, {0, 0});
    place->setPivot({0, 0});
    place->setSizeDelta({400, 100});
    place->setAnchoredPosition({0, 0});
    const Ref<AdvancedText> label = object->addComponent<AdvancedText>();
    label->fontSize = 20;
    const auto texture = make<platform::Texture>(100, 100);
    std::vector<SymbolData> symbols;
    for (int i = 0; i < 5; ++i) {
        symbols.push_back({std::to_string(i), make<platform::Sprite>(texture)});
        symbols.back().sprite->rect = {float(10 * i), 0, 10, 10};
    }
    const Ref<ImageFont> font = object->addComponent<ImageFont>();
    font->setSymbolData(symbols);
    label->s_ImageFont = font;
    platform::Scene::update();
    ASSERT_TRUE(label->pictureLayer());
    EXPECT_EQ(object->child(0)->name, "Images");

    label->setOriginalText("去[/http_商铺_open]看看[/002][/009]");
    const std::vector<platform::gui::TextVertex> mesh = label->populateMesh();
    // One glyph of 20 precedes the link's two, on the top line of a label 100 high.
    EXPECT_EQ(label->hrefInfos()[0].boxes, (std::vector<platform::Rect>{{20, 80, 40, 20}}));
    const platform::gui::TextVertex& bar = mesh.at(mesh.size() - 1);
    EXPECT_EQ(bar.position, (platform::Vec2{20, 78})) << "the underline runs just below the link";

    const Image2::Mesh& pictures = label->pictureLayer()->mesh();
    ASSERT_EQ(pictures.vertices.size(), 8U);
    EXPECT_EQ(pictures.triangles, (std::vector<int>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));
    EXPECT_EQ(pictures.vertices[0].position, (platform::Vec2{100, 98}));
    // Tags count from one: "002" takes the symbol at index 1, whose left edge is 10/100.
    EXPECT_EQ(pictures.vertices[0].uv, (platform::Vec2{0.1F, 0.1F})) << "the second symbol";
    EXPECT_EQ(pictures.vertices[4].uv, (platform::Vec2{0, 0.1F})) << "a number past the symbols shows the first";
    EXPECT_EQ(mesh[4 * label->spriteTags()[0].start_index].position, (platform::Vec2{})) << "the quad's glyph is gone";

    std::vector<std::string> clicked;
    label->OnClick().add([&](const std::string& parameter) { clicked.push_back(parameter); });
    // The link's box spans x from 20 to 60, so the first point hits it and the second misses.
    for (const platform::Vec2 at : {platform::Vec2{30, 90}, platform::Vec2{70, 90}}) {
        platform::gui::EventSystem::pointerDown(0, at);
        platform::gui::EventSystem::pointerUp(0, at);
    }
    EXPECT_THAT(clicked, ElementsAre("open"));
    platform::gui::EventSystem::reset();
    platform::Scene::clear();
}

}  // namespace
}  // namespace VornaEngine
