/*
 * Checks the formulas behind production, durations, prices, milestones and forecasts against
 * numbers worked out by hand. The tests write the inputs straight into the fixture's world.
 * set_levels() brings the derived figures up to date, whereas other direct changes need
 * update_production_and_cost() before production is read. Limits appear throughout: levels past
 * the last milestone, ids that cannot be an index, and results too large for a double.
 */
#include "support/fixture_world.h"

#include <cmath>

using mollarks::logic;
using enum logic::multiplier_type;

using logic_formulas = support::fixture_world;

TEST_F(logic_formulas, production_multiplies_every_factor_and_adds_the_boost_to_the_permanent_multiplier)
{
    world().dark_energy = 40;
    world().actived_upgrades = {0, 1, 2, -1, 99};
    world().actived_dark_upgrades = {0, 2, 3};
    world().permanent_multipliers = 3;
    world().profit_multipliers = 2;
    world().speed_multipliers = 2;
    disaster(1).crystal_upgrades_count = 1;
    mollarks::game::system().cheats.multiplier = 100;
    set_levels({10, 6, 6});

    // The dark energy factor is 1 + 40 * 5 / 100 = 3. The boost of 2 is added to the permanent 3
    // and not multiplied with it, and the whole product is 314685. The speed multiplier is absent
    // because this disaster has no manager. The cheat multiplier counts only once developer_build
    // is set.
    const double dark_energy = 1 + 40 * (2 + 1 + 2) / 100.0;
    const double expected =
        dark_energy * 2 /*goal*/ * (3 * 1.5) /*milestones*/ * (2 * 5) /*upgrades*/ * 7.77 * 5 * (3 + 2) * 6 /*levels*/;
    EXPECT_DOUBLE_EQ(disaster(1).production_in_sec, expected);

    config().developer_build = true;
    m_logic->update_production_and_cost(1, false);
    EXPECT_DOUBLE_EQ(disaster(1).production_in_sec, expected * 100);
}

TEST_F(logic_formulas, a_short_managed_cycle_turns_its_speed_into_production)
{
    hire(2);
    set_levels({1, 0, 2});
    EXPECT_FALSE(m_logic->is_small_duration(2));
    EXPECT_EQ(disaster(2).production_in_sec, 20 * 2);

    disaster(2).boost_end_time = start_time + 60;
    disaster(2).boost_multiplier = 5;
    world().speed_multipliers = 2;
    world().permanent_multipliers = 1;
    set_levels({8, 8, 8});
    EXPECT_DOUBLE_EQ(m_logic->get_duration(2), 0.5 / (5 * 2 * 2 * 3));
    // The four speed factors shorten the cycle to 0.5 / 60 seconds and also enter the production.
    // The world's speed multiplier of 2 is added to the permanent 1, so 28800 is 90 times the
    // unmanaged 320 below, not 60 times.
    EXPECT_EQ(disaster(2).production_in_sec, 2 * 3 /*goals*/ * 2 /*milestone*/ * 5 /*boost*/ * 20 * (1 + 2) * 8);

    disaster(2).has_manager = false;
    m_logic->update_production_and_cost();
    EXPECT_EQ(disaster(2).production_in_sec, 2 * 20 * 8);
}

TEST_F(logic_formulas, a_milestone_is_reached_by_its_owner_and_a_goal_by_all)
{
    set_levels({9, 10, 0});
    EXPECT_EQ(m_logic->get_accumulated_levels_multiplier(1, profit), 1.5);
    EXPECT_EQ(m_logic->get_the_reward_all_disasters_achieved(), nullptr);

    set_levels({10, 7, 30});
    EXPECT_EQ(m_logic->get_accumulated_levels_multiplier(1, profit), 4.5);
    // The lowest level, 7, decides: the group goal at 6 is reached, but the speed goal is not, so
    // its factor stays 1.
    EXPECT_EQ(m_logic->get_the_reward_all_disasters_achieved()->m_level, 6);
    EXPECT_EQ(m_logic->get_accumulated_all_levels_multiplier(speed), 1);
    EXPECT_FALSE(m_logic->is_all_group_rewards_achieved());

    set_levels({10, 0, 0});
    EXPECT_EQ(m_logic->get_accumulated_levels_multiplier(1, profit), 1);
}

