/*
 * Runs the backend server inside the test process and checks what it answers over HTTP while the
 * test moves its clocks. The fixture owns a temporary folder, a wall clock, a steady clock, and
 * the options that tie them to the server. Tests change the options or the clocks, then build the
 * server anew over the same folder to act out a relaunch. Many of them concern one setting, under
 * which the answered time never runs back. The rest cover kept users, file names, and the time
 * limits on account deletion, reset links and lockouts.
 */
#include "backend/server.h"
#include "support/api_client.h"
#include "support/files.h"
#include "support/server_process.h"

#include <QCoreApplication>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <atomic>
#include <optional>

using namespace std::chrono_literals;

namespace {

// The server inside this process, on a clock that the test moves.
class embedded_server : public testing::Test {
protected:
    // Moves the wall clock alone, as a user does who sets the system's time. The steady clock
    // stands still, so a server that never runs back sees no time spent.
    void pass(std::chrono::milliseconds time) { now = now.load() + time; }
    // As time passes, and not as the clock is set.
    void live(std::chrono::milliseconds time)
    {
        pass(time);
        steady = steady.load() + time;
    }
    // Makes a new client for each call, because a server built anew need not have the URL that
    // `ada` was given.
    std::string time_answered() { return support::api_client(server->url()).send("POST", "/time").body; }

    // Members are built in this order and destroyed in reverse. The folder and the clocks must
    // come before the server, which is still using them when it ends.
    support::temporary_folder folder;
    // Atomic, so that a server may read the clocks from a thread of its own while the test moves
    // them. Just the test writes them, so a load followed by a store loses nothing.
    std::atomic<std::chrono::milliseconds> now = 1'700'000'000'000ms;
    std::atomic<std::chrono::milliseconds> steady = 0ms;
    // The clocks capture `this` and read the fixture's members at each call, so a copy of the
    // options still follows `pass` and `live`.
    backend::server_options options{.data_folder = folder.path() / "backend",
                                    .config_file = folder.path() / "remote.json",
                                    .clock = [this] { return now.load(); },
                                    .steady_clock = [this] { return steady.load(); }};
    std::optional<backend::server> server{options};
    support::api_client ada{server->url()};
};

// The years in which the game believes a server's time, both ends left out.
constexpr backend::time_range the_games_years{946'684'800'000ms, 4'102'444'800'000ms};
// Lies past the upper end of `the_games_years`: 4'200'000'000'000 against 4'102'444'800'000.
constexpr std::chrono::milliseconds in_2103 = 4'200'000'000'000ms;

std::string answered_at(std::chrono::milliseconds time)
{
    return std::to_string(time.count());
}

// Counts occurrences that do not overlap, since each search starts behind the last find. `part`
// must not be empty, or the search would find the same place for ever.
int times_in(std::string_view text, std::string_view part)
{
    int times = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size()))
        ++times;
    return times;
}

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
        // Options take effect when a server is built, so a changed one needs the `emplace` that
        // follows.
        options.time_never_runs_back = never_runs_back;
        server.emplace(options);
        const std::string before = time_answered();
        pass(-1h);
        // An hour back, the strict server repeats its last answer and the other one follows the
        // clock. Two hours on, the clock is an hour past that answer, so both follow it.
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
    // The old server must end before the clock is set. Were the order reversed, it would see the
    // changed clock as its last moment and the test could not tell what the run itself had kept.
    const auto relaunch = [this](std::chrono::milliseconds set_by) {
        server.reset();
        pass(set_by);
        server.emplace(options);
    };

    relaunch(-24h);
    // The function call gives the time as a JSON number, and it has to respect the same floor as
    // `/time`.
    EXPECT_EQ(support::api_client(server->url()).post("/functions/get_time", {}).json()["result"], std::stoll(latest));
    relaunch(-1h);
    EXPECT_EQ(time_answered(), latest);

    // Time that passes in a run after its last answer is kept as well: the game's own clock has gone on.
    pass(25h + 10s);
    // The clock stood 25 hours behind `latest`, so it is now 10 seconds past it. No answer is
    // asked for here, so the time can be kept only as the run ends.
    const std::string run_ended = std::to_string(now.load().count());
    relaunch(-25h);
    EXPECT_EQ(time_answered(), run_ended);
    // The floor is `run_ended` and the clock comes out one second past it, so the clock leads
    // again.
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
    // The wall clock is now 23 hours behind `first`, but the steady clock has gone on by an hour,
    // and that hour is added to the floor.
    live(1h);
    EXPECT_EQ(time_answered(), answered_at(first + 1h));
    live(30min);
    server.reset();
    server.emplace(options);
    EXPECT_EQ(time_answered(), answered_at(first + 90min)) << "the run went on for half an hour after its last answer";

    // Back by 24 hours, on by 90 minutes, then forward by 24 hours: the clock reads `first +
    // 90min`, just what the floor has reached. Adding the jump to the floor would count a day that
    // nobody lived through.
    pass(24h);
    EXPECT_EQ(time_answered(), answered_at(first + 90min)) << "the clock set right again adds nothing";
    live(1min);
    EXPECT_EQ(time_answered(), answered_at(first + 91min));
}

