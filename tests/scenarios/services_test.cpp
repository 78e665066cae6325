/*
 * Launches the game on simulated devices, against a real server process, a scripted one or none,
 * and checks what the player ends up with: consent, an id, settings, events and rewards. A device
 * keeps its data folder, so tests about persistence launch the same one twice and the others start
 * from a new one. The lambdas run in the game's process and not in the test's, so a value needed
 * outside has to travel through a file.
 */
#include "core/game.h"
#include "core/time/network_time.h"
#include "framework/context/context.h"
#include "services/account/user_id.h"
#include "services/consent/consent_dialog.h"
#include "support/device.h"
#include "support/files.h"
#include "support/scripted_server.h"
#include "support/server_process.h"

#include <gmock/gmock.h>

namespace {

using namespace mollarks;
using playtest::driver;

const std::string& player_id()
{
    return context::current().m_user_id.m_value;
}

// Launches once, so that the test's own process learns the id.
std::string id_of(support::device& device)
{
    // A variable captured by reference would change only in the launched process, so the id comes
    // back through this file.
    const auto note = device.options.data_dir / "noted_id";
    device.play([&](driver&) { support::write_file(note, player_id()); });
    return support::read_file(note);
}

TEST(services, the_consent_form_asks_once_and_keeps_a_refusal)
{
    support::device device;
    device.launch([](driver& player) {
        player.until("consent_form");
        player.wait(0.5);
        support::shot(player, "consent_form");
        player.tap("consent_form/m_refuse_button");
        player.until_gone("consent_form");
    });
    device.launch([](driver& player) {
        player.start(); // It would accept a form that showed again.
        EXPECT_FALSE(consent_dialog::has_consent());
    });
    // A new device, where the form is accepted on the way in: this shows that the refusal, and not
    // a default, made the check above false.
    support::play([](driver&) { EXPECT_TRUE(consent_dialog::has_consent()); });
}

TEST(services, the_player_keeps_their_id_across_launches)
{
    support::device device;
    const std::string id = id_of(device);
    EXPECT_NE(id, "");
    // This launches the device a second time, on the folder that the first launch left.
    EXPECT_EQ(id_of(device), id);
}

TEST(services, a_remote_setting_changes_the_game_unless_its_type_is_wrong)
{
    support::device device;
    device.remote_settings["use_cloud_functions_time"] = false;
    device.remote_settings["use_cloudflare_time"] = false;
    device.remote_settings["num_time_fetches"] = "seven";
    device.play([](driver& player) {
        EXPECT_TRUE(network_time::instance().is_used_local_time());
        EXPECT_THAT(player.events(), testing::Contains("using_local_time_2"));
    });
}

TEST(services, the_events_of_a_first_launch_arrive_in_order)
{
    support::device device;
    device.remote_settings["check_for_rewards"] = true;
    device.launch([](driver& player) {
        player.start();
        player.wait(1);
        const std::vector<std::string> expected{
            "analytics_is_ready", "request_firebase_user_id",     "check_for_rewards", "game_loading_started",
            "policy_accepted",    "purchaser_initialize_waiting", "game_loaded"};
        auto events = player.events();
        // Drops the events that the list does not name, so new ones do not break the test. Repeats
        // of a listed event stay: a second game_loaded would make eight names against seven.
        std::erase_if(events, [&](const std::string& name) { return std::ranges::count(expected, name) == 0; });
        EXPECT_EQ(events, expected);
    });
}

TEST(services, a_granted_reward_is_paid_once)
{
    const support::server_process server;
    support::write_file(server.data_folder() / "config.json", R"({"check_for_rewards": true})");
    support::device device;
    device.options.server = server.url();
    // Finding the id takes a launch against this server, so the player exists before the grant
    // names them.
    ASSERT_TRUE(server.grant(id_of(device), 5'000'000));

    // The quotient counts payments: 0 when unpaid, 1 for 5'000'000, 2 for 10'000'000. The second
    // launch is there to catch a repeated payment.
    for (int launch = 0; launch < 2; ++launch)
        device.play([](driver&) { EXPECT_EQ(game::common().crystals / 5'000'000, 1); });
}

TEST(services, the_game_starts_on_its_defaults_whatever_is_wrong_with_the_server)
{
    const auto expect_start = [](const std::string& url) {
        support::device device;
        device.options.server = url;
        device.play([](driver& player) {
            player.wait(30);
            EXPECT_TRUE(network_time::instance().is_used_local_time());
            EXPECT_EQ(player_id(), "");
        });
    };

    // Started only to get a well-formed URL, which no server answers once it is stopped.
    support::server_process down;
    down.stop();
    expect_start(down.url());

    support::scripted_server broken;
    // The status reports success, so only the body can tell the game that the answer is useless.
    broken.answer(200, "<html>Welcome to the lobby</html>");
    expect_start(broken.url());
}

TEST(services, a_damaged_embedded_backend_does_not_keep_the_player_from_their_game)
{
    support::device device;
    device.play([](driver&) { game::common().reality_crystals = 7; });
    // The first launch has stored the 7 by now. A run of x lacks the header that SQLite expects,
    // so the file cannot be opened as a database.
    support::write_file(device.options.data_dir / "backend" / "mollarks.sqlite", std::string(8192, 'x'));
    device.play([](driver& player) {
        EXPECT_EQ(player_id(), "");
        EXPECT_EQ(game::common().reality_crystals, 7);
        player.press("m_menu_button");
        EXPECT_TRUE(player.shows("settings_controller"));
    });
}

} // namespace
