#include "windows/boosters/warps_controller.h"
#include "windows/boosts/timed_boost.h"

#include <gtest/gtest.h>

namespace {

using namespace mollarks;

// A boost's period is plural only above one hour; a quick warp's length is singular only at one.
TEST(hours_texts, a_boost_and_a_quick_warp_differ_only_below_one_hour)
{
    const struct {
        std::int64_t hours;
        std::string boost;
        std::string warp;
    } cases[] = {
        {0, "0 hour", "0 hours"},
        {1, "1 hour", "1 hour"},
        {3, "3 hours", "3 hours"},
        {-2, "-2 hour", "-2 hours"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(hours_text(each.hours), each.boost) << each.hours;
        EXPECT_EQ(warps_controller::warp_length_text(each.hours), each.warp) << each.hours;
    }
}

} // namespace
