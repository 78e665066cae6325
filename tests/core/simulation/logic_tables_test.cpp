/*
 * Checks how the CSV tables become typed rows, and what the simulation does when rows, saved
 * records and settings don't fit each other. A test writes a table into m_resources and then calls
 * enter_world(), which makes m_logic read it, so the write has to come first. Tests that write
 * nothing compare against the fixture's own tables. The later tests change the saved world or the
 * config instead and look at the outcome.
 */
#include "support/fixture_world.h"

using mollarks::logic;
using testing::ElementsAre;
using testing::FieldsAre;
using enum logic::multiplier_type;
using enum logic::upgrade_data::type_t;

using logic_tables = support::fixture_world;

TEST_F(logic_tables, reads_every_kind_of_row)
{
    EXPECT_THAT(m_logic->m_disasters[1], FieldsAre("DN_1", "worlds/0/icons/mollark_1", "worlds/0/previews/mollark_1",
                                                   "worlds/0/backdrops/mollark_1", 10, 1.5, 10, 5));
    EXPECT_EQ(m_logic->m_disasters[2].icon, "");
    EXPECT_THAT(m_logic->m_levels[0],
                ElementsAre(FieldsAre(speed, 5, 2, 0), FieldsAre(profit, 10, 3, 1), FieldsAre(profit, 20, 4, 0)));
    EXPECT_THAT(m_logic->m_all_levels_reward, ElementsAre(FieldsAre(profit, 1, 5, 0, 1), FieldsAre(profit, 2, 0, 2, 6),
                                                          FieldsAre(speed, 3, 0, 0, 8)));
    // An upgrade that is not for one disaster holds -1 where the others hold a disaster's index.
    EXPECT_THAT(m_logic->m_all_energy_upgrades,
                ElementsAre(FieldsAre(multiplier_disaster, 0, 3, 100), FieldsAre(multiplier_all, -1, 2, 1.5e6),
                            FieldsAre(dark_energy, -1, 1, 7.5e15)));
    EXPECT_THAT(m_logic->m_all_dark_energy_upgrades[1], FieldsAre(level_up, 0, 2, 100));
    EXPECT_THAT(m_logic->m_small_discount_villains,
                ElementsAre(FieldsAre(1, "Don", "VILLAIN_0", "worlds/0/villains/villain_0", 20)));
    EXPECT_EQ(m_logic->m_fast_activate_villain.name, "Fizz");
}

TEST_F(logic_tables, reads_prices_in_words)
{
    // Each name maps to a power of ten, so "1.5 MIllion" is 1.5 * 10^6 in any letter case. An
    // unknown name leaves the number as it is. 10^312 is beyond a double, so a zero amount needs
    // care: 0 * infinity would be a NaN.
    const logic::power_names names = {{"million", 6}, {"trecentillion", 312}};
    const std::pair<const char*, double> cases[] = {
        {"42", 42},       {" 4e3 ", 4000}, {"1,000", 1000}, {"1.5 MIllion", 1.5e6}, {"3 zillion", 3}, {"abc", 0},
        {"x million", 0}, {"nan", 0},      {"", 0},         {"0 trecentillion", 0},
    };
    for (const auto& [text, price] : cases)
        EXPECT_EQ(logic::string_name_to_double(text, names), price) << text;
    EXPECT_EQ(logic::string_name_to_double("1 trecentillion", names), std::numeric_limits<double>::max());
}

TEST_F(logic_tables, skips_malformed_rows)
{
    m_resources.write("worlds/0/levels/0.csv", "level,multiplier\nten,2\n5\n6,x_2\n7,inf\n8,2\n");
    m_resources.write("worlds/0/levels/all.csv", "level,reward\n2,manymc\n3,2\n");
    // An unreadable price keeps its row: 1,2,? stays as an upgrade for disaster 1 at price 0. A
    // bad name or profit drops the row.
    m_resources.write("worlds/0/energy_upgrades.csv", "name,profit,price\n1.5,2,1\nX,2,1\n0,plus2,1\nALL,x,1\n1,2,?\n");
    m_resources.write("worlds/0/villains/regular.csv",
                      "name,name_localization_id,sprite,disaster_id,price\nA,B,C,-1,5\n");
    enter_world();

    EXPECT_THAT(m_logic->m_levels[0], ElementsAre(FieldsAre(profit, 8, 2, 0)));
    EXPECT_THAT(m_logic->m_all_levels_reward, ElementsAre(FieldsAre(profit, 2, 0, 0, 3)));
    EXPECT_THAT(m_logic->m_all_energy_upgrades, ElementsAre(FieldsAre(multiplier_disaster, 1, 2, 0)));
    EXPECT_TRUE(m_logic->m_villains.empty());
}

