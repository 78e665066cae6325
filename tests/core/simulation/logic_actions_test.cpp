/*
 * Drives the game logic through the player's actions, such as buying, boosting, unlocking worlds,
 * time travel, game over and resets, and checks what they leave behind. The fixture supplies a
 * small world of three disasters, and the tests set its state directly before calling m_logic.
 * Results are read from the live world, from stored_record(), and from the lists of events and
 * messages that m_host collects. Messages that need a free screen wait until main_screen_only is
 * true and time moves on.
 */
#include "support/fixture_world.h"

using testing::ElementsAre;
using testing::IsEmpty;
using buy_amount = mollarks::world_save_data::upgrade_type_t;

using logic_actions = support::fixture_world;

TEST_F(logic_actions, buys_the_chosen_amount_and_charges_only_for_the_levels_given)
{
    // Disaster 0 goes from level L to L + 1 for 4 * 2^L, up to level 20.
    const struct {
        buy_amount amount;
        int level;
        double energy;
        int level_after;
        double energy_after;
    } cases[] = {
        {buy_amount::x1, 1, 7, 1, 7},          {buy_amount::x1, 1, 8, 2, 0},
        {buy_amount::x10, 1, 8183, 1, 8183},   {buy_amount::x10, 1, 8185, 11, 1},
        {buy_amount::x10, 18, 3 << 20, 20, 0}, {buy_amount::x100, 19, 3 << 20, 20, 1 << 20},
        {buy_amount::Next, 2, 200, 5, 88},     {buy_amount::Max, 1, 7, 1, 7},
        {buy_amount::Max, 1, 100, 4, 44},      {buy_amount::Max, 19, 1e9, 20, 1e9 - (1 << 21)},
        {buy_amount::x1, 20, 1e9, 20, 1e9},    {buy_amount::x1, 25, 1e9, 25, 1e9},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        set_levels({each.level});
        world().upgrade_type = each.amount;
        world().energy = each.energy;

        EXPECT_EQ(m_logic->upgrade(0), each.level_after != each.level);
        EXPECT_EQ(disaster(0).level, each.level_after);
        EXPECT_EQ(world().energy, each.energy_after);
    }
}

TEST_F(logic_actions, a_first_purchase_settles_for_one_level)
{
    // Although x10 is chosen, the first purchase takes one level for 10: 9 is too little, and 30
    // leaves 20.
    world().upgrade_type = buy_amount::x10;
    world().energy = 9;
    EXPECT_FALSE(m_logic->activate(1));
    EXPECT_FALSE(disaster(1).active);

    world().energy = 30;
    EXPECT_TRUE(m_logic->activate(1));
    EXPECT_TRUE(disaster(1).active);
    EXPECT_EQ(disaster(1).level, 1);
    EXPECT_EQ(world().energy, 20);
}

TEST_F(logic_actions, announces_the_last_new_milestone_of_a_purchase)
{
    m_logic->upgrade_num(0, 5, true);
    m_logic->upgrade_num(1, 4, true);
    // The reset returns disaster 0 to level 1, so the next call passes its milestone at 5 a second
    // time, and this is not announced again.
    m_logic->reset(0, false);
    m_logic->upgrade_num(0, 5, true);
    // Level 6 plus 99 stops at 20. The milestones at 10 and 20 are both passed, but only the last
    // one is announced.
    m_logic->upgrade_num(0, 99, true);

    EXPECT_THAT(m_host->shown,
                ElementsAre("Ant mollarks speed increased in x2 times", "Bee mollarks power increased in x1.5 times",
                            "Ant mollarks power increased in x4 times"));
    EXPECT_EQ(disaster(0).level, 20);
}

TEST_F(logic_actions, group_goals_pay_once_and_are_shown_when_the_screen_is_free)
{
    set_levels({6, 6, 0});
    world().energy = 1e6;
    world().upgrade_type = buy_amount::x10;
    // With the screen occupied, the reward is paid and stored at once, and only its window waits
    // for the tick after the screen becomes free.
    m_host->main_screen_only = false;
    ASSERT_TRUE(m_logic->activate(2));

    EXPECT_THAT(m_host->events, ElementsAre("achievement all_disasters_unlocked"));
    EXPECT_THAT(m_host->shown, ElementsAre("All disasters power increased in x2 times"));
    EXPECT_EQ(stored_record().common.crystals, 5);
    m_host->main_screen_only = true;
    tick();
    EXPECT_EQ(m_host->shown.back(), "reward 5mc 2pc");

    m_logic->reset(0, false);
    // The levels become 7, 6 and 6, which meets the group goal at 6 once more. The balance and the
    // achievement count must not move.
    for (const int i : {0, 1, 2})
        m_logic->upgrade_num(i, 6, true);
    EXPECT_EQ(common().crystals, 5);
    EXPECT_EQ(common().power_crystals, 2);
    EXPECT_EQ(std::ranges::count(m_host->events, "achievement all_disasters_unlocked"), 1);
}

