/*
 * Watches rewarded ads through the black hole window and checks what is paid, when, and into which
 * world. The fixture switches the black hole on before launch, and its play() seeds the energy
 * before running a scenario's steps. A scenario picks how the test ad will end, asks for it, and
 * then waits until the ads service has no answer pending. The black hole's own payout and the
 * start of attribution are covered here too.
 */
#include "services/ads/ads.h"

#include "common/routines/coroutines.h"
#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "engine/scenes.h"
#include "platform/services/services.h"
#include "services/analytics/mmp.h"
#include "support/device.h"

#include <gmock/gmock.h>

namespace {

using namespace mollarks;
using playtest::ad_behaviour;
using playtest::driver;
using testing::Contains;
using testing::IsSupersetOf;

// The window pays this amount as it is, or twice as much, 1000, for a watched ad.
constexpr double stored_energy = 500;
constexpr const char* ad_button = "black_hole_controller/m_show_ad_button";
constexpr const char* x1_button = "black_hole_controller/m_get_x1_button";

// The black hole is the window through which these players watch their ads.
class ad_scenario : public testing::Test {
protected:
    // Set in the constructor, so a test can still add its own settings before the first launch.
    ad_scenario() { device.remote_settings["use_black_hole"] = true; }

    void play(const support::scenario& steps)
    {
        device.play([&](driver& player) {
            // The balance starts at zero, so whatever it holds later is the payout.
            game::world().energy = 0;
            game::world().black_hole_energy = stored_energy;
            player.wait(3.5);
            steps(player);
        });
    }

    static void open_black_hole(driver& player)
    {
        player.tap("m_black_hole_button");
        player.wait(1);
    }

    static void ask_for_ad(driver& player, ad_behaviour ending)
    {
        // The ending must be set before the tap, since the tap is what requests the ad.
        player.ads(ending);
        open_black_hole(player);
        player.tap(ad_button);
    }

    static void wait_for_answer(driver& player)
    {
        // Returns at once when no request is open, so it belongs after the ad has been asked for.
        player.until_true([] { return !ads::instance().is_answer_pending(); });
    }

    static std::vector<std::string> events(driver& player)
    {
        // Gives events that are sent with a delay time to arrive before the list is read.
        player.wait(1);
        return player.events();
    }

