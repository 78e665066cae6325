/*
 * Checks the popup that offers more for the time a player was away: closing it adds nothing, an ad
 * doubles the earnings and coins triple them. The plain earnings are already in the balance when
 * the popup opens, so the tests measure just the extra, as a multiple of those earnings. The
 * fixture's play brings every test to the open popup and notes both figures; the test's own steps
 * answer the offer, and most then call expect_settled_with.
 */
#include "core/game.h"
#include "support/colours.h"
#include "support/device.h"

#include <gmock/gmock.h>

namespace {

using namespace mollarks;
using playtest::ad_behaviour;
using playtest::driver;
using testing::HasSubstr;

constexpr const char* popup = "after_offline_controller";
constexpr const char* watch_button = "after_offline_controller/m_watch_button";
constexpr const char* coins_button = "after_offline_controller/m_use_crystals_button";
constexpr const char* time_away = "after_offline_controller/m_time_offline";
// 3725 seconds are 1h 2m 5s. Two absences make 7450, shown as 2h 4m, and one with a further minute
// makes 3785, shown as 1h 3m.
constexpr double an_absence = 3725;

// The clock is moved between losing and regaining focus, so the game sees the whole time as an
// absence.
void go_away(driver& player, double seconds)
{
    player.blur();
    player.skip(seconds);
    player.focus();
}

// A player in a later session, whose first disaster runs by itself, is back and looks at the popup.
class offline_earnings : public testing::Test {
protected:
    void play(const support::scenario& steps)
    {
        device.play([&](driver& player) {
            // Puts the player exactly at the session count from which the popup is offered.
            game::common().sessions_count = game::config().sessions_for_ad_after_offline;
            game::common().crystals = 5;
            game::world().disasters[0].has_manager = true;
            game::world().disasters[0].in_progress = true;
            player.wait(3.5);

            go_away(player, an_absence);
            player.until(popup);
            player.wait(1);
            // Noted with the popup open, before any answer clears the pending amount. Each call of
            // play sets both figures anew.
            earnings = game::world().pending_offline_energy;
            energy_before = game::world().energy;
            // Also guards the division in expect_settled_with. On failure it leaves this lambda,
            // so the test's steps are not run.
            ASSERT_GT(earnings, 100);
            steps(player);
        });
    }

    // The margin is for the seconds in which the disaster has run on.
    void expect_settled_with(double extra_earnings) const
    {
        // With earnings of 200, a balance that has grown by 400 gives 2, the extra for coins. The
        // plain earnings are not in the growth, as they were paid before energy_before was read.
        EXPECT_NEAR((game::world().energy - energy_before) / earnings, extra_earnings, 0.02);
        EXPECT_EQ(game::world().pending_offline_energy, 0);
        EXPECT_EQ(game::world().pending_offline_duration, 0);
    }