TEST_F(logic_actions, boosts_add_their_time_while_the_allowance_lasts)
{
    constexpr std::int64_t four_hours = 4 * 3600;
    world().speed_multipliers_available = 2;
    world().profit_multipliers_available = 1;
    // Three taps meet an allowance of two speed boosts and one profit boost. The surplus taps
    // change nothing, so the end times lie eight and four hours after the start.
    for (int tap = 0; tap < 3; ++tap) {
        m_logic->on_speed_boosted();
        m_logic->on_profit_boosted(true, 99);
    }
    EXPECT_EQ(world().speed_multipliers, 2);
    EXPECT_EQ(world().speed_multipliers_end_time, start_time + 2 * four_hours);
    EXPECT_EQ(world().profit_multipliers_end_time, start_time + four_hours);

    config().use_new_profit_boost = true;
    // In the new mode the two calls together add four hours and 99 seconds, even though the
    // allowance is already used up.
    m_logic->on_profit_boosted(false, 99);
    m_logic->on_profit_boosted(true, 99);
    EXPECT_EQ(stored_record().worlds.worlds[0].profit_multipliers_end_time, start_time + 2 * four_hours + 99);
    EXPECT_EQ(world().profit_multipliers_available, 0);
}

TEST_F(logic_actions, unlocking_a_world_takes_its_price)
{
    world().energy = 3e14;
    common().power_crystals = 130;
    m_logic->unlock_world(1);
    m_logic->unlock_world(2);

    // The two unlocks together take 1e14 energy and 100 power crystals.
    EXPECT_EQ(world().energy, 2e14);
    EXPECT_EQ(common().power_crystals, 30);
    EXPECT_THAT(stored_record().common.unlocked_worlds, ElementsAre(0, 1, 2));
    EXPECT_FALSE(m_logic->is_any_world_available_to_unlock());
    EXPECT_THAT(m_host->events, ElementsAre("achievement second_universe_unlocked", "world_unlocked_1",
                                            "achievement third_universe_unlocked", "world_unlocked_2"));
}

TEST_F(logic_actions, a_time_travel_trades_the_run_for_dark_energy)
{
    set_levels({9, 4, 2});
    hire(1);
    disaster(1).crystal_upgrades_count = 1;
    world().energy = 77;
    world().actived_upgrades = world().actived_dark_upgrades = {0};
    world().fast_upgrade = true;
    world().lifetime_atoms = 4e13;
    world().dark_energy = 5;
    world().spent_dark_energy = 10;
    m_logic->reset(0, false);

    const mollarks::world_save_data stored = stored_record().worlds.worlds[0];
    // N dark energy corresponds to 4e11 / 9 * N^2 lifetime atoms, so 4e13 atoms are worth 30, and
    // 5 + 30 = 35. The new starting point counts everything ever gained, held, spent and new: 5 +
    // 10 + 30 = 45.
    EXPECT_DOUBLE_EQ(stored.dark_energy, 35);
    EXPECT_DOUBLE_EQ(stored.start_lifetime_energy, 4e11 / 9 * 45 * 45);
    EXPECT_EQ(stored.lifetime_atoms, 4e13);
    EXPECT_EQ(stored.num_time_travels, 1);
    EXPECT_EQ(stored.energy, 0);
    EXPECT_FALSE(stored.fast_upgrade);
    EXPECT_THAT(stored.actived_upgrades, IsEmpty());
    EXPECT_THAT(stored.actived_dark_upgrades, IsEmpty());
    // Disaster 0 restarts at level 1, because a run with no disaster at all could earn nothing.
    // The others return to 0 and lose their managers, while crystal upgrades stay.
    EXPECT_EQ(disaster(0).level, 1);
    EXPECT_EQ(disaster(1).level, 0);
    EXPECT_FALSE(disaster(1).active || disaster(1).has_manager || disaster(1).in_progress);
    EXPECT_EQ(disaster(1).crystal_upgrades_count, 1);
}

TEST_F(logic_actions, a_time_travel_can_keep_the_run_and_counts_its_bonus_as_earned)
{
    set_levels({9});
    world().energy = 77;
    world().lifetime_atoms = 4e13;
    m_logic->reset(9, true);

    EXPECT_DOUBLE_EQ(world().dark_energy, 39);
    // The 30 earned and the bonus of 9 make 39. Lifetime atoms are raised to the amount that 39
    // corresponds to, about 6.76e13, so that nothing is left to collect a second time.
    EXPECT_DOUBLE_EQ(world().lifetime_atoms, 4e11 / 9 * 39 * 39);
    EXPECT_LT(m_logic->get_dark_energy(), 1e-9);
    EXPECT_EQ(world().energy, 77);
    EXPECT_EQ(disaster(0).level, 9);
}

