/*
 * Plays the timed boosts through the game's own screens and checks what a reward leaves in the
 * save data, the events and the popups. A scenario sets the live game state, drives the buttons,
 * and compares an end time or the seconds left with the time expected. Scenarios with two launches
 * share one device, so the second sees what the first one stored. The fixture near the end holds
 * back the clock's answer while the ads pay, to test the time in between.
 */
#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "core/simulation/logic.h"
#include "platform/services/services.h"
#include "services/ads/ads.h"
#include "support/device.h"
#include "windows/boosts/dormant/profit_boost_for_crystals_controller.h"
#include "windows/boosts/dormant/speed_boost_for_crystals_controller.h"
#include "windows/boosts/profit_boost_controller.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using namespace mollarks;
using playtest::ad_behaviour;
using playtest::driver;
using testing::Contains;
using testing::HasSubstr;

constexpr std::int64_t hour = 3600;

// Sets how the ad will end before the tap that starts it, then waits for the button, which may not
// be interactable at once. The last second leaves the game time to act on the answer, so callers
// can check the outcome straight away.
void watch_ad(driver& player, std::string_view button, ad_behaviour ending = ad_behaviour::reward)
{
    player.ads(ending);
    player.until_true([&] { return engine::button(player.find(button)).interactable(); });
    player.tap(button);
    player.until_true([] { return !ads::instance().is_answer_pending(); }, 30);
    player.wait(1);
}

void dismiss_confirmation(driver& player)
{
    EXPECT_EQ(player.text("common_congrats/m_message"), "Done! Time is added.");
    player.press("common_congrats/m_message");
}

// Less the seconds that the scenario has taken since.
auto is_about(std::int64_t seconds)
{
    // The lower bound is open: for 4 hours, 14400 seconds, it takes 14371 to 14400, and for a
    // boost of 60 seconds 31 to 60. More than the reward never passes, so time added twice is
    // caught.
    return testing::AllOf(testing::Le(seconds), testing::Gt(seconds - 30));
}

void open_speed_boost(driver& player)
{
    game::common().sessions_count = game::config().sessions_for_speed_boost;
    player.wait(0.1);
    player.press("m_speed_boost_holder/m_boost_button");
}

TEST(speed_boost, ads_add_time_until_the_allowance_is_used_up)
{
    support::play([](driver& player) {
        open_speed_boost(player);
        // Two ads are allowed. The one closed early takes none of them, and the two rewarded ones
        // below use them up, which leaves the button disabled.
        game::world().speed_multipliers_available = 2;
        EXPECT_EQ(player.text("boost_controller/m_desc"), "Watch an ad for x2 mollarks speed for 4 hours");

        watch_ad(player, "m_show_ad_button", ad_behaviour::close);
        EXPECT_EQ(game::world().speed_multipliers_end_time, 0);
        EXPECT_FALSE(player.shows("boost_controller/m_time_holder"));
        support::shot(player, "speed_boost");

        // Time is added to what is left: the first reward gives 4 hours, the second makes it 8.
        // Some seconds have gone by when the timer is read, hence 7h 59m.
        for (const std::int64_t hours : {4, 8}) {
            watch_ad(player, "m_show_ad_button");
            dismiss_confirmation(player);
            EXPECT_THAT(speed_boost.seconds_left(), is_about(hours * hour));
        }
        EXPECT_EQ(game::world().speed_multipliers, 2);
        EXPECT_THAT(player.text("boost_controller/m_time_holder/m_timer"), HasSubstr("remaining 7h 59m"));
        EXPECT_FALSE(engine::button(player.find("m_show_ad_button")).interactable());
        EXPECT_THAT(player.events(), Contains("ad_speed_boost_rewarded").Times(2));
        support::shot(player, "speed_boost_running");

        player.tap_at({270, 940});
        player.until_gone("boost_controller");
    });
}

