/*
 * Boots the game on a test device and checks what a launch asks, records and reports along the
 * way. Launches on one device follow each other, one of them ended by a kill, so a later one
 * starts from what was stored before. launch() hands over before the boot is done and start()
 * completes it, while play() begins with the game running.
 */
#include "common/helpers.h"
#include "core/boot/startup_screen.h"
#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "engine/clock.h"
#include "support/device.h"

#include <gmock/gmock.h>

namespace {

using namespace mollarks;
using playtest::driver;
using testing::Contains;
using testing::Not;

constexpr const char* policy_accept_button = "accept_privacy_and_terms_controller/m_accept_button";

// Reads the record as stored, not the live state, so it tells what the next launch would find.
// With no record it throws.
bool stored_policy_accepted(const driver& player)
{
    return nlohmann::json::parse(player.stored().value())["system"]["policy_accepted"].get<bool>();
}

bool is_booted()
{
    return disasters_controller::instance && !startup_screen::instance;
}

// The first row opens world 1, not world 0. The loading screen has to appear before its end can be
// awaited. A failed ASSERT leaves only this helper, and the calling test goes on.
void change_to_world_1(driver& player)
{
    game::common().unlocked_worlds = {0, 1};
    player.tap("m_multivers_button");
    player.wait(1);
    player.tap("worlds_item_controller[0]/m_open_button");
    player.until("loading_screen", 20);
    player.until_gone("loading_screen");
    player.wait(1);
    ASSERT_EQ(game::common().world_index, 1);
}

TEST(boot, the_policy_is_asked_again_until_a_boot_got_far_enough_to_record_it)
{
    support::device phone;
    phone.launch([](driver& player) {
        player.until("consent_form");
        player.tap("consent_form/m_accept_button");
        player.until(policy_accept_button);
        player.tap(policy_accept_button);
        EXPECT_FALSE(stored_policy_accepted(player)) << "not before the user id and the reminders are set up";
        support::device::kill();
    });
    phone.launch([](driver& player) {
        player.until(policy_accept_button);
        player.start();
        EXPECT_TRUE(stored_policy_accepted(player));
        player.wait(1);
        EXPECT_THAT(player.events(), Contains("policy_accepted"));
    });
    phone.launch([](driver& player) {
        // Waits for whichever comes first, so a prompt that should not be there shows up as a
        // failed check and not as a wait that runs out.
        player.until_true([&] { return player.shows(policy_accept_button) || is_booted(); }, 60);
        EXPECT_FALSE(player.shows(policy_accept_button));
        player.wait(1);
        EXPECT_THAT(player.events(), Not(Contains("policy_accepted")));
    });
}

TEST(boot, a_first_launch_on_a_clock_past_2100_waits_until_the_clock_is_right)
{
    static constexpr double in_2101 = 4'133'980'800;
    static constexpr double right_time = 1'900'000'000;
    support::device phone;
    phone.options.time = in_2101;
    phone.launch([](driver& player) {
        // Nothing believed to hold yet, and any time that the game made up would be written into the new record.
        EXPECT_THROW(player.start(), std::runtime_error);
        EXPECT_EQ(player.text("m_loading_message"), "wait for the right date and time");
        // The step is negative, about 1,900,000,000 - 4,133,980,800 = -2,233,980,800 seconds, so
        // the clock goes back while the launch that refused to start is still running.
        player.skip(right_time - helpers::to_long(engine::clock::device_time()));
        player.start();
        EXPECT_NEAR(game::now(), right_time, 10);
        EXPECT_NEAR(game::common().first_open_time, right_time, 10);
    });
}

TEST(boot, a_launch_is_one_session_however_many_worlds_it_visits)
{
    support::device phone;
    phone.remote_settings["special_offer_test"] = true;
    phone.play([](driver& player) {
        EXPECT_EQ(game::common().sessions_count, 1);
        change_to_world_1(player);
        EXPECT_EQ(game::common().sessions_count, 1);
        const auto events = player.events();
        EXPECT_EQ(std::ranges::count(events, "game_loaded"), 1);
        EXPECT_EQ(std::ranges::count(events, "special_offer_test"), 1);
        EXPECT_EQ(std::ranges::count(events, "logic_initialize"), 2);
    });
    phone.play([](driver&) { EXPECT_EQ(game::common().sessions_count, 2); });
}

} // namespace
