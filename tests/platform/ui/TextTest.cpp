/*
 * Checks text from markup to typing: how tags become styled letters, where lines break or are cut,
 * and how text fields, links and inputs use the result. The parsing and line tests call StyledText
 * and TextLayout directly, with no page and no font, so widths follow simply from the letter size.
 * The other tests build fields with show and use the fixture's input and log.
 */
#include "tests/platform/ui/UiFixture.h"
#include "tests/support/scene/SampleScene.h"
#include "vorna-platform/ui/TextLayout.h"

namespace platform::ui {
namespace {

using Text = UiTest;

TEST_F(Text, MarkupNestsAndStrayBracketsStay) {
    const StyledText text = StyledText::parse("a[COLOR=#FF0000]b[size=40]c[/size]d[/color]e", true, 20, Color::black());
    ASSERT_EQ(text.plain(), "abcde");
    // The tags match in either case and nest: closing the size returns "d" to 20 while the outer
    // red still holds.
    EXPECT_EQ(text.letters[2].size, 40);
    EXPECT_EQ(text.letters[3].size, 20);
    EXPECT_EQ(text.letters[3].color, Color::rgb(0xff0000));
    EXPECT_EQ(text.letters[4].color, Color::black());

    // Only known tags are removed, even when unclosed or closed without an opening; other brackets
    // stay as text. Both carriage return forms become one newline, and a broken or cut-off byte
    // sequence becomes a single replacement character.
    const std::pair<std::string, std::string> cases[] = {{"[甲]x[", "[甲]x["},
                                                         {"[[size=9]x[/color]]", "[x]"},
                                                         {"a\r\nb\rc", "a\nb\nc"},
                                                         {"a\xff", "a�"},
                                                         {"a\xe5\x89", "a�"}};
    for (const auto& [source, plain] : cases) EXPECT_EQ(StyledText::parse(source, true, 20, {}).plain(), plain);
    EXPECT_EQ(StyledText::parse("[size=9]x", false, 20, {}).plain(), "[size=9]x");
}

TEST_F(Text, LinesNeverStartWithClosingPunctuationNorSplitWords) {
    // At size 10 a Chinese character is 10 wide and a Latin letter or digit 5, so a line of 40
    // holds four or eight. In "一二三四，五" the comma would open the second line, so 四 goes down with
    // it. An opening bracket may not end a line either, and "1234" moves whole because 30 + 20
    // exceeds 40. Only a word longer than a line is split. Newlines stay at the end of their
    // line's text.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"一二三四五", {"一二三四", "五"}},         {"一二三四，五", {"一二三", "四，五"}},
        {"一二三四。」五", {"一二三", "四。」五"}}, {"一二三（四）", {"一二三", "（四）"}},
        {"一二三1234五", {"一二三", "1234五"}},     {"ab cdefgh i", {"ab ", "cdefgh i"}},
        {"abcdefghij", {"abcdefgh", "ij"}},         {"一\n\n二", {"一\n", "\n", "二"}},
    };
    for (const auto& [source, expected] : cases) {
        const TextLayout layout(StyledText::parse(source, true, 10, {}), {{40, 0}, Axes::Y}, nullptr);
        std::vector<std::string> lines;
        for (int line = 0; line < layout.lineCount(); ++line) lines.push_back(layout.lineText(line));
        EXPECT_EQ(lines, expected);
    }
}

TEST_F(Text, GrowsWithItsWordsOrShrinksToItsBox) {
    Stage::registerFont("sample", testing_support::sampleFont());
    Stage::setDefaultFont("sample");
    show("<text name='free' at='c,0'/><text name='tall' size='60,auto'/><text name='boxed' size='100,26'/>");
    for (const char* name : {"free", "tall", "boxed"}) find(name)->setText("[color=#ff0000]天下武功[/color]唯快不破");
    // Eight characters of 20 make 160, centred on the page at (750 - 160) / 2 = 295. At a width of
    // 60 three fit on a line, giving three lines of 25.
    EXPECT_EQ(find("free")->bounds(), (Rect{295, 0, 160, 25}));
    EXPECT_EQ(find("tall")->size(), (Vec2{60, 75}));
    // The 160 wide line has to shrink into 100. The tolerance leaves room for the size at which it
    // ends up.
    EXPECT_NEAR(find<TextField>("boxed")->textWidth(), 97, 3);
    EXPECT_EQ(find<TextField>("boxed")->plainText(), "天下武功唯快不破");
}

TEST_F(Text, ALineThatMayNeitherWrapNorShrinkEndsInAnEllipsisWhereItIsCut) {
    // Four characters fill 40 exactly and stay whole. With more, the ellipsis needs 10 itself, so
    // three remain before it. A cut line keeps its newline, and the line after it is judged
    // separately.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"一二三四", {"一二三四"}},
        {"一二三四五六", {"一二三…"}},
        {"[color=#ff0000]一二三四[/color]五", {"一二三…"}},
        {"一二三四五\n六", {"一二三…\n", "六"}},
    };
    TextLayout::Box box{.size = {40, 10}, .wraps = false, .shrinks = false};
    for (const auto& [source, expected] : cases) {
        const TextLayout layout(StyledText::parse(source, true, 10, {}), box, nullptr);
        std::vector<std::string> lines;
        for (int line = 0; line < layout.lineCount(); ++line) lines.push_back(layout.lineText(line));
        EXPECT_EQ(lines, expected) << source;
        EXPECT_LE(layout.size().x, 40);
    }
    // With shrinking allowed, the whole text is kept and nothing is replaced by an ellipsis.
    box.shrinks = true;
    EXPECT_EQ(TextLayout(StyledText::parse("一二三四五六", true, 10, {}), box, nullptr).lineText(0), "一二三四五六");
}