TEST_F(logic_formulas, finds_the_milestones_around_a_level)
{
    // At a milestone the previous one is the level itself. Past the last, both answers stay at 20.
    const std::array<int, 3> cases[] = {{0, 0, 5}, {4, 0, 5}, {5, 5, 10}, {19, 10, 20}, {20, 20, 20}, {25, 20, 20}};
    for (const auto [level, previous, next] : cases) {
        EXPECT_EQ(m_logic->get_prev(0, level), previous) << level;
        EXPECT_EQ(m_logic->get_next(0, level), next) << level;
    }
}

TEST_F(logic_formulas, the_power_tier_replaces_the_reality_crystals_once_all_have_one)
{
    disaster(0).crystal_upgrades_count = disaster(1).crystal_upgrades_count = 1;
    // The argument false drops the decimals, turning 7.77 into 7. Disaster 2 has no crystal
    // upgrade yet, so its factor is 1, and the power tiers take effect only once it has one.
    EXPECT_EQ(m_logic->get_crystals_upgrade_multiplier(0, false), 7);
    EXPECT_EQ(m_logic->get_crystals_upgrade_multiplier(2, true), 1);

    disaster(2).crystal_upgrades_count = 1;
    const std::tuple<int, double, double> tiers[] = {
        {0, 17.77, 77.77}, {1, 77.77, 777.77}, {2, 777.77, 7777.77}, {3, 7777.77, 1}, {-1, 17.77, 1}};
    for (const auto [tier, factor, next] : tiers) {
        world().power_crystal_upgrades = tier;
        EXPECT_DOUBLE_EQ(m_logic->get_crystals_upgrade_multiplier(0, true), factor);
        EXPECT_DOUBLE_EQ(m_logic->get_next_power_crystals_upgrade_multiplier(true), next);
        EXPECT_EQ(m_logic->is_all_disasters_fully_upgraded_with_crystals(), tier == 3) << tier;
    }
    config().add_decimals_for_crystal_upgrade = false;
    EXPECT_EQ(m_logic->get_crystals_upgrade_multiplier(0, true), 17);
}

TEST_F(logic_formulas, prices_grow_with_the_levels_that_were_not_free)
{
    // The sum is 4 * (1 + 1.07 + ... + 1.07^9). The first level costs 4, so an energy of 4 pays
    // for exactly one. Doubling over 5000 levels exceeds a double and is held at 1e307.
    EXPECT_NEAR(m_logic->get_price_of_upgrade(1.07, 4, 2, 10), 55.266, 0.001);
    world().energy = 4;
    EXPECT_EQ(m_logic->get_max_upgrades_available(1.07, 4, 2), 1);
    EXPECT_EQ(m_logic->get_price_of_upgrade(2, 4, 2, 5000), 1e307);

    world().actived_dark_upgrades = {1};
    EXPECT_EQ(m_logic->get_levels_count_for_cost_calculating(0), 0);
    set_levels({6});
    // The price is 4 * 2^3 at level 6, so three of the six levels do not raise it.
    EXPECT_EQ(disaster(0).cost, 4 * 8);
    EXPECT_EQ(m_logic->get_price_of_levels(0, 2), 64 + 128);
}

TEST_F(logic_formulas, dark_energy_and_power_crystals_are_priced_by_world)
{
    const std::array<double, 3> dark_energy = {20, 20, 40};
    const std::array<double, 3> growth = {991, 802, 119};
    for (const int index : {0, 1, 2}) {
        enter_world(index);
        world().lifetime_atoms = 4e13;
        // In world 0, 4e13 atoms are worth 30 and a ninth of them 10, which leaves 20. A starting
        // point above the lifetime atoms gives 0, not a negative amount.
        world().start_lifetime_energy = 4e13 / 9;
        EXPECT_NEAR(m_logic->get_dark_energy(), dark_energy[index], 1e-12);
        world().start_lifetime_energy = 5e13;
        EXPECT_EQ(m_logic->get_dark_energy(), 0);

        EXPECT_EQ(m_logic->get_price_of_power_crystals_to_create(1), 1e33);
        world().power_crystals_created = 1;
        EXPECT_DOUBLE_EQ(m_logic->get_price_of_power_crystals_to_create(2), 1e33 * std::pow(growth[index], 2));
    }
}