TEST_F(logic_tables, rows_for_a_disaster_that_the_world_lacks_keep_their_places_and_do_nothing)
{
    m_resources.write("worlds/0/levels/0.csv", "level,multiplier\n5,2\n30,9_2\n");
    // The rows keep positions 0, 1 and 2, and actived_upgrades refers to them by position. With 0
    // and 2 active, the row for disaster 9 adds nothing and the last gives 3. Had an unusable row
    // been dropped, position 2 would not exist.
    m_resources.write("worlds/0/energy_upgrades.csv", "name,profit,price\n9,2,1\n-1,5,1\n0,3,1\n");
    enter_world();
    set_levels({30});
    world().energy = 1e307;

    EXPECT_EQ(m_logic->get_max_level(0), 30);
    EXPECT_EQ(m_logic->get_accumulated_levels_multiplier(0, profit), 2);
    EXPECT_EQ(m_logic->get_num_energy_upgrades_available(), 1);
    world().actived_upgrades = {0, 2};
    EXPECT_EQ(m_logic->get_accumulated_upgrades_multiplier(0), 3);
}

TEST_F(logic_tables, reads_a_table_that_a_spreadsheet_saved)
{
    // The byte order mark stands right before the first column's name, and each line ends in CR
    // LF. Neither may become part of a name or value.
    m_resources.write("worlds/0/levels/0.csv", "\uFEFFlevel,multiplier\r\n7,2\r\n");
    enter_world();
    EXPECT_EQ(m_logic->get_max_level(0), 7);
}

TEST_F(logic_tables, a_world_without_tables_keeps_its_progress_and_is_not_won)
{
    set_levels({7, 3, 1});
    // A check that all disasters are unlocked holds trivially when there are none, so an empty
    // table must not count as a win.
    m_resources.write("worlds/0/disasters/data.csv", "");
    enter_world();
    tick();

    EXPECT_EQ(disaster(0).level, 7);
    EXPECT_FALSE(world().is_game_over);
    EXPECT_FALSE(common().ach_all_unlocked_w0);
}

TEST_F(logic_tables, adds_missing_records_and_ignores_surplus_ones)
{
    set_levels({7});
    world().disasters.resize(1);
    world().lifetime_atoms = 10;
    world().start_lifetime_energy = 50;
    enter_world();
    EXPECT_EQ(disaster(0).level, 7);
    EXPECT_EQ(disaster(2).index, 2);
    EXPECT_EQ(disaster(2).initial_cost, 100);
    EXPECT_EQ(world().start_lifetime_energy, 10);

    // Two records more than the world has disasters: they stay stored but don't count, so level 8
    // in the first three meets every group reward.
    world().disasters.resize(5);
    enter_world();
    set_levels({8, 8, 8});
    tick();
    EXPECT_TRUE(m_logic->is_all_group_rewards_achieved());
    EXPECT_EQ(world().disasters.size(), 5u);
}

TEST_F(logic_tables, the_production_divider_holds_in_world_1_only)
{
    config().world_1_production_divider = 4;
    enter_world(1);
    EXPECT_EQ(m_logic->m_disasters[2].productivity, 5);
    enter_world(2);
    EXPECT_EQ(m_logic->m_disasters[2].productivity, 20);
}

TEST_F(logic_tables, each_badge_rises_with_what_it_counts)
{
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"villains_energy", [] { world().energy = 50; }},
        {"upgrades_energy", [] { world().energy = 100; }},
        {"villains_energy", [] { world().energy = 1000, hire(1); }},
        {"universes", [] { world().energy = 1e14; }},
        {"universes", [] { common().power_crystals = 100; }},
        {"villains_dark_energy", [] { world().dark_energy = 5; }},
        {"upgrades_dark_energy", [] { world().dark_energy = 10; }},
        {"villains_dark_energy", [] { world().dark_energy = 20; }},
        {"time_travel", [] { world().lifetime_atoms = 4e13; }},
        {"upgrades_crystals", [] { common().reality_crystals = 1; }},
        {"upgrades_crystals",
         [] {
             for (auto& record : world().disasters)
                 record.crystal_upgrades_count = 1;
         }},
        {"boosters", [] { common().time_warps_7d = 1; }},
        {"game_over", [this] { set_levels({20, 12, 30}); }},
    };
    for (const auto& [name, raise] : cases) {
        // The cases share one world and build on each other, so this badge may already be up.
        // Visiting takes it down, and only the raise below can bring it back.
        m_logic->m_changes_notifier.visited(name);
        EXPECT_FALSE(m_logic->m_changes_notifier.is_changed(name)) << name;
        raise();
        EXPECT_TRUE(m_logic->m_changes_notifier.is_changed(name)) << name;
    }
}
