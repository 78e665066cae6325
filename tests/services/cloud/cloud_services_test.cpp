/*
 * Runs the cloud services against a test backend: how sign-in and sign-up refusals map to results,
 * how the start-up goes with and without a network, and what an anonymous player has. The start-up
 * tests listen to the boot progress while initialization runs, then read the remote configuration.
 * Reachability is overridden to take the network away and give it back within one test.
 */
#include "services/cloud/cloud_services.h"

#include "core/boot/boot_progress.h"
#include "engine/device.h"
#include "services/account/user_id.h"
#include "services/cloud/remote_config.h"
#include "support/connected_services.h"

namespace {

using namespace mollarks;
using cloud_services::credential_result;
using enum credential_result;

using cloud_services_test = support::connected_services;

// The boot screen's progress through the steps of the start-up.
class progress_record {
public:
    progress_record() { m_listener.attach(); }
    // The listener's lambda holds this object's address, so a copy would go on reporting into the
    // original.
    progress_record(const progress_record&) = delete;
    progress_record& operator=(const progress_record&) = delete;
    ~progress_record() { m_listener.detach(); }

    const std::vector<float>& reported() const { return m_reported; }

private:
    // Declared before the listener, so the list exists before anything can report into it and
    // outlives the link.
    std::vector<float> m_reported;
    engine::link m_listener = boot_progress::reported.make_link(
        [this](float progress, const std::string&) { m_reported.push_back(progress); });
};

TEST_F(cloud_services_test, maps_each_refusal_of_the_server)
{
    const auto sign_in = &cloud_services::sign_in_with_email_and_password;
    const auto create = &cloud_services::sign_up_with_email_and_password;
    const std::tuple<decltype(sign_in), const char*, const char*, credential_result> cases[] = {
        {sign_in, "ada@example.com", password, user_not_found},
        {create, "   ", password, email_must_be_provideed},
        {create, "ada\t@example.com", password, email_badly_formated},
        {create, "ada@example.com", "", passport_must_be_provideed},
        {create, "ada@example.com", "short", passport_is_invalid},
        {create, " a da@example.com ", password, success},
        {create, "ada@example.com", password, email_already_in_use},
        {sign_in, "ada@example.com", "another password", passport_is_invalid},
        {sign_in, "ada@example.com", password, success},
    };
    for (const auto& [call, email, typed, expected] : cases) {
        const auto result = answer_of<credential_result>([&](auto done) { call(email, typed, done); });
        // Names are compared instead of values so that a failure prints words.
        EXPECT_EQ(cloud_services::name_of(result), cloud_services::name_of(expected)) << email << ' ' << typed;
    }
    EXPECT_EQ(cloud_services::get_user_email(), "ada@example.com");
    EXPECT_TRUE(answer_of<bool>([](auto done) { cloud_services::reauthenticate("ada@example.com", password, done); }));
    EXPECT_FALSE(answer_of<bool>([](auto done) { cloud_services::reauthenticate("bo@example.com", password, done); }));

    engine::device::override_reachability(false);
    EXPECT_EQ(answer_of<credential_result>([](auto done) { cloud_services::reset_password("ada@example.com", done); }),
              unknown_error);
}

TEST_F(cloud_services_test, boots_on_defaults_without_a_network_and_tries_again_at_the_next_launch)
{
    engine::device::override_reachability(false);
    const progress_record progress;
    finish(cloud_services::yield_initialize(std::chrono::hours(1), {{"word", "default"}}));
    // One step fewer than with a network: 10.43 is missing when the fetch fails. The defaults are
    // still served afterwards.
    EXPECT_EQ(progress.reported(), (std::vector{10.1F, 10.2F, 10.3F, 10.4F, 10.41F, 10.42F, 10.44F, 10.5F}));
    EXPECT_TRUE(remote_config::fetch_failed());
    EXPECT_EQ(remote_config::get_string_value("word"), "default");

    user_id offline;
    finish(offline.request_backend_user_id_3());
    EXPECT_EQ(offline.m_value, "");
    EXPECT_EQ(offline.m_type, user_id::type::unknown);

    // Nothing from the offline attempt may stand in the way: a new request signs the player in
    // without an email and gets the backend's id.
    engine::device::override_reachability(true);
    user_id online;
    finish(online.request_backend_user_id_3());
    EXPECT_EQ(online.m_value, cloud_services::get_user_id());
    EXPECT_EQ(online.m_type, user_id::type::backend);
    EXPECT_FALSE(cloud_services::is_signed_in_with_email());
}

TEST_F(cloud_services_test, an_anonymous_player_has_an_id_but_no_address_and_nobody_has_neither)
{
    const progress_record progress;
    finish(cloud_services::yield_initialize(std::chrono::hours(1), {{"share", 0.25}}));
    EXPECT_EQ(progress.reported(), (std::vector{10.1F, 10.2F, 10.3F, 10.4F, 10.41F, 10.42F, 10.43F, 10.44F, 10.5F}));
    EXPECT_TRUE(remote_config::is_ready());
    // 0.25 is exact in binary, so plain equality holds. A key without a default gives 0.
    EXPECT_EQ(remote_config::get_double_value("share"), 0.25);
    EXPECT_EQ(remote_config::get_double_value("unknown"), 0);

    const auto names = [] {
        return std::vector{cloud_services::get_user_id(), cloud_services::get_user_email(),
                           cloud_services::get_display_name()};
    };
    EXPECT_EQ(names(), std::vector<std::string>(3));
    // Starts empty so that a callback that never came would not pass for a refusal. No frame runs
    // in between, so the answer has to come within the call.
    std::optional<bool> deleted;
    cloud_services::delete_user_account([&](bool answer) { deleted = answer; });
    EXPECT_EQ(deleted, false);

    subscriptions listeners;
    int logged_out = 0;
    cloud_services::on_loged_out().subscribe(listeners, [&] { ++logged_out; });
    EXPECT_TRUE(answer_of<bool>(cloud_services::sign_in_as_anonymously));
    EXPECT_TRUE(cloud_services::is_signed_in());
    EXPECT_FALSE(cloud_services::is_signed_in_with_email());
    EXPECT_NE(cloud_services::get_user_id(), "");
    EXPECT_EQ(logged_out, 0);

    cloud_services::sign_out();
    // Listeners are told during later frames, so the count is read after some have run.
    play(0.1);
    // Once for the state and once for the token.
    EXPECT_EQ(logged_out, 2);
    EXPECT_EQ(names(), std::vector<std::string>(3));
}

} // namespace
