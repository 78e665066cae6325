/*
 * Checks the windows and notices that tell the player something: explanations, the ladder of
 * equivalents, the milestone toast, the warning about failed saves and the rating prompt. Most
 * tests set the live world or call a controller directly, then judge the result by what the screen
 * shows. The save tests make writes fail through an observer on the settings store, which stays in
 * force until another call replaces it, so each case has to lift the failure before the next
 * begins.
 */
#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "core/simulation/logic.h"
#include "platform/settings_store.h"
#include "support/device.h"
#include "windows/info/energy_level_notification.h"
#include "windows/info/rate_app_controller.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

using namespace mollarks;
using playtest::driver;

TEST(info, the_energy_counter_opens_its_explanation)
{
    support::play([](driver& player) {
        player.press("m_energy_info_button");
        support::shot(player, "energy_info");
        EXPECT_TRUE(player.shows("energy_info_controller"));
        player.tap_at({5, 500});
        player.until_gone("energy_info_controller");
    });
}

TEST(info, the_ladder_fills_with_this_run_and_stays_unlocked_from_the_best_one)
{
    support::play([](driver& player) {
        // Builds the path of an item in one rung: rung(3, "m_lock") gives
        // "equivalent_item_controller[3]/m_lock".
        const auto rung = [](int i, const char* item) {
            return fmt::format("equivalent_item_controller[{}]/{}", i, item);
        };
        // The two numbers drive different things. The 2500 atoms of this run fill rung 0 and a
        // quarter of rung 1, while the best run's 1e6 decides the locks and opens rungs up to 3.
        game::world().atoms = 2500;
        game::world().maximum_atoms_achieved = 1e6;
        player.press("m_equivalent_button");
        support::shot(player, "equivalent");

        EXPECT_EQ(player.find(rung(0, "m_progress")).number("fill"), 1);
        EXPECT_EQ(player.find(rung(1, "m_progress")).number("fill"), 0.25);
        EXPECT_FALSE(player.shows(rung(3, "m_lock")));
        EXPECT_TRUE(player.shows(rung(4, "m_lock")));

        // Changed while the window is open, so the top rung has to lose its lock without a
        // reopening.
        game::world().atoms = 1e300;
        player.press(rung(11, "m_icon"));
        EXPECT_FALSE(player.shows(rung(11, "m_lock")));
        support::shot(player, "equivalent_at_the_top");

        player.press("equivalent_controller/m_close_button");
        player.press("m_equivalent_button");
        // A fresh opening must put the list at position 1, whatever the press on rung 11 did to
        // it.
        EXPECT_EQ(engine::scroll_list(player.find("equivalent_controller/m_list")).vertical_normalized_position(), 1);
    });
}

TEST(info, the_dark_energy_help_names_the_whole_percent)
{
    support::play([](driver& player) {
        game::logic().m_start_dark_energy_effectiveness = 2.5;
        player.press("m_time_travel_button");
        support::shot(player, "time_travel_with_help");
        player.press("info_button_controller");
        support::shot(player, "dark_energy_info");
        EXPECT_EQ(player.text("common_info_controller/m_title"), "Dark Energy");
        // The effectiveness of 2.5 has to read as 2. The words around the number are part of the
        // search, so 2.5% or 12% would not match.
        EXPECT_NE(player.text("common_info_controller/m_text").find(" on 2% per "), std::string::npos);
    });
}

TEST(info, a_milestone_shows_a_toast_for_five_seconds_or_until_a_press)
{
    support::play([](driver& player) {
        const std::string toast = "energy_level_notification/m_holder";
        game::world().energy = 1e6;
        // With this type and plenty of energy, one tap on the upgrade button is enough to reach a
        // milestone.
        game::world().upgrade_type = world_save_data::upgrade_type_t::Next;
        player.wait(0.5);
        player.tap("disaster_item_controller[0]/m_upgrade_button_new");
        player.wait(3);
        EXPECT_TRUE(player.shows(toast));
        support::shot(player, "level_toast");

        // This message arrives 3 seconds into the first toast and takes over its text, but not a
        // new five seconds. At 3 + 1.8 = 4.8 seconds it still shows, and by 5.2 it must be gone.
        disasters_controller::instance->m_energy_level_notification->show("second");
        player.wait(1.8);
        EXPECT_EQ(player.text(toast + "/m_message"), "second");
        player.until_gone(toast, 0.4);

        // Tapped after one second, long before its time is up, so only the tap can have hidden it.
        disasters_controller::instance->m_energy_level_notification->show("third");
        player.wait(1);
        player.tap(toast);
        EXPECT_FALSE(player.shows(toast));

        player.press("m_button_crystals");
        EXPECT_TRUE(player.shows("shop_controller")) << "the hidden toast still takes taps";
    });
}

