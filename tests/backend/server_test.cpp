#include "backend/server.h"
#include "support/api_client.h"
#include "support/files.h"
#include "support/server_process.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

#include <atomic>

using namespace std::chrono_literals;

namespace {

// The server inside this process, on a clock that the test moves.
class embedded_server : public testing::Test {
protected:
    void pass(std::chrono::milliseconds time) { now = now.load() + time; }
    // As time passes, and not as the clock is set.
    void live(std::chrono::milliseconds time)
    {
        pass(time);
        steady = steady.load() + time;
    }
    std::string time_answered() { return support::api_client(server->url()).send("POST", "/time").body; }

    support::temporary_folder folder;
    std::atomic<std::chrono::milliseconds> now = 1'700'000'000'000ms;
    std::atomic<std::chrono::milliseconds> steady = 0ms;
    backend::server_options options{.data_folder = folder.path() / "backend",
                                    .config_file = folder.path() / "remote.json",
                                    .clock = [this] { return now.load(); },
                                    .steady_clock = [this] { return steady.load(); }};
    std::optional<backend::server> server{options};
    support::api_client ada{server->url()};
};

} // namespace

TEST_F(embedded_server, uses_the_clock_and_the_settings_that_it_is_given)
{
    support::write_file(options.config_file, R"({"a":1})");
    EXPECT_EQ(ada.get("/config").body, R"({"a":1})");
    EXPECT_EQ(ada.send("POST", "/time").body, "1700000000000");
}

TEST_F(embedded_server, answers_the_time_as_is_unless_it_must_never_run_back)
{
    for (const bool never_runs_back : {false, true}) {
        options.time_never_runs_back = never_runs_back;
        server.emplace(options);
        const std::string before = time_answered();
        pass(-1h);
        EXPECT_EQ(time_answered(), never_runs_back ? before : std::to_string(now.load().count()));
        pass(2h);
        EXPECT_EQ(time_answered(), std::to_string(now.load().count()));
    }
}

TEST_F(embedded_server, whose_time_never_runs_back_keeps_the_latest_across_runs_however_the_clock_was_set)
{
    options.time_never_runs_back = true;
    server.emplace(options);
    pass(1min);
    const std::string latest = time_answered();
    const auto relaunch = [this](std::chrono::milliseconds set_by) {
        server.reset();
        pass(set_by);
        server.emplace(options);
    };

    relaunch(-24h);
    EXPECT_EQ(support::api_client(server->url()).post("/functions/get_time", {}).json()["result"], std::stoll(latest));
    relaunch(-1h);
    EXPECT_EQ(time_answered(), latest);

    // Time that passes in a run after its last answer is kept as well: the game's own clock has gone on.
    pass(25h + 10s);
    const std::string run_ended = std::to_string(now.load().count());
    relaunch(-25h);
    EXPECT_EQ(time_answered(), run_ended);
    relaunch(25h + 1s);
    EXPECT_EQ(time_answered(), std::to_string(now.load().count()));
}

TEST_F(embedded_server, whose_time_never_runs_back_runs_on_from_the_latest_while_the_clock_is_behind)
{
    options.time_never_runs_back = true;
    server.emplace(options);
    const std::chrono::milliseconds first(std::stoll(time_answered()));
    const auto answered_at = [](std::chrono::milliseconds time) { return std::to_string(time.count()); };

    // Else a game played for an hour on a clock set back would be put back an hour at its next sync, and its boosts
    // with it.
    pass(-24h);
    live(1h);
    EXPECT_EQ(time_answered(), answered_at(first + 1h));
    live(30min);
    server.reset();
    server.emplace(options);
    EXPECT_EQ(time_answered(), answered_at(first + 90min)) << "the run went on for half an hour after its last answer";

    pass(24h);
    EXPECT_EQ(time_answered(), answered_at(first + 90min)) << "the clock set right again adds nothing";
    live(1min);
    EXPECT_EQ(time_answered(), answered_at(first + 91min));
}

TEST_F(embedded_server, whose_time_never_runs_back_still_answers_when_it_cannot_keep_it)
{
    options.time_never_runs_back = true;
    std::filesystem::create_directories(options.data_folder / "latest_time" / "in the way");
    server.emplace(options);
    const std::string first = time_answered();
    EXPECT_EQ(first, std::to_string(now.load().count()));
    pass(-1h);
    EXPECT_EQ(time_answered(), first) << "the run still remembers it";

    server.reset();
    std::filesystem::remove_all(options.data_folder / "latest_time");
    support::write_file(options.data_folder / "latest_time", "not a time");
    server.emplace(options);
    EXPECT_EQ(time_answered(), std::to_string(now.load().count())) << "a broken file is no floor";
}

TEST_F(embedded_server, keeps_users_over_a_relaunch_but_lists_only_this_runs_analytics)
{
    ada.sign_in_anonymously();
    ada.send("POST", "/analytics", R"({"events": [{"name": "b"}, {"name": "a"}]})");
    ada.send("POST", "/attribution", R"({"events": [{"name": "install"}]})");
    ada.send("POST", "/analytics", R"({"events": [{"name": "c"}]})");
    EXPECT_THAT(server->analytics_event_names(), testing::ElementsAre("b", "a", "c"));

    server.emplace(options);
    support::api_client relaunched(server->url());
    relaunched.token = ada.token;
    EXPECT_EQ(relaunched.get(ada.reward_path()).status, 404);
    EXPECT_TRUE(server->analytics_event_names().empty());
}

TEST_F(embedded_server, deletion_needs_a_sign_in_within_five_minutes)
{
    ada.sign_up("ada@example.com");
    pass(5min + 1ms);
    EXPECT_EQ(ada.send("DELETE", "/auth/account").status, 403);
    ada.sign_in("ada@example.com");
    pass(5min);
    EXPECT_EQ(ada.send("DELETE", "/auth/account").status, 200);
}

TEST_F(embedded_server, a_reset_link_lasts_an_hour)
{
    ada.sign_up("ada@example.com");
    ada.post("/auth/reset_password", {{"email", "ada@example.com"}});
    const std::string token = support::reset_token_in(support::mails_in(options.data_folder).at(0));
    pass(1h);
    EXPECT_EQ(ada.get("/auth/reset?token=" + token).status, 200);
    pass(1ms);
    EXPECT_EQ(ada.send("POST", "/auth/reset", "password=long+enough&token=" + token).status, 400);
}

TEST_F(embedded_server, a_lockout_ends_a_minute_after_the_failures)
{
    ada.sign_up("ada@example.com");
    for (int i = 0; i < 10; ++i)
        ada.sign_in("ada@example.com", "wrong guess");
    pass(59s);
    EXPECT_EQ(ada.sign_in("ada@example.com").status, 429);
    pass(1s);
    EXPECT_EQ(ada.sign_in("ada@example.com").status, 200);
}

TEST_F(embedded_server, may_start_before_the_application_without_claiming_its_main_thread)
{
    static std::string warnings;
    const auto previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings += text.toStdString(); });
    int argument_count = 0;
    const QCoreApplication application(argument_count, nullptr);
    qInstallMessageHandler(previous);
    EXPECT_THAT(warnings, testing::Not(testing::HasSubstr("main() thread")));
}