TEST(speed_boost, a_reward_that_finds_no_allowance_is_not_announced)
{
    support::play([](driver& player) {
        open_speed_boost(player);
        // watch_ad would wait for the answer, so the steps are written out to leave a gap between
        // tap and answer. The allowance vanishes in that gap, and the assertion makes sure that
        // the gap is there.
        player.wait(4);
        player.ads(ad_behaviour::reward);
        player.tap("m_show_ad_button");
        ASSERT_TRUE(ads::instance().is_answer_pending());
        game::world().speed_multipliers_available = 0;
        player.wait(10);
        EXPECT_THAT(player.events(), Contains("ad_speed_boost_rewarded"));
        EXPECT_FALSE(player.shows("common_congrats"));
    });
}

TEST(speed_boost, the_reward_is_stored_even_if_the_popup_is_gone_and_no_ad_was_loaded)
{
    support::device phone;
    phone.play([](driver& player) {
        player.ads(ad_behaviour::none);
        open_speed_boost(player);
        player.wait(4);
        player.tap("m_show_ad_button");
        // The popup that asked goes away between tap and reward, and the kill follows as soon as
        // the message shows. The next launch finds the 4 hours only if the reward outlived the
        // popup and was stored by then.
        disasters_controller::instance->m_boost_controller.destroy();
        player.until("common_congrats");
        support::device::kill();
    });
    phone.play([](driver&) { EXPECT_THAT(speed_boost.seconds_left(), is_about(4 * hour)); });
}

TEST(profit_boost, is_paid_with_an_ad_of_the_allowance_or_with_coins)
{
    support::play([](driver& player) {
        game::common().crystals = 10;
        player.press("m_profit_boost_button");
        const std::int64_t allowance = profit_boost.ads_left();
        watch_ad(player, "m_show_ad_button");
        dismiss_confirmation(player);
        support::shot(player, "profit_boost");

        player.press("m_use_crystals_button");
        player.press("m_yes_button");
        dismiss_confirmation(player);
        EXPECT_EQ(game::common().crystals, 0);
        EXPECT_EQ(profit_boost.ads_left(), allowance - 1);
        EXPECT_THAT(profit_boost.seconds_left(), is_about(8 * hour));

        // One short of the price of 10 paid above, so the press leads to the shop in place of the
        // question, and the boost's popup goes.
        game::common().crystals = 9;
        player.press("m_use_crystals_button");
        EXPECT_TRUE(player.shows("shop_controller"));
        EXPECT_FALSE(player.shows("profit_boost_controller_old"));
    });
}

TEST(profit_boost, the_ad_fed_one_fills_up_to_its_cap_and_announces_only_added_time)
{
    support::device phone;
    phone.remote_settings["use_new_profit_boost"] = true;
    phone.play([](driver& player) {
        watch_ad(player, "m_new_profit_boost_button");
        dismiss_confirmation(player);
        EXPECT_THAT(profit_boost.seconds_left(), is_about(4 * hour));
        // The bar is measured against a cap of 32 hours: 4 of 32 is 0.125, and the mark for the
        // next ad stands at 8 of 32, 0.25.
        EXPECT_NEAR(player.find("m_new_profit_boost_progress").number("fill"), 0.125, 0.001);
        EXPECT_NEAR(player.find("m_progress_next").number("fill"), 0.25, 0.001);
        support::shot(player, "profit_boost_ad_fed");

        // With 30 hours left, 4 more would make 34, but the cap stops it at 32. Some time was
        // still added, so the message shows.
        game::world().profit_multipliers_end_time = game::now() + 30 * hour;
        watch_ad(player, "m_show_ad_button");
        dismiss_confirmation(player);
        EXPECT_THAT(profit_boost.seconds_left(), is_about(32 * hour));

        // Now about 33 hours are left, past the cap. The ad adds nothing, must not cut the time
        // back to 32, and is not announced; the progress stays at 1 instead of 33/32.
        game::world().profit_multipliers_end_time += hour;
        watch_ad(player, "m_show_ad_button");
        EXPECT_FALSE(player.shows("common_congrats"));
        EXPECT_THAT(profit_boost.seconds_left(), is_about(33 * hour));
        EXPECT_EQ(profit_boost_controller::get_progress(), 1);

        player.press("profit_boost_controller/m_close_button");
        watch_ad(player, "m_new_profit_boost_button", ad_behaviour::fail);
        EXPECT_TRUE(player.shows("profit_boost_controller")) << "it opens whether or not the ad paid";
    });
}

