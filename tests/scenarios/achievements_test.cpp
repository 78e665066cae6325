/*
 * Plays the game through a simulated player and checks how milestones, the group goal, the
 * statistics and the rank follow the state of the world. The scenarios write levels and counters
 * straight into game::world(), then tap and wait so that the interface catches up, and read
 * widgets by their path. Expected values come mostly from the logic's own milestone tables, so
 * retuning a level seldom means editing a test.
 */
#include "core/game.h"
#include "core/simulation/logic.h"
#include "support/device.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using namespace mollarks;
using playtest::driver;
using testing::HasSubstr;
using testing::StartsWith;

void toggle_window(driver& player)
{
    // The same button opens and closes the window, so callers must keep track of which state they
    // are in.
    player.tap("m_statistics_button");
    player.wait(1);
}

void reach_every_milestone()
{
    // The index into the disasters is also the one the logic takes for its maximum level.
    // std::ssize is signed, which keeps the comparison with int clean.
    for (int index = 0; index < std::ssize(game::world().disasters); ++index)
        game::world().disasters[index].level = game::logic().get_max_level(index);
}

TEST(achievements, a_row_leads_to_the_list_of_its_milestones)
{
    support::play([](driver& player) {
        const auto& milestones = game::logic().m_levels[0];
        // One level past the fifth milestone: entries 0 to 4 are reached, which gives "5/", and
        // entry 5 becomes the next goal.
        game::world().disasters[0].level = milestones[4].m_level + 1;
        toggle_window(player);
        support::shot(player, "milestones");
        EXPECT_THAT(player.text("m_current_progress"), StartsWith("5/"));
        EXPECT_EQ(player.text("disaster_milestone_item[0]/m_level"),
                  fmt::format("{}/{}", milestones[4].m_level + 1, milestones[5].m_level));
        // Read before the list opens, because the list must start with this same text.
        const std::string next = player.text("disaster_milestone_item[0]/m_description");

        player.tap("disaster_milestone_item[0]/m_button");
        // A second tap straight after the first must not upset the list that is opening.
        player.tap("disaster_milestone_item[0]/m_button");
        player.wait(1);
        support::shot(player, "milestones_list");
        EXPECT_EQ(player.text("milestones_list_controller/m_unlocked"), fmt::format("5/{}", milestones.size()));
        EXPECT_EQ(player.text("milestones_list_controller/m_message"), next);
        // Indexes start at zero, so with five unlocked the preselected item 5 is the first one
        // still to be reached.
        EXPECT_TRUE(player.shows("milestones_list_item[5]/m_selected"));

        const std::string last = fmt::format("milestones_list_item[{}]", milestones.size() - 1);
        player.tap(last);
        EXPECT_THAT(player.text("milestones_list_controller/m_message"),
                    HasSubstr(std::to_string(milestones.back().m_level)));
        EXPECT_TRUE(player.shows(last + "/m_selected"));
        EXPECT_FALSE(player.shows("milestones_list_item[5]/m_selected"));

        player.tap("milestones_list_controller/m_close_button");
        player.until_gone("milestones_list_controller");
        player.tap("group_milestone/m_button");
        player.wait(1);
        support::shot(player, "group_goals_list");
        EXPECT_TRUE(player.shows("milestones_list_item[0]/m_mind_crystal"));
        // Valid rows end at size - 1, so a row at index size would be one too many, for instance
        // one left from the longer list before.
        EXPECT_FALSE(player.shows(fmt::format("milestones_list_item[{}]", game::logic().m_all_levels_reward.size())));
    });
}

TEST(achievements, the_group_goal_goes_when_all_is_reached_and_returns_after_a_time_travel)
{
    support::play([](driver& player) {
        // Past the start-up windows, which would announce the completed world.
        player.wait(1);
        reach_every_milestone();
        toggle_window(player);
        support::shot(player, "milestones_complete");
        EXPECT_FALSE(player.shows("group_milestone"));
        EXPECT_FALSE(player.shows("disaster_milestone_item"));

        // Closes the window before the reset, so that the next toggle opens it afresh on the new
        // state.
        toggle_window(player);
        game::logic().reset(0, false);
        toggle_window(player);
        EXPECT_THAT(player.text("group_milestone/m_unlocked"), StartsWith("0/"));
        // The group count is 0 here although the first item already shows as reached, so one
        // item's mark does not raise the count.
        EXPECT_TRUE(player.shows("group_milestone_item[0]/m_reached"));
        EXPECT_TRUE(player.shows("group_milestone_item[1]/m_not_reached"));
    });
}

TEST(achievements, the_statistics_follow_the_game)
{
    support::play([](driver& player) {
        game::world().num_time_travels = 3;
        toggle_window(player);
        player.tap("m_tab_button_statistics");
        EXPECT_FALSE(player.shows("milestones_tab"));
        EXPECT_EQ(player.text("statistics_item[3]/m_text"), "3");

        // Changed while the tab is open, to show that it refreshes without being reopened.
        game::world().energy = 2.5e6;
        player.wait(0.2);
        EXPECT_THAT(player.text("statistics_item[0]/m_text"), StartsWith("2.5"));
        support::shot(player, "statistics");
    });
}

TEST(achievements, the_rank_rises_with_every_tenth_milestone_and_its_popup_leads_to_the_menu)
{
    support::play([](driver& player) {
        // Entry 9 is the tenth milestone. One level below it only nine are reached and the rank
        // stays 0; the single level added later makes it 1.
        game::world().disasters[0].level = game::logic().m_levels[0][9].m_level - 1;
        player.wait(0.1);
        EXPECT_EQ(player.text("m_main_character_button/m_rank"), "0");

        ++game::world().disasters[0].level;
        player.tap("m_main_character_button");
        player.wait(1);
        support::shot(player, "rank");
        EXPECT_EQ(player.text("m_main_character_button/m_rank"), "1");
        EXPECT_EQ(player.text("main_character_controller/m_rank"), "1");

        player.tap("main_character_controller/m_settings_button");
        player.until_gone("main_character_controller");
        EXPECT_TRUE(player.shows("menu_controller"));
    });
}

} // namespace
