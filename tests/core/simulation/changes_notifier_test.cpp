/*
 * Checks that a badge shows when its counter has grown beyond the number last remembered, and that
 * a throwing counter does not escape from tick().
 */
#include "core/simulation/changes_notifier.h"

#include <gtest/gtest.h>

using mollarks::changes_notifier;

TEST(changes_notifier, shows_what_has_grown_since_the_last_visit_or_the_last_fall)
{
    int count = 5;
    changes_notifier notifier;
    notifier.register_badge("shop", [&] { return count; }, std::less<>(), std::greater<>());
    EXPECT_TRUE(notifier.is_changed("shop"));
    EXPECT_FALSE(notifier.is_changed("unknown"));

    notifier.visited("shop");
    EXPECT_FALSE(notifier.is_changed("shop"));

    count = 2;
    // The tick lowers the remembered number from 5 to 2. Without it, the later rise to 3 would
    // still be below 5 and stay unnoticed.
    notifier.tick();
    EXPECT_FALSE(notifier.is_changed("shop"));

    count = 3;
    notifier.tick();
    EXPECT_TRUE(notifier.is_changed("shop"));
}

TEST(changes_notifier, a_failing_counter_does_not_stop_the_tick)
{
    changes_notifier notifier;
    notifier.register_badge(
        "shop", []() -> int { throw std::runtime_error("broken"); }, std::less<>(), std::greater<>());
    EXPECT_NO_THROW(notifier.tick());
}
