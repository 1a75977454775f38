/*
 * Checks text conversions, searches and the word filter, mostly through tables of input and
 * expected output. The cases pin down edge behaviour such as rounding at a half, empty pieces,
 * overlapping matches and broken UTF-8.
 */
#include "tests/support/framework/FrameworkTest.h"
#include "vorna-framework/engine/core/ACStringFilter.h"
#include "vorna-framework/engine/core/BaseGameUtils.h"
#include "vorna-framework/engine/core/StringUtils.h"

using namespace VornaEngine;
using namespace testing_support;

namespace {

using S = StringUtils;

TEST(Texts, Conversions) {
    // Rounding goes by the stored binary value, with exact halves away from zero: 0.125 gives
    // 0.13, but 1.005 is held slightly below the half and gives 1.00, while the next double gives
    // 1.01. Floor goes towards minus infinity, so -1.001 gives -1.01. replaceWithSign works
    // through the signs in order and also inside text it has put in: $1 brings in a$2, whose $2
    // then becomes b, and $10 is $1 followed by 0.
    const std::pair<std::string, const char*> cases[] = {
        {S::toMBString(1023), "1023B"},
        {S::toMBString(1536), "1.50KB"},
        {S::toMBString(1'048'575), "1024.00KB"},
        {S::toMBString(3'221'225'472), "3.00GB"},
        {S::roundStrF(0.125F, 2), "0.13"},
        {S::roundStrD(-2.5, 0), "-3"},
        {S::roundStrD2(9.995), "9.99"},
        {S::roundStrD2(2.675), "2.67"},
        {S::roundStrF2(2.675F), "2.67"},
        {S::roundStrD2(1.005), "1.00"},
        {S::roundStrD2(1.0050000000000001), "1.01"},
        {S::roundStrD(0.5, 0), "1"},
        {S::roundStrD(1e21, 1), "1000000000000000000000.0"},
        {S::roundStrD2(-0.001), "0.00"},
        {S::floorStrF2(2.999F), "2.99"},
        {S::floorStrF2(3), "3"},
        {S::floorStrD2(-1.001), "-1.01"},
        {S::getDoubleNumStr(-3), "0-3"},
        {S::trim(" \ta "), "\ta"},
        {S::trimAll("a\u3000b\t c\u00A0"), "abc"},
        {S::firstCharUpper("élan"), "Élan"},
        {S::stringToUnicode("A武"), "65\\u6b66"},
        {S::replaceUnicodePlusToString("U+6B66 U+1F600U+12"), "武 😀U+12"},
        {S::replaceUnicodePlusToString("U+1234 U+12345"), "\u1234 \U00012345"},
        {S::md5("abc"), "900150983cd24fb0d6963f7d28e17f72"},
        {S::replaceWithSign("$2$1 $10", {"a$2", "b"}), "bab ab0"},
        {S::toUtf8(S::toUtf16("a\xFF😀\xE6\xAD")), "a\uFFFD😀\uFFFD"},
        {ExtendMethod::slice("abcd", 1, 3), "bc"}};
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);

    EXPECT_EQ(S::getCharMachineNum("aé武"), 4);
    EXPECT_EQ(S::parseInt(" +12 "), 12);
    // The last one is one more than an int can hold.
    for (const char* bad : {"", "1x", "+-1", "2147483648"})
        EXPECT_THROW(S::parseInt(bad), std::invalid_argument) << bad;
}

TEST(Texts, Searches) {
    EXPECT_THAT(S::split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(S::split("aaa", "aa"), ElementsAre("", "a"));
    // The earliest position wins, and a tie goes to the word listed first: a and ab both start at
    // 1.
    EXPECT_THAT(S::indexOfEx("xaby", {"b", "a", "ab"}), FieldsAre(1, "a"));
    EXPECT_EQ(S::getAnotherIndex("f(a(b)c)d", "(", ")"), 7);
    EXPECT_EQ(S::getAnotherIndex("f(a(b)c", "(", ")"), -1);
    EXPECT_EQ(S::getAnotherIndex("f(a)", "(", ")", 2), -1);
    // A second opening marker before the closing one starts the value afresh, so x is lost and b
    // kept.
    EXPECT_THAT(S::getValueBetween("<a><x<b\n><>", "<", ">"), ElementsAre("a", "b\n", ""));
    // A closing marker may open the next value: the 2 ends a and begins b.
    EXPECT_THAT(S::getValueBetween("1a2b3", "[0-9]", "[0-9]"), ElementsAre("a", "b"));
    // A value starts where the shortest text of its opening marker ends.
    EXPECT_THAT(S::getValueBetween("aaab>", "a+", ">"), ElementsAre("aab"));
    // A dot in a marker stands for any character, a line break too; an escaped one is a dot.
    EXPECT_THAT(S::getValueBetween("<\n>v;\n", "<.>", ";."), ElementsAre("v"));
    EXPECT_THAT(S::getValueBetween("<\n>a<.>b;", "<\\.>", ";"), ElementsAre("b"));
}

TEST(WordFilter, MasksWhatItFinds) {
    // Latin words match in either case but only as whole words; Chinese ones match anywhere, even
    // across a space or a dot, which is masked with them. Where 坏 and 坏蛋 both fit, the shorter
    // wins in either order of the list.
    const std::tuple<SList<std::string>, std::string, const char*> cases[] = {
        {{"abc"}, "XX ABC XX", "XX *** XX"},
        {{"abc"}, "xxabcxx", "xxabcxx"},
        {{"ass"}, "class assist, an ass.", "class assist, an ***."},
        {{"ab", "abc"}, "abc abcd", "*** abcd"},
        {{" 坏蛋 ", "  "}, "坏 蛋和坏.蛋", "***和***"},
        {{"坏", "坏蛋"}, "坏蛋", "*蛋"},
        {{"坏蛋", "坏"}, "坏蛋", "*蛋"},
        {{"甲甲乙"}, "甲甲甲乙", "甲***"},
        {{"甲乙丁", "乙丙"}, "甲乙丙", "甲**"},
        {{"甲乙丙丁", "乙丙"}, "甲乙丙戊", "甲乙丙戊"},
        {{"甲.乙"}, "好甲.乙", "好***"},
        {{"i"}, "\u0130", "\u0130"},
        {{}, "any", "any"}};
    for (const auto& [words, text, masked] : cases) {
        BaseGameUtils::initStrFilter(words);
        EXPECT_EQ(BaseGameUtils::replaceSensitiveWord(text), masked);
        EXPECT_EQ(BaseGameUtils::hasSensitiveWord(text), text != masked) << text;
    }
    // With false as the last argument a word also matches inside another, unlike the class assist
    // case above.
    ACStringFilter anywhere(u"", u'#', false);
    anywhere.init({"ass"});
    EXPECT_EQ(anywhere.replace("class"), "cl###");
}

}  // namespace