    // A member, so that a test can change remote settings before play, or launch the same device
    // again afterwards.
    support::device device;
    double earnings = 0;
    double energy_before = 0;
};

TEST_F(offline_earnings, closing_keeps_what_was_earned)
{
    play([this](driver& player) {
        support::shot(player, "after_offline");
        EXPECT_THAT(player.text(time_away), HasSubstr("1h 2m"));
        EXPECT_FALSE(player.shows("after_offline_controller/m_continue_button"));
        player.tap("after_offline_controller/m_close_button");
        player.wait(1);
        expect_settled_with(0);
    });
}

TEST_F(offline_earnings, without_ads_left_the_player_continues)
{
    // Has to be set before play launches the game. With no ads left, the continue button takes the
    // place of the watch button, while the coins remain on offer.
    device.remote_settings["after_offline_ads_available"] = 0;
    play([this](driver& player) {
        support::shot(player, "after_offline_no_ads_left");
        EXPECT_FALSE(player.shows(watch_button));
        EXPECT_TRUE(player.shows(coins_button));
        player.tap("after_offline_controller/m_continue_button");
        player.wait(1);
        expect_settled_with(0);
    });
}

TEST_F(offline_earnings, an_ad_doubles_them_and_its_last_tap_leaves_the_news_on_screen)
{
    play([this](driver& player) {
        player.tap(watch_button);
        // The extra tap must not use a second ad: the allowance ends at 9, as it does after the
        // single tap in the next test.
        player.tap(watch_button);
        player.until("test_ad");
        player.wait(7);
        player.tap("test_ad/m_close_button");
        player.wait(1);
        // The tap that closed the ad must not also dismiss the message that appears beneath it.
        EXPECT_TRUE(player.shows("common_energy_congrats"));
        expect_settled_with(1);
        EXPECT_EQ(game::common().after_offline_ads_available, 9);
        EXPECT_THAT(player.events(), testing::Contains("ad_after_offline_rewarded"));
    });
}

TEST_F(offline_earnings, an_unpaid_ad_uses_up_the_offer_and_the_allowance)
{
    play([this](driver& player) {
        player.ads(ad_behaviour::close);
        player.tap(watch_button);
        player.wait(8);
        // The ad paid nothing, yet the pending amount is cleared, so the offer cannot be tried
        // again.
        expect_settled_with(0);
        EXPECT_EQ(game::common().after_offline_ads_available, 9);
    });
}

TEST_F(offline_earnings, coins_triple_them_once_the_player_has_enough_and_agrees)
{
    play([this](driver& player) {
        const auto face = [&] { return player.find(coins_button).colour("faceColor"); };
        // One coin is below the price of two, which the end of the test shows by 5 coins becoming
        // 3. Pressing the button then leads to the shop instead of the question.
        game::common().crystals = 1;
        player.wait(0.1);
        EXPECT_TRUE(support::is_colour(face(), support::muted)) << "a price beyond the purse shows as not yet";
        player.press(coins_button);
        player.press("shop_controller/m_close_button");
        game::common().crystals = 5;
        player.wait(0.1);
        EXPECT_TRUE(support::is_colour(face(), support::amber));
        player.press(coins_button);
        // Declining must keep the offer open, because the next press uses it again.
        player.press("yes_no_dialog/m_no_button");
        player.press(coins_button);
        player.press("yes_no_dialog/m_yes_button");

        expect_settled_with(2);
        EXPECT_TRUE(player.shows("common_energy_congrats"));
        const auto stored = save_data_json_serializer::deserialize(*player.stored());
        EXPECT_EQ(stored.common.crystals, 3);
        // One part was paid on return and two more for the coins; what the disaster made besides
        // puts the total above three.
        EXPECT_GT(stored.worlds.worlds[0].energy, 3 * earnings);
    });
}

TEST_F(offline_earnings, a_second_absence_adds_to_the_offer_even_behind_the_question)
{
    play([this](driver& player) {
        player.tap(coins_button);
        player.wait(1);
        go_away(player, an_absence);
        player.wait(1);
        EXPECT_THAT(player.text(time_away), HasSubstr("2h 4m"));

        player.tap("yes_no_dialog/m_yes_button");
        player.wait(1);
        // The second absence pays its plain earnings, 1, after energy_before was noted; the coins
        // then add 2 for each of the two absences, so 1 + 4 = 5. The price is still taken once.
        expect_settled_with(1 + 2 * 2);
        EXPECT_EQ(game::common().crystals, 3);
    });
}

TEST_F(offline_earnings, a_second_absence_during_the_ad_does_not_cost_its_reward)
{
    for (const ad_behaviour ending : {ad_behaviour::manual, ad_behaviour::none}) {
        play([&](driver& player) {
            player.ads(ending);
            player.tap(watch_button);
            player.wait(2);
            go_away(player, an_absence);
            player.wait(6);

            // The first 1 is the second absence's plain earnings, the other the ad's reward for
            // the first absence. The ad does not double the second one.
            expect_settled_with(1 + 1);
            EXPECT_FALSE(player.shows(popup));
        });
    }
}

TEST_F(offline_earnings, an_offer_left_open_at_closing_time_returns_with_the_next_launch)
{
    // Takes no steps, so the game ends with the popup unanswered and its offer still pending.
    play([](driver&) {});
    // The minute between the launches counts as time away too and is added to the pending absence.
    device.pass(60);
    device.play([](driver& player) {
        player.until(popup);
        EXPECT_THAT(player.text(time_away), HasSubstr("1h 3m"));
    });
}

} // namespace