TEST_F(logic_actions, each_game_over_pays_less)
{
    // The n-th game over pays 100 / n crystals in whole numbers: 100, 50 and 33, together 183.
    for (const char* reward : {"reward 100mc 0pc", "reward 50mc 0pc", "reward 33mc 0pc"}) {
        set_levels({20, 12, 29});
        world().dark_energy = world().lifetime_atoms = 1e9;
        // This takes disaster 2 from 29 to 30, the last level still lacking, and so ends the game.
        m_logic->upgrade_num(2, 1, true);
        EXPECT_EQ(m_host->shown.back(), "game over");
        tick();
        EXPECT_TRUE(world().is_game_over && common().w0_fnsh);

        m_logic->reset_from_settings(true);
        EXPECT_EQ(m_host->shown.back(), reward);
        EXPECT_FALSE(world().is_game_over);
        EXPECT_EQ(world().dark_energy + world().lifetime_atoms, 0);
        EXPECT_EQ(disaster(2).level, 0);
    }
    EXPECT_EQ(stored_record().common.crystals, 183);
}

TEST_F(logic_actions, a_late_game_over_neither_shows_in_nor_wipes_another_world)
{
    enter_world(1);
    // World 1 is complete as well, so a reset that hit the wrong world would lower its levels or
    // pay crystals.
    set_levels({20, 12, 30});
    enter_world(0);
    set_levels({20, 12, 29});
    m_host->main_screen_only = false;
    m_logic->upgrade_num(2, 1, true);

    // The index moves on without enter_world(), while the game over of world 0 is still waiting
    // for the screen.
    common().world_index = 1;
    m_host->main_screen_only = true;
    engine::routines::advance();
    m_logic->reset_from_settings(true);

    EXPECT_THAT(m_host->shown, IsEmpty());
    EXPECT_EQ(disaster(0).level, 20);
    EXPECT_EQ(common().crystals, 0);
}

TEST_F(logic_actions, only_the_developers_wipe_takes_the_crystal_upgrades)
{
    disaster(0).crystal_upgrades_count = world().power_crystal_upgrades = world().max_reward_level_reached = 1;
    world().dark_energy = 5;
    m_logic->reset_from_settings(false);
    EXPECT_EQ(world().dark_energy, 0);
    // The sum covers three counters that were set to 1. It is 3 while they survive, and 0 after
    // on_reset_on_stuck().
    EXPECT_EQ(disaster(0).crystal_upgrades_count + world().power_crystal_upgrades + world().max_reward_level_reached,
              3);

    m_logic->on_reset_on_stuck();
    EXPECT_EQ(disaster(0).crystal_upgrades_count + world().power_crystal_upgrades + world().max_reward_level_reached,
              0);
}

TEST_F(logic_actions, a_reset_from_the_settings_clears_the_run_and_keeps_what_was_bought)
{
    set_levels({9, 4});
    world().session_energy = world().black_hole_energy = 40;
    world().pending_offline_energy = world().pending_offline_duration = 600;
    world().permanent_multipliers = 3;
    world().num_time_travels = 7;
    common().crystals = common().power_crystals = common().reality_crystals = common().time_warps_1d = 2;
    m_logic->reset_from_settings(false);

    const mollarks::save_data stored = stored_record();
    const mollarks::world_save_data& run = stored.worlds.worlds[0];
    EXPECT_EQ(run.session_energy + run.black_hole_energy + run.pending_offline_energy + run.pending_offline_duration,
              0);
    EXPECT_EQ(run.permanent_multipliers, 3);
    EXPECT_EQ(run.num_time_travels, 7);
    EXPECT_EQ(run.num_game_overs, 0);
    // Four balances of 2 must all survive to give 8.
    EXPECT_EQ(stored.common.crystals + stored.common.power_crystals + stored.common.reality_crystals +
                  stored.common.time_warps_1d,
              8);
    EXPECT_EQ(disaster(0).level, 1);
    EXPECT_THAT(m_host->events, IsEmpty());
    EXPECT_THAT(m_host->shown, IsEmpty());
}

TEST_F(logic_actions, the_world_reports_its_start_and_each_of_its_resets)
{
    common().world_index = 2;
    auto host = std::make_unique<support::recording_host>();
    // The pointer is taken before the move, which leaves the local unique_ptr empty. The logic
    // then owns the host, and m_host only observes it. Building both by hand lets the fresh host
    // record the start as well.
    m_host = host.get();
    m_logic.emplace(std::move(host));
    m_logic->initialize();
    m_logic->new_game();

    set_levels({20, 12, 30});
    m_logic->reset_from_settings(true);
    m_logic->reset_from_settings(true);
    m_logic->on_reset_on_stuck();
    EXPECT_THAT(m_host->events, ElementsAre("logic_initialize", "game_over_reset_universe_2", "game_over",
                                            "game_over_universe_2", "reset_on_stuck"));
}

TEST_F(logic_actions, only_the_very_first_world_starts_the_tutorial)
{
    EXPECT_EQ(common().offer_version, 0);
    common().tutorial = false;
    enter_world(1);
    EXPECT_FALSE(common().tutorial);

    // World 0 is entered again as a change of worlds, which must not count as a first start.
    mollarks::application::instance().m_world_changing = true;
    enter_world(0);
    m_logic->new_game();
    EXPECT_FALSE(common().tutorial);
}
