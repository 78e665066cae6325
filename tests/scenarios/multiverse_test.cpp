/*
 * Plays trips between worlds through the game's own buttons and checks what must survive them:
 * prices, each world's progress, pay for the time away, and work under way when the world changes.
 * A trip opens the list, taps a row and waits for the loading screen to come and go; the helpers
 * keep these steps apart so that a test can put other work between them. The tests set up and read
 * the live state through game::common() and game::world(), and the latter follows the current
 * world, so it means another record after each trip.
 */
#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "core/simulation/logic.h"
#include "core/time/network_time.h"
#include "engine/pending.h"
#include "services/ads/ads.h"
#include "support/device.h"
#include "windows/rewards/reward_receive_controller.h"

#include <gmock/gmock.h>

namespace {

using namespace mollarks;
using playtest::driver;

// A double holds whole numbers of this size exactly, so one less than the price and then one more
// gives the price again, and the balance after buying can be compared with 0.
constexpr double second_world_price = 1e14;

// The list leaves out the current world, so a row is not a world index: from world 1, row 0 is
// world 0 and row 1 is world 2.
std::string in_row(int row, const std::string& item)
{
    return "worlds_item_controller[" + std::to_string(row) + "]/" + item;
}

void open_worlds(driver& player)
{
    player.tap("m_multivers_button");
    player.wait(1);
}

void wait_for_world(driver& player, int world_index)
{
    // The screen has to be seen before its absence means anything; waiting only for it to be gone
    // would succeed at once, before the trip had begun.
    player.until("loading_screen", 20);
    player.until_gone("loading_screen");
    player.wait(1);
    EXPECT_EQ(game::common().world_index, world_index);
}

void travel(driver& player, int row, int world_index)
{
    open_worlds(player);
    player.tap(in_row(row, "m_open_button"));
    wait_for_world(player, world_index);
}

void run_first_disaster_with_a_manager()
{
    // Set before the run, so that the disaster already has its manager when it starts and goes on
    // earning while the player is in other worlds.
    game::world().disasters[0].has_manager = true;
    game::logic().run(0);
}

TEST(multiverse, worlds_are_unlocked_for_their_exact_prices)
{
    support::play([](driver& player) {
        game::world().energy = second_world_price - 1;
        game::common().power_crystals = game::config().world_3_unlock_price - 1;
        open_worlds(player);
        support::shot(player, "worlds_locked");
        // Both prices are one unit short here, and each button must name its own currency. The
        // message is awaited gone, so that the second round cannot read the text of the first.
        for (const auto& [button, missing] : {std::pair{"m_buy_with_energy_button", "Not enough energy"},
                                              std::pair{"m_buy_with_power_crystals_button", "more Energy Coins"}}) {
            player.tap(button);
            player.wait(1);
            EXPECT_THAT(player.text("common_congrats/m_message"), testing::HasSubstr(missing));
            player.tap("common_congrats");
            player.until_gone("common_congrats");
        }
        EXPECT_THAT(game::common().unlocked_worlds, testing::ElementsAre(0));

        game::world().energy += 1;
        game::common().power_crystals += 1;
        player.tap("m_buy_with_energy_button");
        // Follows the purchase with no wait, as the second half of a double tap would, on the
        // button that opens the world just bought.
        player.tap(in_row(0, "m_open_button"));
        // Gives a wrongly started trip time to show its loading screen; without the wait the next
        // check could pass too early.
        player.wait(1);
        EXPECT_FALSE(player.shows("loading_screen")) << "a double tap only unlocks";
        support::shot(player, "worlds");

        player.tap("m_buy_with_power_crystals_button");
        EXPECT_THAT(game::common().unlocked_worlds, testing::ElementsAre(0, 1, 2));
        EXPECT_EQ(game::world().energy, 0);
        EXPECT_EQ(game::common().power_crystals, 0);
    });
}

TEST(multiverse, each_world_keeps_its_progress_and_is_paid_for_the_time_away)
{
    // One device serves both launches, so the second starts from what the first one stored.
    support::device phone;
    phone.remote_settings["sessions_for_ad_after_offline"] = 100;
    phone.play([](driver& player) {
        constexpr double hour = 3600;
        game::common().unlocked_worlds = {0, 1, 2};
        run_first_disaster_with_a_manager();
        player.wait(1);
        // Has to be read before the trip, while game::world() is still world 0.
        const double income = game::world().disasters[0].production_in_sec;
        support::shot(player, "world_0");

        travel(player, 0, 1);
        EXPECT_EQ(game::world().energy, 0);
        EXPECT_FALSE(game::common().tutorial);
        support::shot(player, "world_1");
        // A marker: nothing is run in world 1, so neither the hour, the trips nor the relaunch may
        // change it.
        game::world().energy = 77;
        player.skip(hour);
        player.wait(1);

        travel(player, 1, 2);
        support::shot(player, "world_2");

        travel(player, 0, 0);
        // Energy divided by income per second gives the seconds paid for, which should be about
        // 3600; the 30 cover the waits and loading screens around the skipped hour.
        EXPECT_NEAR(game::world().energy / income, hour, 30);

        travel(player, 0, 1);
        support::device::kill();
    });
    phone.play([](driver& player) {
        EXPECT_EQ(game::common().world_index, 1);
        EXPECT_EQ(game::world().energy, 77);
        open_worlds(player);
        EXPECT_EQ(player.text(in_row(0, "m_title")), "Midnight City");
        EXPECT_EQ(player.text(in_row(1, "m_title")), "Stardust Dunes");
    });
}

// Chiefly a test for the sanitizers: everything here outlives the scene or the simulation that started it.
TEST(multiverse, a_world_change_is_safe_amid_rewards_an_ad_and_a_clock_sync)
{
    support::play([](driver& player) {
        game::common().unlocked_worlds = {0, 1};
        player.ads(playtest::ad_behaviour::close);
        player.wait(4);
        open_worlds(player);

        engine::pending<std::int64_t> answered_in;
        // Records the world that is current when the ad answers, not when it was asked for. The
        // callback holds a copy of the pending value, and the test reads the result through its
        // own.
        ads::instance().watch_rewarded([answered_in](bool) { answered_in.set(game::common().world_index); });
        player.wait(3);
        execute(game::logic().show_reward(1, 1));
        // The ad must still be open when the trip is asked for, or the rest would not test a
        // change amid an ad.
        ASSERT_FALSE(answered_in.is_done());
        player.tap(in_row(0, "m_open_button"));
        execute(show_rewards({.mind_crystals = 1}));
        execute(show_rewards({.power_crystals = 1}));

        player.until_true([&] { return answered_in.is_done(); }, 20);
        game::logic().on_focus_restored();
        wait_for_world(player, 1);
        EXPECT_EQ(answered_in.value(), 0) << "a reward lands where it was earned";

        // A fresh run that earns energy shows that the new world's simulation works after all that
        // was left over from the old one.
        player.tap("disaster_item_controller[0]/m_run_button");
        player.until_true([] { return game::world().energy > 0; });
        EXPECT_TRUE(disasters_controller::is_main_screen_only());
    });
}

TEST(multiverse, a_world_change_under_a_time_travel_leaves_nothing_paused)
{
    support::play([](driver& player) {
        game::world().lifetime_atoms = 1e30;
        player.tap("m_time_travel_button");
        player.wait(1);
        player.tap("m_reset_button");
        // Makes sure that there is a pause to lift; otherwise the later check would hold without
        // the world change doing anything.
        ASSERT_TRUE(game::logic().m_paused);

        execute(application::instance().change_world(1));
        player.until("loading_screen");
        // Short on purpose: the pause must be gone while the world is still loading, and
        // wait_for_world has yet to see that same loading screen.
        player.wait(0.2);
        EXPECT_FALSE(game::logic().m_paused);
        wait_for_world(player, 1);
    });
}

} // namespace