namespace {

const std::string save_notice = "save_failure_notice/m_holder";

// Every write of the settings fails from now on, for that reason; none stops it.
void fail_writes(std::optional<int> reason)
{
    // The observer is called during a write, and what it throws makes that write fail. The error
    // code travels with the exception, which lets the notice name the cause. An empty reason
    // installs an observer that does nothing, and so ends the failures.
    platform::settings_store::instance().observe_writes([reason](platform::write_step) {
        if (reason)
            throw std::system_error(*reason, std::generic_category());
    });
}

// A save that has something to write.
bool save_a_change()
{
    game::world().energy += 1;
    return game::save();
}

} // namespace

TEST(info, a_failed_save_is_told_once_until_a_save_succeeds_and_the_game_plays_on)
{
    // Four error codes share two messages: a full disk and an exhausted quota read the same, as do
    // a read-only file system and a denied permission.
    const struct {
        int reason;
        std::string message;
    } failures[] = {
        {ENOSPC, "Progress cannot be saved because the disk is full."},
        {EDQUOT, "Progress cannot be saved because the disk is full."},
        {EROFS, "Progress cannot be saved: the game's folder cannot be written."},
        {EACCES, "Progress cannot be saved: the game's folder cannot be written."},
    };
    support::play([&](driver& player) {
        for (const auto& [reason, message] : failures) {
            SCOPED_TRACE(message);
            // Kept to show later that the failed saves left the last good record as it was.
            const std::string stored = player.stored().value();
            fail_writes(reason);
            EXPECT_FALSE(save_a_change());
            player.wait(1);
            ASSERT_TRUE(player.shows(save_notice));
            EXPECT_EQ(player.text(save_notice + "/m_message"), message);
            support::shot(player, "save_failure_notice_" + std::to_string(reason));

            player.press("m_button_crystals");
            EXPECT_TRUE(player.shows("shop_controller")) << "the balance beneath the notice takes the tap";
            player.press("shop_controller/m_close_button");
            const double energy = game::world().energy;
            player.tap("disaster_item_controller[0]/m_run_button");
            player.wait(2);
            EXPECT_GT(game::world().energy, energy) << "the game plays on";
            // The notice leaves by itself. The next save fails for the same reason, and the six
            // seconds after it show that it stays silent.
            player.until_gone(save_notice, 3);
            EXPECT_FALSE(save_a_change());
            player.wait(6);
            EXPECT_FALSE(player.shows(save_notice)) << "it is told once for each run of failures";
            EXPECT_EQ(player.stored(), stored);

            // One good save ends the run of failures, so the same reason is told again right after
            // it.
            fail_writes(std::nullopt);
            EXPECT_TRUE(save_a_change());
            fail_writes(reason);
            EXPECT_FALSE(save_a_change());
            player.until(save_notice, 1);
            fail_writes(std::nullopt);
            EXPECT_TRUE(save_a_change());
            player.wait(0.1);
            EXPECT_FALSE(player.shows(save_notice)) << "a good save takes it away at once";
            // Long enough to show that the notice does not come back once a save has succeeded.
            // Writes work again here, as the next case needs a good record to start from.
            player.wait(6);
            EXPECT_FALSE(player.shows(save_notice));
        }
    });
}

TEST(info, a_save_that_fails_at_boot_is_told_once_the_main_screen_is_up)
{
    support::device device;
    // An empty session first, so that the launch below finds a game already stored.
    device.play([](driver&) {});
    device.launch([](driver& player) {
        // Set before the start, so that the saves made while booting already fail. The notice must
        // then wait until the startup screen is gone.
        fail_writes(ENOSPC);
        player.start();
        player.until(save_notice, 1);
        EXPECT_FALSE(player.shows("startup_screen"));
    });
}

TEST(info, only_rating_stops_the_rate_prompt_from_coming_back)
{
    support::play([](driver& player) {
        const auto prompt = [&] {
            // Starts the prompt without waiting for its end, since the test itself has to press
            // the buttons that close it.
            execute(disasters_controller::instance->m_rate_app_controller->show_and_wait());
            player.wait(1);
        };
        prompt();
        support::shot(player, "rate_app");
        // Unlike the energy explanation, this window ignores a tap beside it: the close button
        // must still be there to press.
        player.tap_at({5, 500});
        player.wait(1);
        player.press("rate_app_controller/m_close_button");
        EXPECT_TRUE(game::common().show_rate_app);

        prompt();
        // The button is hit twice, yet the store page may open only once and the event may be
        // counted only once.
        player.tap("m_rate_button");
        player.press("m_rate_button");
        EXPECT_FALSE(game::common().show_rate_app);
        EXPECT_FALSE(player.shows("rate_app_controller"));
        EXPECT_EQ(player.links(), std::vector{application::get_store_write_review_url()});
        player.until_true([&] { return std::ranges::count(player.events(), "rate_app_pressed") == 1; });
    });
}