    // Lives as long as the test, so several plays can follow each other on the same record.
    support::device device;
};

using black_hole = ad_scenario;

TEST_F(ad_scenario, a_watched_ad_pays_at_once_and_the_game_waits_in_silence_until_it_is_closed)
{
    device.options.listen = true;
    play([](driver& player) {
        // With this ending the ad stays open until the scenario taps its close button.
        ask_for_ad(player, ad_behaviour::manual);
        player.until("test_ad");
        player.wait(2.5);
        support::shot(player, "test_ad");
        EXPECT_EQ(player.text("test_ad/m_countdown"), "Reward in 3");
        EXPECT_EQ(game::world().energy, 0);

        player.wait(9);
        support::shot(player, "test_ad_earned");
        // Paid while the ad is still on the screen: twice 500 is 1000.
        EXPECT_EQ(game::world().energy, 2 * stored_energy);
        EXPECT_FALSE(disasters_controller::is_main_screen_only());
        // This reading is thrown away. It lets sound that is still fading pass before silence is
        // measured.
        player.loudness(0.5);
        EXPECT_LT(player.loudness(1), 0.001);

        player.tap("test_ad/m_close_button");
        // The animation and the congratulations are held back until the ad is closed, although the
        // energy came earlier.
        player.until("black_hole_animation");
        player.until("common_energy_congrats");
        EXPECT_GT(player.loudness(1), 0.001);
        EXPECT_EQ(game::common().ad_watched_count, 1);
        EXPECT_EQ(game::record().ads_save_data.last_time_watched_network, "Test Network");
        EXPECT_THAT(events(player), IsSupersetOf({"applovin_rewarded_start", "applovin_rewarded_end", "ad_impression",
                                                  "ad_black_hole"}));
        // Ends the game abruptly, so the next launch shows whether the payout had already been
        // saved.
        support::device::kill();
    });
    // Goes to the device directly, because the fixture's play() would set the energy back to zero.
    device.play([](driver&) { EXPECT_EQ(game::world().energy, 2 * stored_energy); });
}

TEST_F(ad_scenario, an_ad_closed_early_pays_nothing_and_the_next_one_still_does)
{
    play([](driver& player) {
        ask_for_ad(player, ad_behaviour::manual);
        player.until("test_ad");
        player.blur();
        player.wait(10);
        player.focus();
        player.tap("test_ad/m_close_button");
        wait_for_answer(player);
        EXPECT_EQ(game::world().black_hole_energy, stored_energy) << "time away is not time watched";
        EXPECT_EQ(game::common().ad_watched_count, 0);
        // This counter takes in an ad that was closed early, while ad_watched_count stays at 0
        // without a reward.
        EXPECT_EQ(game::record().ads_save_data.rewarded_ad_watched_count, 1);
        EXPECT_THAT(events(player),
                    IsSupersetOf({"close_before_reward_false", "ad_finished_without_reward_test_network"}));

        // A second request in the same session shows that the early close left nothing blocked.
        ask_for_ad(player, ad_behaviour::reward);
        wait_for_answer(player);
        EXPECT_EQ(game::world().energy, 2 * stored_energy);
        EXPECT_EQ(game::common().ad_watched_count, 1);
    });
}

TEST_F(ad_scenario, a_late_reward_counts_and_lands_in_the_world_that_earned_it)
{
    play([](driver& player) {
        ask_for_ad(player, ad_behaviour::late_reward);
        player.until_gone("ad_opening_message_controller");
        // The world changes while the reward is still on its way.
        execute(application::instance().change_world(1));
        player.until_true([] { return game::common().world_index == 1; });
        player.wait(3);

        // Read from the record by index, since game::world() is now the other world.
        EXPECT_EQ(game::record().worlds.worlds[0].energy, 2 * stored_energy);
        EXPECT_THAT(events(player), Contains("close_before_reward_3"));
        EXPECT_FALSE(ads::instance().is_watching());
    });
}

TEST_F(ad_scenario, a_late_reward_is_not_waited_for_when_that_is_switched_off)
{
    device.remote_settings["use_reward_close_hack"] = false;
    play([](driver& player) {
        ask_for_ad(player, ad_behaviour::late_reward);
        player.wait(1.2);
        EXPECT_FALSE(ads::instance().is_answer_pending());
        // Time enough for the late reward to arrive, which must then be ignored.
        player.wait(3);
        EXPECT_EQ(game::world().energy, 0);
    });
}

TEST_F(ad_scenario, without_an_ad_the_reward_comes_after_a_short_wait_online)
{
    play([](driver& player) {
        ask_for_ad(player, ad_behaviour::none);
        player.wait(2);
        support::shot(player, "ad_opening_message");
        // The ten seconds offline do not count towards the wait, so nothing is paid until the
        // network is back.
        player.network(false);
        player.wait(10);
        EXPECT_EQ(game::world().energy, 0);

        player.network(true);
        wait_for_answer(player);
        EXPECT_EQ(game::world().energy, 2 * stored_energy);
        // The substitute reward counts as a recent watch for a short while, yet the counter of
        // real ads stays at 0.
        EXPECT_TRUE(ads::instance().is_ad_watched_recently());
        EXPECT_EQ(game::record().ads_save_data.rewarded_ad_watched_count, 0);
        EXPECT_THAT(events(player), Contains("no_ad_rewarded"));
        player.wait(3);
        EXPECT_FALSE(ads::instance().is_ad_watched_recently());
    });
}

TEST_F(ad_scenario, the_button_needs_a_loaded_ad_unless_ads_always_count_as_available)
{
    device.remote_settings["always_available_ads"] = false;
    play([](driver& player) {
        player.ads(ad_behaviour::none);
        player.wait(1);
        open_black_hole(player);
        EXPECT_FALSE(player.find(ad_button).flag("interactable"));
        // An ad becomes available while the window is open, and the button must follow without a
        // reopening.
        player.ads(ad_behaviour::manual);
        player.wait(1.2);
        EXPECT_TRUE(player.find(ad_button).flag("interactable"));
    });
}

TEST_F(ad_scenario, a_failed_display_pays_nothing_and_frees_the_screen)
{
    play([](driver& player) {
        ask_for_ad(player, ad_behaviour::fail);
        player.wait(2);
        EXPECT_TRUE(disasters_controller::is_main_screen_only());
        // The store is left as it was, so the player can try again.
        EXPECT_EQ(game::world().black_hole_energy, stored_energy);
        EXPECT_NE(game::record().ads_save_data.last_time_failed, engine::minimum_date);
    });
}

TEST_F(ad_scenario, two_watches_take_turns_and_outlive_their_scene)
{
    play([](driver& player) {
        int answers = 0;
        // The second request comes while the first is still open and has to wait for it. Both
        // callbacks hold a reference to answers, so the steps must not end before both have run.
        for (int i = 0; i < 2; ++i)
            ads::instance().watch_rewarded([&](bool) { ++answers; });
        player.wait(0.1);
        // Reloading the scene destroys its windows, but the requests must still be answered.
        execute(engine::scenes::load("game"));

        player.until("test_ad");
        player.wait(6);
        // Changes the ending for the second ad only: the first was watched for 6 seconds and earns
        // its reward, the second closes without one. That makes two answers but one watched ad.
        player.ads(ad_behaviour::close);
        player.tap("test_ad/m_close_button");
        wait_for_answer(player);
        EXPECT_EQ(answers, 2);
        EXPECT_EQ(game::common().ad_watched_count, 1);
        player.wait(1);
        EXPECT_TRUE(disasters_controller::is_main_screen_only());
    });
}

TEST_F(ad_scenario, attribution_starts_with_the_sdk_unless_it_is_switched_off_remotely)
{
    // Both launches share one device, so the second must follow the changed setting and not what
    // the first one did.
    for (const bool wanted : {true, false}) {
        device.remote_settings["use_adjust"] = wanted;
        device.play([&](driver&) { EXPECT_EQ(mmp::is_initialized(), wanted); });
    }
}

TEST_F(ad_scenario, the_mediation_debugger_opens_and_closes)
{
    play([](driver& player) {
        platform::services().ads->show_mediation_debugger();
        player.wait(0.1);
        support::shot(player, "mediation_debugger");
        EXPECT_EQ(player.text("mediation_debugger/m_value[0]"), "Yes");
        player.tap("mediation_debugger/m_close_button");
        EXPECT_FALSE(player.shows("mediation_debugger"));
    });
}

// The alias gives these tests a suite name of their own on the same fixture.
TEST_F(black_hole, pays_its_store_once_and_only_into_the_balance)
{
    play([](driver& player) {
        const double lifetime = game::world().lifetime_atoms;
        open_black_hole(player);
        support::shot(player, "black_hole");
        EXPECT_EQ(player.text("m_ad_button_text"), "Get x2");
        player.tap(x1_button);
        // The second tap finds the store already empty, so it must add neither energy nor another
        // event.
        player.tap(x1_button);
        EXPECT_EQ(game::world().energy, stored_energy);
        EXPECT_EQ(game::world().black_hole_energy, 0);
        EXPECT_EQ(game::world().lifetime_atoms, lifetime);

        player.wait(1.2);
        support::shot(player, "black_hole_animation");
        player.wait(1.1);
        support::shot(player, "black_hole_animation_burst");
        player.until("common_energy_congrats");
        EXPECT_THAT(player.text("common_energy_congrats/m_energy2/m_value"), testing::HasSubstr("500"));
        EXPECT_THAT(events(player), Contains("black_hole_x1").Times(1));
    });
}

TEST_F(black_hole, cannot_be_emptied_ahead_of_a_late_reward)
{
    play([](driver& player) {
        ask_for_ad(player, ad_behaviour::close);
        player.until_gone("ad_opening_message_controller");
        open_black_hole(player);
        // An answer is still pending, so this tap must do nothing. Paying here would empty the
        // store that a late reward is meant to double.
        player.tap(x1_button);
        EXPECT_EQ(game::world().energy, 0);

        wait_for_answer(player);
        player.wait(0.1);
        player.tap(x1_button);
        EXPECT_EQ(game::world().energy, stored_energy);
    });
}

TEST_F(black_hole, the_payout_is_clamped)
{
    device.remote_settings["black_hole_ad_multiplier"] = 100;
    play([](driver& player) {
        // Times 100 this would be 1e309, beyond what a double can hold, and the balance would
        // become infinite. The payout is held at 1e307.
        game::world().black_hole_energy = 1e307;
        ask_for_ad(player, ad_behaviour::reward);
        wait_for_answer(player);
        EXPECT_EQ(game::world().energy, 1e307);
    });
}

} // namespace
