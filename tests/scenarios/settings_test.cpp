/*
 * Works the settings window as a player would, and checks the result in what is heard, shown,
 * linked and stored. Sound is judged by measured loudness against two limits, through helpers that
 * first let earlier sound pass. Tests of persistence kill the game in one launch and look again in
 * a second launch on the same device. Others write straight into the game's record or
 * configuration and then open the window, so that it has to reflect the new values.
 */
#include "core/game.h"
#include "framework/context/context.h"
#include "services/account/user_id.h"
#include "support/device.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace mollarks;
using playtest::driver;

namespace {

// The limits lie a factor of 100 apart, so a faint leak of 0.001 counts as neither audible nor
// silent and fails either check.
constexpr float audible = 0.01f;
constexpr float silent = 0.0001f;

// The mixer fades a change in, so the first moment is let go by.
float settled_loudness(driver& player, double seconds)
{
    player.loudness(0.03);
    return player.loudness(seconds);
}

float background_loudness(driver& player)
{
    // Three seconds pass unmeasured, so that the click of a switch just pressed does not count as
    // background in the two seconds after.
    player.loudness(3);
    return player.loudness(2);
}

// Needs the settings window open, as the button is in it, and the music off, which would otherwise
// be measured along with the click.
float click_loudness(driver& player)
{
    player.tap("m_copy_button");
    return settled_loudness(player, 0.5);
}

} // namespace

TEST(settings, each_sound_switch_silences_its_own_part_of_the_mix_and_survives_a_kill)
{
    support::device phone;
    phone.options.listen = true;
    phone.play([](driver& player) {
        player.press("m_menu_button");
        support::shot(player, "settings");
        EXPECT_GT(background_loudness(player), audible);

        // The music goes first, while the sounds are still on: a click that is still heard shows
        // that the two switches are separate.
        player.press("m_music");
        EXPECT_LT(background_loudness(player), silent);
        EXPECT_GT(click_loudness(player), audible);

        player.press("m_sounds");
        EXPECT_LT(click_loudness(player), silent);
        // Comes last, as the process ends here. Without an orderly exit, the next launch finds
        // only what was already stored.
        support::device::kill();
    });
    phone.play([](driver& player) {
        // Measured before the window is opened, so the stored switch has to work from the start of
        // the game and not from a visit to the settings.
        EXPECT_LT(player.loudness(2), silent);
        player.press("m_menu_button");
        EXPECT_TRUE(player.shows("m_music_switch/m_off_holder"));
        EXPECT_TRUE(player.shows("m_sound_switch/m_off_holder"));
        EXPECT_LT(click_loudness(player), silent);

        player.press("m_music");
        EXPECT_GT(background_loudness(player), audible);
    });
}

// A world change loads the record anew, and the music must follow the switch of the record that it loads.
TEST(settings, the_music_switch_keeps_working_after_a_world_change)
{
    support::device phone;
    phone.options.listen = true;
    phone.play([](driver& player) {
        game::common().unlocked_worlds = {0, 1};
        player.press("m_menu_button");
        player.press("m_music");
        player.press("settings_controller/m_close_button");

        player.tap("m_multivers_button");
        player.wait(1);
        // The index counts rows in the list, not worlds: row 0 leads to world 1, as the assertion
        // below confirms.
        player.tap("worlds_item_controller[0]/m_open_button");
        // The screen has to be seen first. Waiting only for its absence could succeed before it
        // had appeared, with the old world still running.
        player.until("loading_screen", 20);
        player.until_gone("loading_screen");
        ASSERT_EQ(game::common().world_index, 1);
        EXPECT_LT(background_loudness(player), silent) << "switched off in the other world";

        player.press("m_menu_button");
        EXPECT_TRUE(player.shows("m_music_switch/m_off_holder"));
        player.press("m_music");
        EXPECT_GT(background_loudness(player), audible);
        player.press("m_music");
        EXPECT_LT(background_loudness(player), silent);
    });
}