TEST_F(embedded_server, whose_time_never_runs_back_still_answers_when_it_cannot_keep_it)
{
    options.time_never_runs_back = true;
    // A folder with something in it stands where the file belongs, so no file can be written or
    // moved there.
    std::filesystem::create_directories(options.data_folder / "latest_time" / "in the way");
    server.emplace(options);
    const std::string first = time_answered();
    EXPECT_EQ(first, std::to_string(now.load().count()));
    pass(-1h);
    EXPECT_EQ(time_answered(), first) << "the run still remembers it";

    // The server ends before the folder is cleared, so that nothing it does on ending can touch
    // the broken file written next.
    server.reset();
    std::filesystem::remove_all(options.data_folder / "latest_time");
    support::write_file(options.data_folder / "latest_time", "not a time");
    server.emplace(options);
    // The clock is still an hour behind the earlier answers, so this also shows that the floor of
    // the former run is gone.
    EXPECT_EQ(time_answered(), std::to_string(now.load().count())) << "a broken file is no floor";
}

TEST_F(embedded_server, whose_time_never_runs_back_holds_it_only_at_times_that_the_clients_believe)
{
    options.time_never_runs_back = true;
    options.believed_times = the_games_years;
    constexpr std::chrono::milliseconds in_1998 = 900'000'000'000ms;
    const struct {
        std::string_view name;
        std::optional<std::chrono::milliseconds> believed_before;
        std::chrono::milliseconds refused;
        // The time set after the refused one. In each case it is earlier than the refused time, so
        // a floor left by that time would show in the answer.
        std::chrono::milliseconds then;
    } cases[] = {
        {"past 2100 after a believed time", 1'700'000'000'000ms, in_2103, 1'700'000'060'000ms},
        {"past 2100 first", std::nullopt, in_2103, 1'700'000'000'000ms},
        {"before 2000", std::nullopt, in_1998, in_1998 - 24h},
    };
    for (const auto& [name, believed_before, refused, then] : cases) {
        for (const bool relaunched : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", name, relaunched ? "relaunched" : "in one run"));
            // Ends the server before its file is removed, as it might otherwise write the file
            // again when `emplace` replaces it.
            server.reset();
            std::filesystem::remove(options.data_folder / "latest_time");
            // Launching sets no floor by itself. The second case starts with the clock at
            // 1'700'000'060'000 from the first, and still expects the earlier 1'700'000'000'000 to
            // be answered.
            server.emplace(options);
            if (believed_before) {
                now = *believed_before;
                EXPECT_EQ(time_answered(), answered_at(*believed_before));
            }
            now = refused;
            EXPECT_EQ(time_answered(), answered_at(refused)) << "answered as it is, and the client takes its own clock";
            if (relaunched)
                server.emplace(options);
            now = then;
            EXPECT_EQ(time_answered(), answered_at(then));
        }
    }
}

TEST_F(embedded_server, whose_time_never_runs_back_takes_a_kept_time_that_the_clients_would_refuse_as_damaged)
{
    options.time_never_runs_back = true;
    options.believed_times = the_games_years;
    // The second and third values are the very ends of the range, which are left out. The last two
    // are a number with text behind it and one too large for 64 bits.
    for (const std::string_view kept : {"4200000025827", "4102444800000", "946684800000", "-1", "not a time",
                                        "1800000000000 and more", "18000000000000000000000"}) {
        SCOPED_TRACE(kept);
        server.reset();
        support::write_file(options.data_folder / "latest_time", kept);
        // Capturing starts before the launch, so that complaints made while the server is being
        // built are counted too.
        testing::internal::CaptureStderr();
        now = in_2103;
        server.emplace(options);
        EXPECT_EQ(time_answered(), answered_at(in_2103)) << "a refused clock keeps nothing over what is damaged";
        // Set before `emplace`, so the first server already ends at a believable time.
        now = 1'700'000'000'000ms;
        server.emplace(options);
        EXPECT_EQ(time_answered(), answered_at(now));
        server.emplace(options);
        const std::string log = testing::internal::GetCapturedStderr();
        // Three servers were launched over this file, and together they may complain of it once.
        EXPECT_EQ(times_in(log, "latest_time is broken"), 1) << log;
    }
}