TEST_F(logic_formulas, counts_the_affordable_upgrades_that_are_not_bought)
{
    world().dark_energy = 100;
    world().actived_dark_upgrades = {0, 7, -3};
    EXPECT_EQ(m_logic->get_num_dark_energy_upgrades_available(), 1);
    EXPECT_EQ(m_logic->get_num_dark_energy_upgrades_available(100), 0);
    EXPECT_FALSE(m_logic->has_upgrades_available(false));
    EXPECT_TRUE(m_logic->has_upgrades_available(true));
}

TEST_F(logic_formulas, the_buy_amount_follows_the_mode_and_max_is_not_held_to_the_last_milestone)
{
    using enum mollarks::world_save_data::upgrade_type_t;
    set_levels({3});
    const struct {
        mollarks::world_save_data::upgrade_type_t mode;
        int level;
        double energy;
        int levels;
    } cases[] = {
        {x1, 3, 0, 1},    {x10, 3, 0, 10},    {x100, 3, 0, 100},   {Next, 3, 0, 2},
        {Next, 12, 0, 8}, {Max, 3, 95, 1},    {Max, 3, 96, 2},     {Max, 3, 1e12, 34},
        {Max, 3, 0, 0},   {x10, 20, 1e12, 0}, {Next, 20, 1e12, 0}, {Max, 20, 1e12, 0},
    };
    for (const auto& [mode, level, energy, levels] : cases) {
        world().upgrade_type = mode;
        world().energy = energy;
        EXPECT_EQ(m_logic->get_num_upgrades(0, level), levels) << static_cast<int>(mode) << " at " << level;
    }
}

TEST_F(logic_formulas, a_manager_is_on_offer_while_its_disaster_lacks_it_and_the_energy_pays)
{
    const struct {
        double energy;
        bool managed;
        bool cheaper;
        bool offered;
    } cases[] = {
        {49, false, false, false}, {50, false, false, true},  {999, true, false, false},
        {1000, true, false, true}, {1000, true, true, false},
    };
    disaster(1).has_manager = true;
    for (const auto& [energy, managed, cheaper, offered] : cases) {
        world().energy = energy;
        disaster(0).has_manager = managed;
        disaster(0).has_cheaper_manager = cheaper;
        EXPECT_EQ(m_logic->has_managers_available(), offered) << energy;
    }
}

TEST_F(logic_formulas, a_forecast_is_what_the_span_then_pays)
{
    hire(1);
    hire(2);
    disaster(1).timer = 4;
    m_logic->run(0);
    set_levels({1, 1, 3});

    EXPECT_EQ(m_logic->get_energy_after_time(1, 0, 0), 120);
    const double forecast = m_logic->get_energy_after_time(106, 7, 3);
    // Disaster 1 already has 4 seconds on its timer, so it counts 110 seconds where disaster 2
    // counts 106. The arguments 7 and 3 add 10 to each term, and the total is 14532.
    EXPECT_EQ(forecast, 1 * (2 + 10) + 5 * (110 + 10) + 120 * (106 + 10));
    m_logic->tick_seconds(106, 7, 3);
    EXPECT_EQ(world().energy, forecast);
}

TEST_F(logic_formulas, an_overflow_is_clamped_but_an_unbought_disaster_still_makes_nothing)
{
    world().dark_energy = 1e308;
    m_logic->update_production_and_cost();
    EXPECT_EQ(disaster(0).production_in_sec, 1e307);
    // Infinity times level 0 would be NaN, so a disaster without levels has to come out as 0 and
    // must not be lifted to the cap.
    EXPECT_EQ(disaster(1).production_in_sec, 0);
}