TEST(settings, the_other_switches_are_stored_and_applied)
{
    support::device phone;
    // This row is hidden by default, so the press below would have nothing to hit without the
    // setting.
    phone.remote_settings["show_long_numbers_in_settings"] = true;
    phone.play([](driver& player) {
        game::world().energy = 2e9;
        player.press("m_menu_button");
        player.press("m_long_numbers");
        EXPECT_NE(player.text("m_energy/m_value").find("billion"), std::string::npos);
        player.press("m_notifications");
        support::device::kill();
    });
    phone.play([](driver&) {
        EXPECT_TRUE(game::system().long_numbers.data());
        EXPECT_FALSE(game::system().notifications.data());
    });
}

TEST(settings, optional_rows_follow_the_configuration)
{
    support::play([](driver& player) {
        game::config().use_discord = true;
        // With Discord enabled in the configuration, 15 sessions still hide its row and 16 show
        // it.
        game::common().sessions_count = 15;
        player.press("m_menu_button");
        for (const char* row : {"m_discord_server", "m_long_numbers", "m_reset", "m_achievements"})
            EXPECT_FALSE(player.shows(row)) << row;
        EXPECT_EQ(player.shows("m_cheats"), game::config().developer_build);

        // A tap beside the window closes it, so the changes below are made while it is shut and
        // the next opening has to pick them up.
        player.tap_at({5, 500});
        player.until_gone("settings_controller");
        game::common().sessions_count = 16;
        game::config().use_account = false;
        game::config().show_about_music_dialog = false;
        player.press("m_menu_button");
        EXPECT_TRUE(player.shows("m_discord_server"));
        EXPECT_FALSE(player.shows("m_account"));
        EXPECT_FALSE(player.shows("m_about_music_button"));
    });
}

TEST(settings, a_double_tap_opens_the_window_and_each_link_once)
{
    support::play([](driver& player) {
        game::config().use_discord = true;
        game::common().sessions_count = 16;
        // The second touch follows with no wait between, while the first is still taking effect.
        const auto double_tap = [&](const char* path) {
            player.tap(path);
            player.press(path);
        };

        for (const char* button : {"m_menu_button", "m_rate", "m_support", "m_discord_server", "m_about_music_button",
                                   "m_instagram", "m_tiktok"})
            double_tap(button);
        support::shot(player, "about_music");

        // Fourteen touches on seven buttons give five links, in the order of the buttons: the menu
        // and the music button open windows instead.
        const std::vector<std::string> expected{
            application::get_store_write_review_url(), application::instance().get_mailus_url(),
            game::config().discord_server_url, game::config().about_music_instagram, game::config().about_music_tiktok};
        EXPECT_EQ(player.links(), expected);

        player.press("about_music_controller/m_close_button");
        player.press("m_copy_button");
        EXPECT_TRUE(player.shows("m_copied"));
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), player.text("m_user_id"));
        EXPECT_EQ(player.text("m_user_id"), context::current().m_user_id.m_value);
    });
}

TEST(settings, a_reset_asks_first_and_keeps_the_coins)
{
    support::device phone;
    phone.options.developer = true;
    phone.remote_settings.update(
        {{"show_reset_button", true}, {"show_long_numbers_in_settings", true}, {"use_discord", true}});
    phone.play([](driver& player) {
        game::common().sessions_count = 16;
        game::world().energy = 500;
        game::common().crystals = 7;
        // Left open on purpose, so that the end of the test can see that the reset closed it.
        player.press("m_upgrades_button");

        // The refusal has to come first: it must leave the 500, and after a reset the energy would
        // be 0 whatever a refusal did. The question replaces the settings window, so each round
        // opens it anew.
        for (const auto& [answer, energy] : {std::pair{"m_no_button", 500}, {"m_yes_button", 0}}) {
            player.press("m_menu_button");
            support::shot(player, "settings_with_every_row");
            player.press("m_reset");
            EXPECT_FALSE(player.shows("settings_controller"));
            player.press(answer);
            EXPECT_EQ(game::world().energy, energy);
        }
        EXPECT_EQ(game::common().crystals, 7);
        EXPECT_FALSE(player.shows("upgrades_controller"));
    });
}