TEST_F(embedded_server, whose_time_never_runs_back_holds_still_while_the_steady_clock_steps_back)
{
    options.time_never_runs_back = true;
    // The clock set back alone, and a virtual one that the steady clock follows.
    for (const std::chrono::milliseconds steady_step : {-1h, -24h}) {
        SCOPED_TRACE(steady_step.count());
        server.emplace(options);
        const std::chrono::milliseconds first(std::stoll(time_answered()));
        pass(-24h);
        steady = steady.load() + steady_step;
        EXPECT_EQ(time_answered(), answered_at(first));
        live(1min);
        EXPECT_EQ(time_answered(), answered_at(first)) << "still behind the furthest that the steady clock has been";
        live(-steady_step);
        EXPECT_EQ(time_answered(), answered_at(first + 1min)) << "counted from there";
        server.emplace(options);
        EXPECT_EQ(time_answered(), answered_at(first + 1min));
        // Puts the wall clock ahead of the kept time, so that the next round starts from the clock
        // and not from a floor.
        pass(24h);
    }
}

TEST_F(embedded_server, whose_time_never_runs_back_counts_a_clock_wound_back_and_forward_again_as_only_its_run)
{
    options.time_never_runs_back = true;
    server.emplace(options);
    const std::chrono::milliseconds first(std::stoll(time_answered()));
    // A virtual clock, which the steady clock follows: a day back, and forward again with a pause on either side.
    const struct {
        std::chrono::milliseconds step;
        std::chrono::milliseconds answered_after;
    } run[] = {{-24h, 0s}, {2s, 0s}, {24h, 2s}, {2s, 4s}};
    // Both clocks move together here. After the first two steps they are 24h less 2s behind their
    // start. The jump of 24 hours brings them 2 seconds past it, so 2 seconds are added and not a
    // day.
    for (const auto& [step, answered_after] : run) {
        SCOPED_TRACE(step.count());
        live(step);
        EXPECT_EQ(time_answered(), answered_at(first + answered_after));
    }
    server.reset();
    live(1h);
    server.emplace(options);
    EXPECT_EQ(time_answered(), answered_at(first + 1h + 4s)) << "a later run is held back by nothing";
}

TEST_F(embedded_server, keeps_users_over_a_relaunch_but_lists_only_this_runs_analytics)
{
    ada.sign_in_anonymously();
    ada.send("POST", "/analytics", R"({"events": [{"name": "b"}, {"name": "a"}]})");
    ada.send("POST", "/attribution", R"({"events": [{"name": "install"}]})");
    ada.send("POST", "/analytics", R"({"events": [{"name": "c"}]})");
    // Names come in the order sent, over several requests, and what went to `/attribution` is not
    // among them.
    EXPECT_THAT(server->analytics_event_names(), testing::ElementsAre("b", "a", "c"));

    server.emplace(options);
    support::api_client relaunched(server->url());
    relaunched.token = ada.token;
    // 404 is the good outcome: the token is still accepted and there is merely no reward to find.
    EXPECT_EQ(relaunched.get(ada.reward_path()).status, 404);
    EXPECT_TRUE(server->analytics_event_names().empty());
}