TEST(disaster_boost, an_ad_speeds_up_one_disaster_for_the_drawn_time)
{
    support::device phone;
    phone.remote_settings["use_disaster_boosts"] = true;
    phone.play([](driver& player) {
        game::world().energy = 1000;
        player.press("disaster_item_controller[1]/m_notactive_buy_button");
        player.press("disaster_item_controller[1]/m_boost_button");
        EXPECT_EQ(player.text("disaster_boost_controller/m_multiplier"), "x2");
        EXPECT_FALSE(player.shows("m_progress_bar_object"));
        player.wait(3);
        support::shot(player, "disaster_boost");

        watch_ad(player, "m_show_ad_button");
        dismiss_confirmation(player);
        EXPECT_FALSE(game::logic().is_disaster_boosted(0));
        EXPECT_THAT(game::world().disasters[1].boost_end_time - game::now(), is_about(60));
        EXPECT_THAT(player.text("disaster_boost_controller/m_desc"), HasSubstr("is working!"));
        EXPECT_FALSE(player.shows("m_show_ad_button"));
        player.wait(15);
        support::shot(player, "disaster_boost_running");

        player.until("m_show_ad_button", 60);
        player.tap("disaster_boost_controller/m_close_button");
        player.until_gone("disaster_boost_controller");
    });
}

TEST(disaster_boost, a_remote_choice_of_no_length_gives_the_usual_boost_instead)
{
    support::device phone;
    phone.remote_settings["use_disaster_boosts"] = true;
    // Its probability of 1 makes this the choice to be drawn, and its multiplier differs from the
    // usual one. An x2 and 60 seconds therefore prove that the whole choice was dropped, not its
    // length alone.
    phone.remote_settings["disaster_boost"] = R"({"values":[{"multiplier":3,"duration_s":0,"probability":1}]})";
    phone.play([](driver& player) {
        player.press("disaster_item_controller[0]/m_boost_button");
        EXPECT_EQ(player.text("disaster_boost_controller/m_multiplier"), "x2");
        watch_ad(player, "m_show_ad_button");
        dismiss_confirmation(player);
        EXPECT_THAT(player.events(), Contains("ad_disaster_boost_rewarded"));
        EXPECT_THAT(game::world().disasters[0].boost_end_time - game::now(), is_about(60));
        player.tap("disaster_boost_controller/m_close_button");
        player.until_gone("disaster_boost_controller");
    });
}

// Keeps every clock sync waiting until `answer`.
struct slow_time_server final : platform::cloud_functions {
    // The name is not kept, because answer() asks for the time on behalf of each completion held
    // here.
    void call(const std::string&, platform::completion<std::string> done) override { waiting.push_back(done); }
    void get(const std::string&, const std::map<std::string, std::string>&, platform::completion<std::string>) override
    {}

    // Puts the real functions back before it passes on the held completions, so a call made from
    // one of them is not held again. The list is not cleared, so call this once.
    void answer()
    {
        platform::services().functions = real;
        for (const auto& done : waiting)
            real->call("get_time", done);
    }

    // Taken when the object is built, so build it before it is installed; otherwise it would hold
    // the functions that it replaces itself with.
    const std::shared_ptr<cloud_functions> real = platform::services().functions;
    std::vector<platform::completion<std::string>> waiting;
};

// The ads for both boosts that sync the clock have paid, and the server has not told the time yet.
class boosts_during_a_clock_sync : public testing::Test {
protected:
    // Installs the slow server inside the launch, once the game is up. Launches are separate
    // processes, so a later launch on the same phone has the usual server again.
    void play(const std::function<void(driver&, slow_time_server&)>& steps)
    {
        phone.remote_settings["use_new_profit_boost"] = true;
        phone.remote_settings["use_disaster_boosts"] = true;
        phone.play([&](driver& player) {
            const auto server = std::make_shared<slow_time_server>();
            platform::services().functions = server;
            watch_ad(player, "m_new_profit_boost_button");
            player.press("profit_boost_controller/m_close_button");
            player.press("disaster_item_controller[0]/m_boost_button");
            watch_ad(player, "disaster_boost_controller/m_show_ad_button");
            steps(player, *server);
        });
    }

