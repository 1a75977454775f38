#include <gmock/gmock.h>

#include "vorna-platform/base/Repeats.h"

namespace platform {
namespace {

using testing::ElementsAre, testing::Field, testing::IsEmpty;

constexpr int64_t Minute = Repeats::DefaultPeriodMs;

TEST(Repeats, AKindGoesThroughOnceAndThenAsACountEachPeriod) {
    Repeats repeats;
    EXPECT_TRUE(repeats.admit("net", "index 5 of 3", 0));
    // The same place with other numbers is the same kind; another tag or text is another.
    for (int64_t ms = 16; ms < Minute; ms += 16) EXPECT_FALSE(repeats.admit("net", "index 6 of 3", ms));
    EXPECT_TRUE(repeats.admit("io", "index 5 of 3", 100));
    EXPECT_TRUE(repeats.admit("net", "index five", 100));
    EXPECT_THAT(repeats.due(Minute - 1), IsEmpty());

    const auto summaries = repeats.due(Minute);
    ASSERT_EQ(summaries.size(), 1U);
    EXPECT_EQ(summaries[0].text, "index 5 of 3");
    EXPECT_EQ(summaries[0].repeats, Minute / 16 - 1);
    EXPECT_EQ(describeRepeats(summaries[0]), "3749 more like this in the last 60 s:\nindex 5 of 3");

    // Still repeating: counted into the next period. Then quiet for one, and forgotten: news once more.
    EXPECT_FALSE(repeats.admit("net", "index 7 of 3", Minute + 5));
    EXPECT_THAT(repeats.due(2 * Minute), ElementsAre(Field(&Repeats::Summary::repeats, 1)));
    EXPECT_THAT(repeats.due(3 * Minute), IsEmpty());
    EXPECT_TRUE(repeats.admit("net", "index 8 of 3", 3 * Minute));
}

TEST(Repeats, KindsPastTheCapacityAreCountedTogether) {
    Repeats repeats(Minute, 2);
    EXPECT_TRUE(repeats.admit("", "a", 0));
    EXPECT_TRUE(repeats.admit("", "b", 0));
    EXPECT_TRUE(repeats.admit("", "c", 0));
    for (const char* text : {"d", "e", "f", "a"}) EXPECT_FALSE(repeats.admit("", text, 1));
    const auto summaries = repeats.due(Minute);
    EXPECT_EQ(summaries.size(), 2U);
    EXPECT_THAT(summaries, testing::Contains(Field(&Repeats::Summary::repeats, 3)));
}

}  // namespace
}  // namespace platform
