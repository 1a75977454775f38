/*
 * Checks that a mail's time in seconds is shown eight hours ahead of UTC, 0 as 08:00:00, and that
 * times outside the years 1 to 9999 are held at the nearest end.
 */
#include <gtest/gtest.h>

#include <limits>

#include "vorna-game/economy/mail/MailViews.h"

namespace Vorna {
namespace {

TEST(MailTime, IsShownInChinaWhateverTheServerSends) {
    const std::pair<int64_t, const char*> cases[] = {
        {0, "1970-01-01 08:00:00"},
        {86'399, "1970-01-02 07:59:59"},
        {std::numeric_limits<int64_t>::max(), "9999-12-31 23:59:59"},
        {253'402'300'800, "9999-12-31 23:59:59"},
        {-86'400, "1969-12-31 08:00:00"},
        {std::numeric_limits<int64_t>::min(), "1-01-01 00:00:00"},
    };
    for (const auto& [time, shown] : cases) EXPECT_EQ(UIMailLogic::formatTime(time), shown) << time;
}

}  // namespace
}  // namespace Vorna
