#include "engine/device.h"
#include "support/connected_services.h"
#include "support/scripted_server.h"

#include <gmock/gmock.h>

namespace {

using namespace std::chrono_literals;
using platform::result;
using platform::services;
using testing::ElementsAre;
using testing::HasSubstr;
using document = result<std::optional<std::string>>;

class service_clients : public support::connected_services {
protected:
    static document read(const std::string& path)
    {
        return answer_of<document>([&](auto done) { services().documents->read(path, done); });
    }

    static result<> write(const std::string& path, const std::string& json)
    {
        return answer_of([&](auto done) { services().documents->write(path, json, done); });
    }

    static result<> fetch_settings()
    {
        return answer_of([](auto done) { services().settings->fetch(done); });
    }
};

TEST_F(service_clients, refuse_plain_http_beyond_loopback)
{
    for (const auto* url : {"http://example.com", "http://127.0.0.1.example.com", "http://localhost@example.com",
                            "ftp://127.0.0.1", "127.0.0.1:8640", "https://"})
        EXPECT_THROW(platform::connect(url), std::invalid_argument) << url;
    for (const auto* url : {"https://example.com/game/", "http://localhost:1", "http://[::1]:1"})
        EXPECT_NO_THROW(platform::connect(url)) << url;
}

TEST_F(service_clients, keep_the_session_in_a_private_file_for_its_own_host_only)
{
    using std::filesystem::perms;
    const std::string id = sign_up();
    EXPECT_EQ(status(m_device.path() / "session.json").permissions(), perms::owner_read | perms::owner_write);

    platform::connect("https://example.com");
    EXPECT_FALSE(services().auth->current_user());

    platform::connect(m_server.url() + "/");
    EXPECT_EQ(services().auth->current_user()->id, id);
    EXPECT_TRUE(write("users/" + id, "{}").ok());
}

TEST_F(service_clients, sign_out_when_the_token_was_revoked)
{
    const std::string id = sign_up();
    const auto session = m_device.path() / "session.json";
    copy_file(session, m_device.path() / "kept");
    services().auth->sign_out();
    play(0.1);
    rename(m_device.path() / "kept", session);
    platform::connect(m_server.url());

    EXPECT_FALSE(read("users/" + id).ok());
    EXPECT_FALSE(services().auth->current_user());
    EXPECT_FALSE(exists(session));
}

TEST_F(service_clients, watch_reports_a_removal_but_no_outage_and_only_for_its_user)
{
    const std::string path = "users/" + sign_up();
    ASSERT_TRUE(write(path, R"({"a":1})").ok());
    EXPECT_EQ(read(path).value(), R"({"a":1})");
    int replaced = 0;
    int removals = 0;
    services().documents->watch_removal(path, [&] { ++replaced; });
    services().documents->watch_removal(path, [&] { ++removals; });

    engine::device::override_reachability(false);
    play(10);
    engine::device::override_reachability(true);
    play(10);
    EXPECT_EQ(removals, 0);

    ASSERT_TRUE(answer_of([&](auto done) { services().documents->remove(path, done); }).ok());
    play(5);
    EXPECT_GT(std::exchange(removals, 0), 0);
    EXPECT_EQ(replaced, 0);

    support::scripted_server finds_nothing;
    finds_nothing.answer(404, "{}");
    platform::connect(finds_nothing.url());
    services().documents->watch_removal(path, [&] { ++removals; });
    services().auth->sign_out();
    play(10);
    EXPECT_EQ(removals, 0);
}

TEST_F(service_clients, take_remote_settings_of_the_right_type_once_activated)
{
    write_server_file("config.json", R"({"on": true, "count": 7, "word": "x", "as_text": "5", "fraction": 2.5,
                                         "huge": 18446744073709551615, "as_number": 1, "nothing": null})");
    auto& settings = *services().settings;
    const std::int64_t fallback = 3;
    settings.set_defaults({{"count", fallback},
                           {"as_text", fallback},
                           {"fraction", fallback},
                           {"huge", fallback},
                           {"nothing", fallback},
                           {"as_number", false}});
    ASSERT_TRUE(fetch_settings().ok());
    EXPECT_EQ(settings.get_long("count"), fallback);

    settings.activate();
    EXPECT_TRUE(settings.get_bool("on"));
    EXPECT_EQ(settings.get_long("count"), 7);
    EXPECT_EQ(settings.get_double("count"), 7);
    EXPECT_EQ(settings.get_string("word"), "x");
    for (const auto* key : {"as_text", "fraction", "huge", "nothing"})
        EXPECT_EQ(settings.get_long(key), fallback) << key;
    EXPECT_FALSE(settings.get_bool("as_number"));
    EXPECT_EQ(settings.get_string("unknown"), "");
}

TEST_F(service_clients, deliver_events_in_order_across_an_outage)
{
    std::vector<std::string> names;
    engine::device::override_reachability(false);
    for (int i = 0; i < 250; ++i) {
        services().analytics->log_event(names.emplace_back("event_" + std::to_string(i)), {});
        play(0.05);
    }
    engine::device::override_reachability(true);
    play(6);
    EXPECT_EQ(m_server.analytics_event_names(), names);
}

TEST_F(service_clients, hold_attribution_back_until_it_is_started)
{
    support::scripted_server server;
    platform::connect(server.url());
    services().attribution->track_purchase("token1", {"order", 1.5, "EUR"});
    play(1);
    EXPECT_THAT(server.requests(), ElementsAre());

    services().attribution->start("app", platform::attribution_service::environment::sandbox);
    play(1);
    EXPECT_THAT(server.requests(),
                ElementsAre(HasSubstr(
                    R"({"name":"token1","parameters":{"currency":"EUR","revenue":1.5,"transaction_id":"order"}})")));
}

TEST_F(service_clients, take_no_garbage_for_a_success)
{
    support::scripted_server server;
    platform::connect(server.url());
    const std::string nested = R"({"result":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    const std::pair<int, std::string> answers[] = {{200, "<html>Welcome</html>"},
                                                   {200, "[1]"},
                                                   {200, "\xff\xfe"},
                                                   {302, "{}"},
                                                   {500, R"({"error":7})"},
                                                   {200, R"({"result":1})" + std::string(5 << 20, ' ')}};
    for (const auto& [status, body] : answers) {
        SCOPED_TRACE(body.substr(0, 20));
        server.answer(status, body);
        EXPECT_FALSE(fetch_settings().ok());
        EXPECT_FALSE(write("users/x", "{}").ok());
        EXPECT_FALSE(answer_of<result<std::string>>([](auto done) { services().functions->call("f", done); }).ok());
    }

    server.answer(200, nested);
    EXPECT_LT(answer_of<result<std::string>>([](auto done) { services().functions->call("f", done); }).value().size(),
              100U);

    server.answer(200, R"({"user_id": "../other", "token": "a\r\nb"})");
    EXPECT_FALSE(answer_of<result<platform::user>>([](auto done) { services().auth->sign_in_anonymously(done); }).ok());
}

TEST_F(service_clients, time_out_on_a_silent_server_and_then_leave_it_in_peace)
{
    support::scripted_server server;
    server.stay_silent();
    platform::connect(server.url());
    services().settings->set_fetch_timeout(2100ms);
    EXPECT_FALSE(fetch_settings().ok());

    services().analytics->log_event("event", {});
    services().documents->watch_removal("users/x", [] {});
    play(30);
    EXPECT_EQ(server.requests().size(), 1U);
}

} // namespace
