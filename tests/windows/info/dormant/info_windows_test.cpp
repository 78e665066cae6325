/*
 * Drives the information windows through a simulated player, each test inside its own played
 * session. Windows come from prefabs or from clones of what the disasters screen holds; their
 * routines are started and left running while the player taps, and a test then waits for the
 * window to disappear. The tests write straight into the global game world and logic, so such
 * values must be set before the window that reads them is shown.
 */
#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "core/simulation/logic.h"
#include "framework/popups/popups2.h"
#include "support/device.h"
#include "windows/info/dormant/energy_levels_controller.h"
#include "windows/info/dormant/equivalent_congrats.h"
#include "windows/info/dormant/not_enough_crystals.h"
#include "windows/info/dormant/permanent_multiplier_info_controller.h"
#include "windows/info/dormant/power_crystal_info_controller.h"
#include "windows/info/dormant/queued_level_notification.h"
#include "windows/info/dormant/reality_crystal_info_controller.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

using namespace mollarks;
using playtest::driver;

namespace {

// The caller names the window's type, and the instantiated prefab is converted to a reference to
// it. The default parent is evaluated at each call, so a call that relies on it belongs where the
// popups already exist, inside a played session.
template <class Window>
engine::ref<Window> make(const std::string& name, const engine::node& parent = popups2::instance)
{
    return engine::instantiate("prefabs/info/dormant/" + name, parent);
}

// Execution comes back while the routine is still waiting for its window to close, which lets the
// caller go on to tap. The one-second wait gives the window time to appear before it is looked for
// and its picture taken.
void open(driver& player, routine showing, std::string_view name)
{
    execute(std::move(showing));
    player.wait(1);
    EXPECT_TRUE(player.shows(name));
    support::shot(player, name);
}

// The level lists are put beside the upgrades window, under the same parent, instead of among the
// popups.
engine::node sliding_area()
{
    return disasters_controller::instance->m_upgrades_controller.parent();
}

} // namespace

TEST(dormant_info_windows, the_two_notices_wait_for_their_tap)
{
    support::play([](driver& player) {
        open(player, make<not_enough_crystals>("not_enough_crystals")->show_and_wait(), "not_enough_crystals");
        // This notice is closed by a tap on a bare point of the screen; the congratulation below
        // needs its own button.
        player.tap_at({5, 500});
        player.until_gone("not_enough_crystals");

        const auto congrats = make<equivalent_congrats>("equivalent_congrats");
        open(player, congrats->show_and_wait("You could wake a volcano!", "art/equivalents/volcano"),
             "equivalent_congrats");
        player.tap("equivalent_congrats/m_ok_button");
        player.until_gone("equivalent_congrats");
    });
}

TEST(dormant_info_windows, explanations_give_way_to_the_window_that_they_offer)
{
    support::play([](driver& player) {
        const auto screen = disasters_controller::instance;
        // The clones are kept for the whole test because two of them are shown twice, once for
        // each button, so a window must also open properly after it has been closed.
        const engine::ref<permanent_multiplier_info_controller> multiplier =
            screen->m_permanent_multiplier_info_controller.clone();
        const engine::ref<power_crystal_info_controller> power = screen->m_power_crystal_info_controller.clone();
        const engine::ref<reality_crystal_info_controller> reality = screen->m_reality_crystal_info_controller.clone();
        // `goal` is the window that must open, and `page` the part of it that must show.
        const auto follow = [&](routine showing, const std::string& name, const char* button, const std::string& goal,
                                const std::string& page) {
            open(player, std::move(showing), name);
            player.press(name + "/" + button);
            // No wait stands between the press and these two checks: by the time the press
            // returns, the explanation must be gone and the offered window must show the right
            // page. Closing that window afterwards leaves the screen clear for the next case.
            EXPECT_FALSE(player.shows(name));
            EXPECT_TRUE(player.shows(goal + "/" + page)) << name << " -> " << page;
            player.press(goal + "/m_close_button");
            player.until_gone(goal);
        };

        follow(multiplier->show_and_wait(true), "permanent_multiplier_info_controller", "m_shop_button",
               "shop_controller", "m_close_button");
        follow(power->show_and_wait(), "power_crystal_info_controller", "m_create_button",
               "energy_concentrator_controller", "m_create_power_crystals_button");
        follow(power->show_and_wait(), "power_crystal_info_controller", "m_upgrades_button", "upgrades_controller",
               "m_info_reality_crystals");
        follow(reality->show_and_wait(), "reality_crystal_info_controller", "m_create_button", "multiverse_controller",
               "super_serum_tab");
        follow(reality->show_and_wait(), "reality_crystal_info_controller", "m_upgrades_button", "upgrades_controller",
               "m_info_reality_crystals");

        // With false the window offers no way to the shop, so there is nothing to follow and it is
        // closed by its own button.
        execute(multiplier->show_and_wait(false));
        player.wait(1);
        EXPECT_FALSE(player.shows("permanent_multiplier_info_controller/m_shop_button"));
        player.press("permanent_multiplier_info_controller/m_close_button");
        player.until_gone("permanent_multiplier_info_controller");
    });
}

