#include "playtest/monkey/monkey.h"
#include "support/device.h"

#include <gtest/gtest.h>

namespace {

using playtest::monkey::origin;

void expect_the_game_to_hold(origin from)
{
    constexpr int actions = 400;
    const support::device device;
    playtest::options options = device.options;
    options.config.clear();

    const auto report = playtest::monkey::run(options, from, actions);
    EXPECT_TRUE(report.failure.empty()) << report.failure;
    EXPECT_EQ(report.actions, actions);
}

TEST(monkey, breaks_nothing_in_a_new_game)
{
    expect_the_game_to_hold(origin::early);
}

TEST(monkey, breaks_nothing_late_in_the_game)
{
    expect_the_game_to_hold(origin::late);
}

TEST(monkey, breaks_nothing_with_every_switch_on)
{
    expect_the_game_to_hold(origin::switches);
}

} // namespace
