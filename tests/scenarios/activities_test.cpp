/*
 * Checks the windows that open by themselves, at launch or after a delay, and the reminders noted
 * when the player leaves. Remote settings go into the device before it plays, because they decide
 * what a launch offers. Several plays on one device share its saved record, so an earlier play can
 * prepare the session count or the levels that a later launch finds. Waits are chosen against the
 * configured delays, so changing one usually means changing the other.
 */
#include "core/game.h"
#include "core/simulation/logic.h"
#include "services/analytics/notifications.h"
#include "support/device.h"

#include <gmock/gmock.h>

namespace {

using namespace mollarks;
using playtest::driver;

// Leaves a record with which the next launch is that session.
void play_up_to_session(support::device& phone, int session)
{
    // A launch adds itself to the count, so for session 9 the record must hold 8.
    phone.play([&](driver&) { game::common().sessions_count = session - 1; });
}

void close_window(driver& player, const std::string& window)
{
    player.wait(1);
    player.tap(window + "/m_close_button");
    // Waiting until the window is gone keeps the caller from mistaking it for the next one.
    player.until_gone(window);
}

TEST(startup_windows, an_offer_opens_in_the_configured_sessions)
{
    // Session 9 is a multiple of 3 and gets an offer, while 10 is not and gets none. An interval
    // of 0 turns offers off, and the version picks which window appears.
    const struct {
        int version;
        int every_session;
        int session;
        std::string window;
    } cases[] = {
        {0, 3, 9, "special_offer_controller"},
        {1, 1, 9, "first_time_buyer_special_offer_controller"},
        {0, 3, 10, ""},
        {0, 0, 9, ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "session " << each.session << ", every " << each.every_session);
        // A new device for each case, so that no saved record carries over.
        support::device phone;
        phone.remote_settings = {{"special_offers_version", each.version},
                                 {"show_offer_on_start_every_session", each.every_session}};
        play_up_to_session(phone, each.session);
        phone.play([&](driver& player) {
            player.wait(2);
            // An empty name stands for no window at all: the check then looks for the general
            // m_window and expects it to be absent.
            EXPECT_EQ(player.shows(each.window.empty() ? "m_window" : each.window), !each.window.empty());
        });
    }
}

TEST(startup_windows, the_offer_the_rate_prompt_and_a_pending_reward_take_turns)
{
    support::device phone;
    phone.remote_settings["show_offer_on_start"] = true;
    play_up_to_session(phone, 25);
    phone.play([](driver& player) {
        // Set while the start-up windows are still to come, so the reward has to wait until both
        // are closed.
        application::instance().m_pending_reward.mind_crystals = 40;
        for (const char* window : {"special_offer_controller", "rate_app_controller"}) {
            player.until(window);
            player.wait(2);
            // Index 1 would be a second window open at the same time. The two seconds before it
            // give the next in line a chance to come too early.
            EXPECT_FALSE(player.shows("m_window[1]"));
            close_window(player, window);
        }
        // After session 25 the prompt may still return, unlike in session 75, where this flag is
        // cleared.
        EXPECT_TRUE(game::common().show_rate_app);
        EXPECT_THAT(player.events(), testing::Contains("rate_app_shown_25"));

        player.until("reward_receive_controller");
        EXPECT_THAT(player.text("reward_receive_controller/m_name"), testing::HasSubstr("40"));
        // The pending reward is cleared once its popup is up, before the player accepts it, so it
        // cannot be shown twice.
        EXPECT_FALSE(application::instance().m_pending_reward.is_any());
        player.wait(1);
        player.tap("reward_receive_controller/m_ok");
        player.until_gone("reward_receive_controller");

        // A pass without ads has nothing to show, and must not come back every second.
        application::instance().m_pending_reward.no_ads_pass = 1;
        player.wait(2);
        EXPECT_FALSE(application::instance().m_pending_reward.is_any());
        EXPECT_FALSE(player.shows("reward_receive_controller"));
    });
}

TEST(startup_windows, the_rate_prompt_comes_for_the_last_time_in_session_75_and_not_after_a_world_change)
{
    support::device phone;
    play_up_to_session(phone, 75);
    phone.play([](driver& player) {
        player.until("rate_app_controller");
        EXPECT_FALSE(game::common().show_rate_app);
        close_window(player, "rate_app_controller");

        // Raised again by hand, so that the flag cannot be what keeps the prompt away after the
        // world change.
        game::common().show_rate_app = true;
        execute(application::instance().change_world(1));
        player.wait(6);
        EXPECT_EQ(game::common().world_index, 1);
        EXPECT_FALSE(player.shows("rate_app_controller"));
    });
}

TEST(startup_windows, a_completed_world_is_announced_once_at_each_launch)
{
    support::device phone;
    phone.play([](driver& player) {
        // These levels stay in the record, so the second launch starts in a completed world.
        for (logic::disaster_desc& record : game::world().disasters)
            record.level = game::logic().get_max_level(record.index);
        player.wait(1);
    });
    phone.play([](driver& player) {
        player.until("game_over_controller");
        close_window(player, "game_over_controller");
        player.wait(2);
        EXPECT_FALSE(player.shows("game_over_controller"));
    });
}

TEST(reminders, the_boost_reminder_offers_only_an_active_disaster_without_a_boost)
{
    support::device phone;
    phone.remote_settings.update({{"use_disaster_boosts", true}, {"remaind_disaster_boost_sec", 3}});
    phone.play([](driver& player) {
        // The delay is 3 seconds: the window must still be absent after these and arrive soon
        // afterwards.
        player.wait(3);
        EXPECT_FALSE(player.shows("disaster_boost_controller"));
        player.until("disaster_boost_controller", 2);
        close_window(player, "disaster_boost_controller");

        game::logic().on_disaster_boosted(0, 600);
        // Twice the reminder delay, so a reminder that ignored the boost would have shown by now.
        player.wait(6);
        EXPECT_FALSE(player.shows("disaster_boost_controller"));
    });
}

TEST(reminders, the_free_reward_reminder_waits_its_turn_and_is_dropped_once_the_reward_is_gone)
{
    support::device phone;
    phone.remote_settings.update({{"sessions_for_free_reward", 1}, {"remaind_free_reward_sec", 2}});
    phone.play([](driver& player) {
        for (const bool taken_meanwhile : {false, true}) {
            player.tap("m_main_character_button");
            // Longer than the 2 second delay, so the reminder falls due while another window
            // covers the screen.
            player.wait(4);
            EXPECT_FALSE(player.shows("free_reward_controller"));
            if (taken_meanwhile)
                game::common().free_reward_amount = 0;
            close_window(player, "main_character_controller");

            // Much shorter than the delay: a reminder that is due comes right after the window
            // closes and does not start counting again.
            player.wait(0.2);
            // An assertion that ends the steps, since closing a window that never came would make
            // no sense.
            ASSERT_EQ(player.shows("free_reward_controller"), !taken_meanwhile);
            if (!taken_meanwhile)
                close_window(player, "free_reward_controller");
        }
    });
}

TEST(reminders, leaving_the_game_notes_what_ends_later)
{
    support::play([](driver& player) {
        game::world().speed_multipliers_end_time = game::now() + 90;
        // Already over at the moment of leaving, so it gets no reminder and only two of the three
        // are noted.
        game::world().profit_multipliers_end_time = game::now();
        game::common().free_reward_end_time = game::now() + 600;
        player.blur();

        const auto& noted = notifications::instance().reminders();
        ASSERT_EQ(noted.size(), 2u);
        EXPECT_EQ(noted[0].body, "Speed Boost has ended. Don't forget to renew it!");
        EXPECT_EQ(noted[1].body, "Free reward is available!");
        // A second of tolerance covers the time between setting the end and leaving.
        EXPECT_NEAR(std::chrono::duration<double>(noted[1].delay).count(), 600, 1);
    });
}

} // namespace
