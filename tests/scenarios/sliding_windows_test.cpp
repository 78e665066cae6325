/*
 * Opens and closes the sliding windows through their buttons and checks that at most one is open,
 * that its button alone is highlighted, and that it keeps taps from the screen below. A table
 * pairs each button with its window, and one helper compares the whole table with the single sheet
 * expected to be open. A sheet with empty names stands for none.
 */
#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "support/device.h"

#include <gtest/gtest.h>

namespace {

using namespace mollarks;
using playtest::driver;

struct sheet {
    std::string button;
    std::string window;
};

// These two are defined ahead of the table because it copies them while it is being initialised.
const sheet upgrades{"m_upgrades_button", "upgrades_controller"};
const sheet managers{"m_villains_button", "managers_controller"};
const std::vector<sheet> sheets{{"m_statistics_button", "achievements_controller"},
                                {"m_boosts_button", "boosters_controller"},
                                upgrades,
                                managers,
                                {"m_multivers_button", "multiverse_controller"},
                                {"m_time_travel_button", "dark_energy_controller"}};

void expect_only_open(driver& player, const sheet& open)
{
    player.wait(1);
    for (const sheet& each : sheets) {
        // An empty sheet matches no row, so every window must then be closed and every button
        // plain.
        const bool expected = each.window == open.window;
        EXPECT_EQ(player.shows(each.window), expected) << each.window;
        EXPECT_EQ(player.shows(each.button + "/m_selection_highlight"), expected) << each.button;
    }
    EXPECT_EQ(disasters_controller::is_main_screen_only(), open.window.empty());
}

TEST(sliding_windows, one_is_open_at_a_time_and_its_button_is_selected)
{
    support::play([](driver& player) {
        for (const sheet& each : sheets) {
            player.tap(each.button);
            expect_only_open(player, each);
        }
        // The last window is still open from the loop, so a second tap on its button closes it.
        player.tap(sheets.back().button);
        expect_only_open(player, {});

        for (const sheet& each : sheets) {
            player.tap(each.button);
            player.wait(1);
            player.tap(each.window + "/m_close_button");
            expect_only_open(player, {});
        }
    });
}

TEST(sliding_windows, taps_in_the_middle_of_a_slide_leave_a_working_window)
{
    support::play([](driver& player) {
        game::world().energy = 1e6;
        // The taps come 0.05 seconds apart: upgrades opens, managers replaces it, upgrades
        // returns, closes, and opens again. It therefore has to be the one left open.
        for (const sheet& each : {upgrades, managers, upgrades, upgrades, upgrades}) {
            player.tap(each.button);
            player.wait(0.05);
        }
        expect_only_open(player, upgrades);

        player.tap("upgrades_controller/upgrade_item_controller[0]/m_buy_button");
        EXPECT_EQ(game::world().actived_upgrades.size(), 1);
    });
}

TEST(sliding_windows, a_tap_does_not_fall_through_a_panel)
{
    support::play([](driver& player) {
        // Taken while nothing covers the button. The later taps go to this point on the screen,
        // whatever lies on top of it.
        const engine::vector2 wheel = player.find("disaster_item_controller[0]/m_run_button").screen_rect().center();
        const auto tap_runs_the_disaster = [&] {
            player.tap_at(wheel);
            return game::world().disasters[0].in_progress;
        };

        for (const sheet& each : {upgrades, managers}) {
            player.tap(each.button);
            player.wait(1);
            EXPECT_FALSE(tap_runs_the_disaster()) << each.window;
            expect_only_open(player, each);
        }
        // The loop left this window open, so the tap closes it.
        player.tap(managers.button);
        player.wait(1);

        player.tap("m_disasters_button");
        player.wait(1);
        EXPECT_FALSE(tap_runs_the_disaster());
        player.wait(1);
        player.tap("disasters_info_controller/m_close_button");
        player.until_gone("disasters_info_controller");

        // Shows that the point does hit the button once uncovered; without this, a tap that missed
        // would pass the checks above.
        EXPECT_TRUE(tap_runs_the_disaster());
    });
}

} // namespace