TEST(dormant_info_windows, the_level_lists_show_milestones_and_dim_paid_goals)
{
    support::play([](driver& player) {
        const int maximum = game::logic().get_max_level(0);
        // The level and the highest level reached are raised together, as the window prints a text
        // for each. The second disaster is left alone, so its row still shows a next level.
        game::world().disasters[0].level = game::world().disasters[0].max_level_reached = maximum;
        open(player, make<user_controller>("user_controller", sliding_area())->show(), "user_controller");
        EXPECT_EQ(player.text("user_controller/m_next_level[0]"), "MAXIMUM REACHED");
        EXPECT_EQ(player.text("user_controller/m_max_level[0]"),
                  fmt::format("Maximum level reached: {0}/{0}", maximum));
        EXPECT_EQ(player.text("user_controller/m_next_level[1]"), std::to_string(game::logic().get_next(1, 0)));
        player.tap("user_controller/m_close_button");
        player.until_gone("user_controller");

        // The middle goal gives only a multiplier and gets no row on the rewards page: row 0 is
        // the goal at 10, and row 1 is the one at 30.
        game::logic().m_all_levels_reward = {{.m_mind_crystals = 1, .m_level = 10},
                                             {.m_multiplier = 2, .m_level = 20},
                                             {.m_power_crystals = 2, .m_level = 30}};
        // Reaching 10 pays the first goal and no other, so row 0 is drawn at half opacity and row
        // 1 at full.
        game::world().max_reward_level_reached = 10;
        open(player, make<energy_levels_controller>("energy_levels_controller", sliding_area())->show(),
             "energy_levels_controller");
        // The rewards are on a tab of their own, which has to be opened before its rows are read.
        player.press("energy_levels_controller/m_rewards_tab");
        support::shot(player, "energy_level_rewards");
        EXPECT_EQ(player.text("m_rewards_page/m_text[0]"), "Reach XP 10 to get 1 Golden Coin");
        EXPECT_EQ(player.text("m_rewards_page/m_text[1]"), "Reach XP 30 to get 2 Bitcoins");
        EXPECT_EQ(player.find("energy_level_reward_item_controller[0]").alpha(), 0.5f);
        EXPECT_EQ(player.find("energy_level_reward_item_controller[1]").alpha(), 1);
        player.tap("energy_levels_controller/m_close_button");
        player.until_gone("energy_levels_controller");
    });
}

TEST(dormant_info_windows, the_queued_toast_waits_its_turn_and_gives_up_when_ignored)
{
    support::play([](driver& player) {
        const std::string holder = "queued_level_notification/m_holder";
        const auto toast = make<queued_level_notification>("queued_level_notification");
        // The menu is opened before the toast starts waiting, so that the first message finds the
        // screen occupied and must hold back.
        player.press("m_menu_button");
        toast->m_messages = {"First", "Second", "Third"};
        execute(toast->wait_for_messages());
        player.wait(1);
        EXPECT_FALSE(player.shows(holder));

        // Closing the settings lets the toast appear with its first message. The press on it moves
        // on to the second, which is what the checks below find.
        player.press("settings_controller/m_close_button");
        player.press(holder);
        support::shot(player, "queued_level_notification");
        EXPECT_EQ(player.text(holder + "/m_message"), "Second");
        EXPECT_EQ(player.text(holder + "/m_count"), "2");

        // From here nobody touches the toast. It must leave by itself and drop the third message
        // too, instead of showing it later.
        player.until_gone(holder, 10);
        EXPECT_TRUE(toast->m_messages.empty());
    });
}