// SQLite takes no path of over some 500 bytes, and Qt no name that is not UTF-8.
TEST(embedded_server_folder, keeps_its_users_in_a_folder_of_any_name_and_depth)
{
    const support::temporary_folder place;
    std::filesystem::path deep = place.path();
    // Built from names of 60 bytes, since file systems limit a single name far more tightly than a
    // whole path.
    while (deep.string().size() < 700)
        deep /= std::string(60, 'd');
    // The second name holds a Latin-1 byte that is not valid UTF-8. The third has characters with
    // a special meaning in a URI, which must be taken literally.
    const std::filesystem::path folders[] = {deep, place.path() / "jos\xe9", place.path() / "100% sure?#"};
    for (const auto& folder : folders) {
        SCOPED_TRACE(folder.string());
        const backend::server_options options{.data_folder = folder / "backend", .time_never_runs_back = true};
        std::optional<backend::server> server;
        ASSERT_NO_THROW(server.emplace(options));
        support::api_client ada(server->url());
        ada.sign_in_anonymously();
        ASSERT_FALSE(ada.token.empty());
        support::api_client grace(server->url());
        grace.sign_up("grace@example.com");
        EXPECT_EQ(grace.post("/auth/reset_password", {{"email", "grace@example.com"}}).status, 200);
        EXPECT_THAT(support::mails_in(options.data_folder), testing::ElementsAre(testing::HasSubstr("/auth/reset?")));
        EXPECT_EQ(grace.send("POST", "/time").status, 200);
        EXPECT_TRUE(std::filesystem::is_regular_file(options.data_folder / "latest_time"));

        server.emplace(options);
        support::api_client relaunched(server->url());
        relaunched.token = ada.token;
        EXPECT_EQ(relaunched.get(ada.reward_path()).status, 404) << "the user was not kept";
        const auto database = std::filesystem::status(folder / "backend/mollarks.sqlite");
        // Masked to the permission bits and compared whole, so any access for group or others
        // fails the test.
        EXPECT_EQ(database.permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    // Those three bytes are U+FFFD, which a conversion through Unicode text would put in place of
    // the invalid one.
    EXPECT_FALSE(std::filesystem::exists(place.path() / "jos\xef\xbf\xbd")) << "a mended name was written";
}

TEST_F(embedded_server, deletion_needs_a_sign_in_within_five_minutes)
{
    ada.sign_up("ada@example.com");
    // One millisecond too late. The second attempt comes exactly five minutes after a new sign-in,
    // and that still counts.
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
    // The limit is inclusive: the link opens at exactly one hour and is refused a millisecond
    // later.
    pass(1h);
    EXPECT_EQ(ada.get("/auth/reset?token=" + token).status, 200);
    pass(1ms);
    EXPECT_EQ(ada.send("POST", "/auth/reset", "password=long+enough&token=" + token).status, 400);
}

TEST_F(embedded_server, reset_mail_goes_out_again_once_a_link_has_lapsed)
{
    ada.sign_up("ada@example.com");
    const auto request_link = [this] {
        EXPECT_EQ(ada.post("/auth/reset_password", {{"email", "ada@example.com"}}).status, 200);
        return support::mails_in(options.data_folder).size();
    };
    // Sends mails at minutes 0, 1 and 2 and leaves the clock at minute 3.
    for (std::size_t mails = 1; mails <= 3; ++mails) {
        EXPECT_EQ(request_link(), mails);
        pass(1min);
    }
    // At minute 60 the first link is at its last valid moment, so three are still live and no mail
    // goes out, though the answer stays 200. A millisecond later one has lapsed, which makes room
    // for a single new mail.
    pass(57min);
    EXPECT_EQ(request_link(), 3u);
    pass(1ms);
    EXPECT_EQ(request_link(), 4u);
    EXPECT_EQ(request_link(), 4u);
}

TEST_F(embedded_server, a_lockout_ends_a_minute_after_the_failures)
{
    ada.sign_up("ada@example.com");
    for (int i = 0; i < 10; ++i)
        ada.sign_in("ada@example.com", "wrong guess");
    pass(59s);
    // Even the right password is refused during the lockout. This attempt does not prolong it, as
    // the next one succeeds a second later.
    EXPECT_EQ(ada.sign_in("ada@example.com").status, 429);
    pass(1s);
    EXPECT_EQ(ada.sign_in("ada@example.com").status, 200);
}

TEST_F(embedded_server, may_start_before_the_application_without_claiming_its_main_thread)
{
    // Static, because Qt takes a plain function pointer as handler and a lambda that captures
    // cannot become one.
    static std::string warnings;
    const auto previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings += text.toStdString(); });
    // `QCoreApplication` keeps a reference to the count, which therefore has to outlive it. The
    // fixture's server is already running by now, which is the order under test.
    int argument_count = 0;
    const QCoreApplication application(argument_count, nullptr);
    qInstallMessageHandler(previous);
    EXPECT_THAT(warnings, testing::Not(testing::HasSubstr("main() thread")));
}
