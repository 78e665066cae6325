/*
 * Opens the menu from the main character's window and checks what each row leads to, first for
 * sliding windows and popups, then for the rows kept for developers. A choice closes the menu, so
 * the menu is opened anew before each one. Sliding windows replace one another, while popups are
 * closed by hand and must leave the bare main screen.
 */
#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "framework/log/debug.h"
#include "support/device.h"

#include <gtest/gtest.h>

using namespace mollarks;
using playtest::driver;

namespace {

void open_menu(driver& player)
{
    player.press("m_main_character_button");
    player.press("main_character_controller/m_settings_button");
}

} // namespace

TEST(menu, each_row_opens_its_window_in_place_of_the_menu_and_of_any_sliding_window)
{
    support::play([](driver& player) {
        // The target window is awaited first, and the menu must be gone by the time it shows.
        const auto choose = [&](const std::string& row, const std::string& window) {
            open_menu(player);
            player.press("menu_controller/" + row);
            player.until(window);
            EXPECT_FALSE(player.shows("menu_controller")) << row;
        };

        // Starting with the menu's own name gives the first round something to wait for, as no
        // sliding window is open yet.
        std::string previous = "menu_controller";
        for (const auto& [row, sheet] : {std::pair{"m_upgrades_button", "upgrades_controller"},
                                         {"m_managers_button", "managers_controller"},
                                         {"m_time_button", "dark_energy_controller"},
                                         {"m_worlds_button", "multiverse_controller"},
                                         {"m_energy_levels_button", "achievements_controller"}}) {
            choose(row, sheet);
            // exchange hands back the earlier window and stores the new one: the first round waits
            // for the menu to go, the second for upgrades_controller, the third for
            // managers_controller.
            player.until_gone(std::exchange(previous, sheet));
        }
        // Choosing the window that is open already leaves it open and alive.
        choose("m_energy_levels_button", "achievements_controller");
        // The last sliding window has to go before the popups, or is_main_screen_only could not
        // hold after they close.
        player.press("achievements_controller/m_close_button");

        for (const auto& [row, popup] : {std::pair{"m_shop_button", "shop_controller"},
                                         {"m_disasters_button", "disasters_info_controller"},
                                         {"m_energy_button", "energy_info_controller"},
                                         {"m_equivalent_button", "equivalent_controller"},
                                         {"m_about_music_button", "about_music_controller"},
                                         {"m_settings_button", "settings_controller"}}) {
            choose(row, popup);
            player.press(popup + std::string("/m_close_button"));
            EXPECT_TRUE(disasters_controller::is_main_screen_only()) << popup;
        }

        choose("m_test_button", "common_congrats");
        EXPECT_EQ(player.text("common_congrats/m_message"), "Worlds are coming soon! Please stay with us.");
    });
}

TEST(menu, a_player_is_offered_no_short_cuts)
{
    support::play([](driver& player) {
        // The flag is cleared before the menu is opened, so the menu is built for an ordinary
        // player.
        game::config().developer_build = false;
        open_menu(player);
        support::shot(player, "menu");
        for (const char* row : {"m_world_button_0", "m_world_button_2", "m_boost_button", "m_log_button"})
            EXPECT_FALSE(player.shows(std::string("menu_controller/") + row)) << row;
    });
}

TEST(menu, a_developer_can_enter_a_locked_world_and_read_the_log)
{
    support::device phone;
    phone.options.developer = true;
    phone.remote_settings["show_log"] = true;
    phone.play([](driver& player) {
        // Developer mode is set here as well as in the launch options and the remote settings,
        // before the menu is opened.
        application::instance().m_is_developer = true;
        open_menu(player);
        player.press("m_world_button_2");
        // The world index is read after the loading screen has gone, when the change of world is
        // complete.
        player.until_gone("loading_screen");
        EXPECT_EQ(game::common().world_index, 2);

        debug::log("the last line");
        // The index is taken right after logging, because opening the menu may add further lines
        // behind this one.
        const std::size_t last = debug::kept_lines().size() - 1;
        open_menu(player);
        support::shot(player, "menu_of_a_developer");
        player.press("m_log_button");
        // The log button also brings up this second window, which is closed before the log is
        // read.
        player.press("mediation_debugger/m_close_button");
        support::shot(player, "log");
        EXPECT_EQ(player.text(fmt::format("log_controller/line[{}]", last)), "the last line");

        // The node is kept from before the close, so the check tells a destroyed window from one
        // that is merely hidden.
        const engine::node window = player.find("log_controller");
        player.press("log_controller/m_close_button");
        EXPECT_FALSE(window.is_alive());
    });
}