    static void expect_both_in(const world_save_data& world)
    {
        EXPECT_THAT(world.profit_multipliers_end_time - game::now(), is_about(4 * hour));
        EXPECT_THAT(world.disasters[0].boost_end_time - game::now(), is_about(60));
    }

    support::device phone;
};

TEST_F(boosts_during_a_clock_sync, outlast_a_kill)
{
    play([](driver&, slow_time_server&) { support::device::kill(); });
    phone.play([](driver&) { expect_both_in(game::world()); });
}

TEST_F(boosts_during_a_clock_sync, stay_in_the_world_that_earned_them)
{
    play([](driver& player, slow_time_server& server) {
        execute(application::instance().change_world(1));
        player.until_true([] { return game::common().world_index == 1 && disasters_controller::instance; });
        server.answer();
        player.wait(1);
        // World 0 is reached through the record, since game::world() is now world 1, where nothing
        // may have been added.
        expect_both_in(game::record().worlds.worlds[0]);
        EXPECT_EQ(game::world().profit_multipliers_end_time, 0);
        EXPECT_FALSE(game::logic().is_disaster_boosted(0));
    });
}

TEST_F(boosts_during_a_clock_sync, are_not_cut_short_by_the_time_that_the_clock_was_behind)
{
    play([](driver& player, slow_time_server& server) {
        player.blur();
        // 45 seconds pass before the answer. Counted from the ad, the disaster boost would have
        // about 15 of its 60 seconds left, below the 31 that is_about takes, so a boost cut short
        // fails the check.
        player.skip(45);
        player.focus();
        server.answer();
        player.wait(1);
        expect_both_in(game::world());
    });
}

// Takes the free use and a paid one, and leaves the popup open.
void use_boost_for_crystals(driver& player, boost_popup& popup, const timed_boost& boost, const std::string& event)
{
    game::common().crystals = 5;
    execute(popup.show());
    player.wait(0.5);
    player.press("m_free_boost_button");
    dismiss_confirmation(player);
    EXPECT_THAT(player.text("m_free_remaining"), HasSubstr("Free in 23"));
    support::shot(player, event);

    // This second press comes while the free use is waiting for its next day and must give
    // nothing: one free and one paid use make 8 hours, a third would make 12.
    player.press("m_free_boost_button");
    player.press("m_use_crystals_button");
    player.press("m_yes_button");
    dismiss_confirmation(player);
    EXPECT_EQ(game::common().crystals, 3);
    EXPECT_THAT(boost.seconds_left(), is_about(8 * hour));
    EXPECT_THAT(player.events(), testing::IsSupersetOf({event, event + "_free"}));
}

TEST(boost_for_crystals, is_free_once_a_day_and_the_speed_one_stops_with_the_allowance)
{
    support::play([](driver& player) {
        const disasters_controller& screen = *disasters_controller::instance;
        const engine::ref<profit_boost_for_crystals_controller> profit_popup =
            screen.m_profit_boost_for_crystals_controller.clone();
        use_boost_for_crystals(player, *profit_popup, profit_boost, "profit_boost_for_crystals");
        player.press("profit_boost_for_crystals_controller/m_close_button");

        game::world().speed_multipliers_available = 2;
        const engine::ref<speed_boost_for_crystals_controller> speed_popup =
            screen.m_speed_boost_for_crystals_controller.clone();
        use_boost_for_crystals(player, *speed_popup, speed_boost, "speed_boost_for_crystals");
        // Makes the free use due again, and the 3 coins left would pay for another at 2, so it is
        // the spent allowance that stops both presses. The time staying 0 shows that the free use
        // was not taken.
        game::common().free_speed_boost_time = 0;
        player.wait(0.1);
        player.press("m_free_boost_button");
        player.press("m_use_crystals_button");
        EXPECT_EQ(game::common().free_speed_boost_time, 0);
        EXPECT_FALSE(player.shows("yes_no_dialog"));
        player.press("speed_boost_for_crystals_controller/m_close_button");
        EXPECT_FALSE(player.shows("speed_boost_for_crystals_controller"));
    });
}

} // namespace
