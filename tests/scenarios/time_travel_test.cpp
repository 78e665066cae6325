/*
 * Plays the reset of a run for mutagen through its windows and checks what is gained, what is paid
 * and what survives a kill. prepare_travel sets up a run worth 100 mutagen and opens the window,
 * then a test picks the free or the paid way and accepts or skips the ad, and arrive sees the
 * travel through to its last popup. Tests about saving kill one session and read the result in the
 * next on the same device. The pause flag is checked along the way, since a window left behind or
 * a travel cut short would keep the simulation stopped.
 */
#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "core/simulation/logic.h"
#include "support/device.h"
#include "windows/time_travel/dark_energy_controller.h"

#include <gmock/gmock.h>

namespace {

using namespace mollarks;
using playtest::ad_behaviour;
using playtest::driver;

constexpr const char* time_stone = "using_time_stone_controller";
constexpr const char* ad_offer = "watch_before_dark_energy_controller";
constexpr int levels_of_the_run = 30;

// A run that has earned a hundred mutagen, with the window open.
void prepare_travel(driver& player)
{
    player.wait(4);
    // Well above 1, so that a run that was reset (level 1) can be told from one that kept its
    // progress (level 30).
    game::world().disasters[0].level = levels_of_the_run;
    // Built from the game's own multiplier, so the yield remains 100 if that multiplier is tuned.
    // The assertion at the end guards this, because the amounts expected by the tests rest on it.
    game::world().lifetime_atoms = game::logic().get_dark_energy_multiplier() * 100 * 100;
    // Exactly the price of keeping progress: paying leaves 0, and one coin less is already too
    // little.
    game::common().crystals = game::config().crystals_to_keep_progress;
    player.press("m_time_travel_button");
    ASSERT_EQ(game::logic().get_dark_energy(), 100);
}

// Stops at the ad offer. The player has confirmed the price by then, but the coins are not taken
// until the travel itself happens.
void choose_to_keep_progress(driver& player)
{
    player.press("m_reset_button");
    player.press("m_use_crystals_button");
    player.press("yes_no_dialog/m_yes_button");
    player.until(ad_offer);
    player.wait(1);
}

// Sees the travel through and gives the amount that its last popup shows.
std::string arrive(driver& player)
{
    player.until("common_energy_congrats", 20);
    player.wait(1);
    // The text includes markup, so callers look for ">100" and not for the bare number, which
    // could also match inside a longer one.
    const std::string shown = player.text("common_energy_congrats/m_dark_energy2/m_value");
    EXPECT_TRUE(game::logic().m_paused);
    player.press("common_energy_congrats");
    EXPECT_FALSE(game::logic().m_paused);
    EXPECT_TRUE(player.shows("m_reset_button"));
    return shown;
}

TEST(time_travel, a_plain_travel_trades_the_run_for_mutagen)
{
    support::device phone;
    phone.play([](driver& player) {
        prepare_travel(player);
        support::shot(player, "time_travel");
        player.press("m_reset_button");
        support::shot(player, "time_stone");
        player.press("m_use_button");
        support::shot(player, "time_travel_ad_offer");
        player.press("m_skip_button");
        support::shot(player, "time_travel_animation_before");
        // Long enough to get past the first part of the animation, so that the second picture
        // shows its later state.
        player.wait(1.6);
        support::shot(player, "time_travel_animation_after");

        EXPECT_THAT(arrive(player), testing::HasSubstr(">100"));
        EXPECT_THAT(player.events(), testing::Contains("time_travel"));
        EXPECT_TRUE(player.shows("m_try_later"));
        support::shot(player, "time_travel_too_early");
        // A new travel right after arrival is too early, so the button must not open the time
        // stone window.
        player.press("m_reset_button");
        EXPECT_FALSE(player.shows(time_stone));
        support::device::kill();
    });
    // Read in a new session, so these values come from the saved record. The level is back at 1
    // and the coins are untouched, because the plain travel costs none.
    phone.play([](driver&) {
        EXPECT_EQ(game::world().dark_energy, 100);
        EXPECT_EQ(game::world().disasters[0].level, 1);
        EXPECT_EQ(game::common().crystals, game::config().crystals_to_keep_progress);
    });
}

TEST(time_travel, the_ad_adds_three_tenths_if_it_pays_and_is_used_up_either_way)
{
    // A paid ad adds three tenths to the 100, which gives 130. An ad closed early adds nothing,
    // but still uses up the one ad available.
    for (const auto& [ending, gain] : {std::pair{ad_behaviour::reward, 130}, std::pair{ad_behaviour::close, 100}}) {
        support::play([&](driver& player) {
            player.ads(ending);
            prepare_travel(player);
            game::common().reset_ads_available = 1;
            player.press("m_reset_button");
            player.press("m_use_button");
            EXPECT_EQ(player.text("m_available_ads"), "Left today: 1");
            player.tap("m_watch_button");

            EXPECT_THAT(arrive(player), testing::HasSubstr(">" + std::to_string(gain)));
            EXPECT_EQ(game::world().dark_energy, gain);
            EXPECT_EQ(std::ranges::count(player.events(), "ad_reset_rewarded"), gain == 130);

            // Earns enough for another travel at once, so the second round can show that the ad
            // offer is skipped and the animation starts directly.
            game::world().lifetime_atoms *= 4;
            player.wait(0.1);
            player.press("m_reset_button");
            player.press("m_use_button");
            EXPECT_TRUE(player.shows("time_travel_animation")) << "no ad is left to offer";
        });
    }
}

TEST(time_travel, a_bonus_that_the_ad_has_paid_survives_a_kill_on_its_end_card)
{
    support::device phone;
    phone.play([](driver& player) {
        prepare_travel(player);
        player.press("m_reset_button");
        player.press("m_use_button");
        player.tap("m_watch_button");
        player.until("test_ad");
        // By now the ad has paid but its end card is still open, so the game dies before the ad is
        // closed. The bonus must have been saved when it was paid, not on closing.
        player.wait(7);
        support::device::kill();
    });
    phone.play([](driver&) { EXPECT_EQ(game::world().dark_energy, 130); });
}

TEST(time_travel, keeping_progress_takes_the_coins_only_together_with_the_travel)
{
    support::device phone;
    phone.play([](driver& player) {
        prepare_travel(player);
        choose_to_keep_progress(player);
        player.tap("m_watch_button");
        player.until("test_ad");
        // Killed while the ad is running, before the travel: the next session must find all the
        // coins and no mutagen.
        support::device::kill();
    });
    phone.play([](driver& player) {
        EXPECT_EQ(game::common().crystals, game::config().crystals_to_keep_progress);
        EXPECT_EQ(game::world().dark_energy, 0);

        prepare_travel(player);
        choose_to_keep_progress(player);
        player.tap("m_skip_button");
        // Kills the game as soon as the coins are gone. If the payment and the travel were saved
        // separately, the next session would show one without the other.
        player.until_true([] { return game::common().crystals == 0; });
        support::device::kill();
    });
    phone.play([](driver&) {
        EXPECT_EQ(game::common().crystals, 0);
        EXPECT_EQ(game::world().dark_energy, 100);
        EXPECT_EQ(game::world().disasters[0].level, levels_of_the_run);
    });
}

TEST(time_travel, backing_out_changes_nothing)
{
    support::play([](driver& player) {
        prepare_travel(player);
        player.press("dark_energy_controller/m_main_character_button");
        player.press("main_character_controller/m_close_button");

        player.press("m_reset_button");
        player.press("m_use_crystals_button");
        player.press("yes_no_dialog/m_no_button");

        // One coin short of the price, so the same button now leads to the shop and not to the
        // confirmation.
        --game::common().crystals;
        player.press("m_use_crystals_button");
        player.press("shop_controller/m_close_button");
        EXPECT_TRUE(game::logic().m_paused);
        player.press("using_time_stone_controller/m_close_button");
        EXPECT_FALSE(game::logic().m_paused);

        player.press("m_reset_button");
        // A tap outside the window closes it too, and has to lift the pause just as the close
        // button does.
        player.tap_at({10, 10});
        player.until_gone(time_stone);
        player.wait(0.1);
        EXPECT_FALSE(game::logic().m_paused);
        EXPECT_EQ(game::world().dark_energy, 0);
        EXPECT_EQ(game::world().disasters[0].level, levels_of_the_run);
        EXPECT_EQ(game::common().crystals, game::config().crystals_to_keep_progress - 1);
    });
}

TEST(time_travel, the_window_cannot_be_closed_under_a_travel)
{
    support::play([](driver& player) {
        player.ads(ad_behaviour::close);
        prepare_travel(player);
        player.press("m_reset_button");
        player.press("m_use_button");
        player.press("m_watch_button");

        // While a closed ad may still pay, no popup covers the window.
        player.wait(2);
        // The taps below prove something only if they reach the window. Under a popup they would
        // be swallowed, and the test would pass for the wrong reason.
        ASSERT_FALSE(player.shows("ad_opening_message_controller") || player.shows("time_travel_animation"));
        for (const char* way_out :
             {"dark_energy_controller/m_close_button", "m_time_travel_button", "m_multivers_button"})
            player.tap(way_out);
        // hide() is also called directly, because the window has to refuse it by itself and not
        // merely ignore its buttons.
        execute(disasters_controller::instance->m_dark_energy_controller->hide());

        arrive(player);
        EXPECT_FALSE(player.shows("multiverse_controller"));
        EXPECT_EQ(game::world().dark_energy, 100);
        // Once the travel is over the same button closes the window again, so the lock does not
        // outlast it.
        player.tap("m_time_travel_button");
        player.until_gone("dark_energy_controller");
    });
}

TEST(time_travel, the_percentage_is_the_whole_part_of_the_effectiveness)
{
    support::play([](driver& player) {
        player.press("m_time_travel_button");
        // 2.9 must be cut to 2, not rounded to 3. 29 and 57 catch a detour through a fraction: in
        // doubles 0.29 * 100 is slightly below 29 and 0.57 * 100 slightly below 57, so cutting
        // those would show 28% and 56%.
        for (const auto& [effectiveness, shown] : {std::pair{29.0, "29%"}, {57.0, "57%"}, {2.9, "2%"}}) {
            game::logic().m_start_dark_energy_effectiveness = effectiveness;
            player.wait(0.1);
            EXPECT_EQ(player.text("m_percentage"), shown);
            EXPECT_THAT(player.text("dark_energy_controller/m_desc"), testing::HasSubstr(shown));
        }
    });
}

} // namespace