TEST_F(Text, VariablesShowWhenFlushed) {
    show("<text name='t' text='第{level=1}重{other}'/>");
    const Ref<TextField> text = find<TextField>("t");
    text->setVar("level", "12");
    // Setting a variable changes nothing visible until the flush. Until then the default written
    // in the braces shows, and a variable with neither value nor default stays as written.
    EXPECT_EQ(text->plainText(), "第1重{other}");
    text->flushVars();
    EXPECT_EQ(text->plainText(), "第12重{other}");
}

TEST_F(Text, OnlyTheLinkOfARichTextTakesClicks) {
    show("<graph index='0' field='below'/><rich name='r' text='同意[url=https://a.example/?x=1]协议[/url]'/>");
    find("below")->onClick.add(note("below"));
    find<RichTextField>("r")->onClickLink.add([this](Event& event) { log.push_back(event.link); });
    // Characters are 20 wide, so the link spans x 40 to 80. The first tap hits ordinary text and
    // passes through to the graph; the second hits the link and goes no further.
    tap({10, 10});
    tap({60, 10});
    EXPECT_THAT(log, ElementsAre("below", "https://a.example/?x=1"));
}

TEST_F(Text, AnInputTakesAnInputMethodKeysAndPaste) {
    using enum InputEvent::Type;
    show("<input name='i' size='300,40' prompt='姓名' limit='5'/>");
    const Ref<TextInput> input = find<TextInput>("i");
    input->onFocusIn.add(note("in"));
    input->onFocusOut.add(note("out"));
    input->onChanged.add([&] { log.push_back(input->text()); });
    // Nothing has the focus yet, so the typed text is dropped and the prompt still shows.
    post({.type = InputEvent::Type::Text, .text = "lost"});
    EXPECT_EQ(input->plainText(), "姓名");

    tap({200, 20});
    EXPECT_TRUE(Input::textInputArea());
    post({.type = Composition, .text = "zhang"});
    // While a composition is open, Backspace belongs to the input method and must not touch the
    // field.
    post({.type = KeyDown, .key = Key::Backspace});
    EXPECT_EQ(input->plainText(), "zhang");
    // Committed text replaces the composition. Only this step is logged as a change; the composing
    // step before it is not.
    post({.type = InputEvent::Type::Text, .text = "张三丰"});
    post({.type = KeyDown, .key = Key::Left});
    post({.type = KeyDown, .key = Key::Backspace});
    // The caret stands between 张 and 丰. The paste loses its newline, and with two of five
    // characters used only "abc" fits.
    Input::setClipboard("a\nbcdef");
    post({.type = KeyDown, .key = Key::LeftControl});
    post({.type = KeyDown, .key = Key::V});
    post({.type = KeyUp, .key = Key::LeftControl});
    tap({200, 500});
    // A text set from code is not reported as a change, so the log ends with the lost focus.
    input->setText("from code");
    EXPECT_THAT(log, ElementsAre("in", "张三丰", "张丰", "张abc丰", "out"));

    input->requestFocus();
    // Disposing a focused input has to end text input as well, or the area would stay set for a
    // field that no longer exists.
    page->dispose();
    EXPECT_FALSE(Input::textInputArea());
}

}  // namespace
}  // namespace platform::ui
