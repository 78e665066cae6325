/*
 * Checks the initial cost of a disaster under its two discounts.
 */
#include "core/save/world_save_data.h"

#include <gtest/gtest.h>

using namespace mollarks;

TEST(world_save_data, the_cheaper_manager_discounts_by_world_and_the_small_one_everywhere)
{
    world_save_data::disaster_desc disaster{.initial_cost = 1000};
    EXPECT_EQ(disaster.get_initial_cost(0), 1000);

    disaster.has_cheaper_manager = true;
    EXPECT_DOUBLE_EQ(disaster.get_initial_cost(0), 0.01);
    EXPECT_DOUBLE_EQ(disaster.get_initial_cost(1), 750);
    EXPECT_DOUBLE_EQ(disaster.get_initial_cost(2), 1000);

    disaster.has_small_cheaper_manager = true;
    // The discounts multiply: in world 1 the first leaves 750 of 1000, and the small one takes a
    // tenth of that, leaving 675.
    EXPECT_DOUBLE_EQ(disaster.get_initial_cost(1), 675);
}
