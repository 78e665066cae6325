/*
 * Checks where the game clock takes its time from: a cloud function first, then a time endpoint,
 * then the device, and failing those an earlier time it can hold on to. Scripted services give set
 * answers, and sync() runs one synchronisation to its end and returns the analytics events, which
 * show the sources that failed and in which try. The flags of network_time tell which kind of time
 * was settled on. The last two tests go through real connections instead.
 */
#include "core/time/network_time.h"

#include "common/helpers.h"
#include "common/routines/coroutines.h"
#include "core/game.h"
#include "platform/services/services.h"
#include "services/analytics/analytics.h"
#include "support/connected_services.h"
#include "support/frames.h"
#include "support/scripted_server.h"

#include <gmock/gmock.h>

using namespace mollarks;
using testing::ElementsAre;
using testing::IsEmpty;
using answer = platform::result<std::string>;

namespace {

// Differs from the times that the sources answer with, so the value of now() alone tells where it
// came from.
constexpr std::int64_t device_seconds = 1'500'000'000;

// Both time sources with set answers, and the analytics service that hears of their failures.
struct scripted_services : platform::cloud_functions, platform::time_endpoint, platform::analytics_service {
    void call(const std::string&, platform::completion<std::string> done) override
    {
        // The answer is posted and not given inside the call, so it arrives while frames run. It
        // is read only at that moment, so a test can change it while a request is open.
        engine::service_calls::post([this, done] { done(function_answer); });
    }

    void fetch(platform::completion<std::string> done) override
    {
        engine::service_calls::post([this, done] { done(endpoint_answer); });
    }

    void get(const std::string&, const std::map<std::string, std::string>&, platform::completion<std::string>) override
    {}
    void set_collection_enabled(bool) override {}
    void set_session_timeout(std::chrono::seconds) override {}
    void set_user_id(const std::string&) override {}
    void log_event(const std::string& name, const platform::value_map&) override { events.push_back(name); }

    answer function_answer = platform::failure{"down"};
    answer endpoint_answer = platform::failure{"down"};
    std::vector<std::string> events;
};

class network_time_test : public testing::Test {
protected:
    network_time_test()
    {
        engine::clock::make_virtual(helpers::to_datetime(device_seconds));
        platform::services().functions = m_services;
        platform::services().time = m_services;
        platform::services().analytics = m_services;
        analytics::initialize();
        execute(analytics::events_dispatcher());
    }

    // Gives the analytics events of one whole sync.
    std::vector<std::string> sync()
    {
        m_services->events.clear();
        const coroutine syncing = execute(m_clock.sync_time(true));
        support::run_frames(20);
        EXPECT_FALSE(syncing.is_running());
        return m_services->events;
    }

    // The clock is a shared instance that the fixture does not rebuild, which is why several tests
    // give it a starting time with set_timestamp().
    network_time& m_clock = network_time::instance();
    std::shared_ptr<scripted_services> m_services = std::make_shared<scripted_services>();
};

using network_time_online = support::connected_services;

} // namespace

TEST_F(network_time_test, takes_the_first_source_that_answers)
{
    m_services->function_answer = answer("1700000000000");
    // The newline at the end is accepted, while other trailing text is refused, as the next test
    // shows.
    m_services->endpoint_answer = answer("1800000000000\n");
    EXPECT_EQ(m_clock.get_time(), engine::minimum_date);
    EXPECT_THAT(sync(), IsEmpty());
    EXPECT_EQ(game::now(), 1'700'000'000);

    m_services->function_answer = platform::failure{"down"};
    EXPECT_THAT(sync(), ElementsAre("cf_time_failed_1"));
    EXPECT_EQ(game::now(), 1'800'000'000);
    EXPECT_TRUE(m_clock.is_fetched());
    EXPECT_FALSE(m_clock.is_used_local_time());
}

TEST_F(network_time_test, accepts_only_whole_milliseconds_within_this_century)
{
    // Both limits are excluded: 946684800000 ms is the start of 2000 and 4102444800000 ms the
    // start of 2100, in UTC. The largest 64-bit number can be read but is out of range, and the
    // one with twenty nines does not even fit. Both sources give the same text, so a refused one
    // leaves just the device time.
    const std::pair<std::string, bool> cases[] = {
        {"946684800001", true},
        {"946684800000", false},
        {"4102444799999", true},
        {"4102444800000", false},
        {"1700000000000.5", false},
        {"\"1700000000000\"", false},
        {"1700000000000 1", false},
        {"9223372036854775807", false},
        {"99999999999999999999", false},
        {"<html>", false},
        {"", false},
    };
    for (const auto& [text, valid] : cases) {
        m_services->function_answer = m_services->endpoint_answer = answer(text);
        sync();
        EXPECT_EQ(m_clock.is_fetched(), valid) << text;
        EXPECT_EQ(m_clock.is_used_local_time(), !valid) << text;
    }
}

TEST_F(network_time_test, settles_for_the_device_time_after_the_configured_tries)
{
    game::config().num_time_fetches = 2;
    // Each try asks the function and then the endpoint, and both events carry its number. The
    // fallback carries the number after the last try: 3 after two tries, and 1 when no try is
    // allowed.
    EXPECT_THAT(sync(), ElementsAre("cf_time_failed_1", "cloudflare_time_failed_1", "cf_time_failed_2",
                                    "cloudflare_time_failed_2", "using_local_time_3"));
    EXPECT_EQ(game::now(), device_seconds);

    game::config().num_time_fetches = 0;
    EXPECT_THAT(sync(), ElementsAre("using_local_time_1"));
}

TEST_F(network_time_test, believes_the_device_time_only_within_this_century_and_else_holds_the_last_one)
{
    using std::chrono::minutes;
    const engine::date_time held = helpers::to_datetime(1'600'000'000);
    // A minute from the ends, since the device's clock runs on while the sources are asked.
    const std::pair<engine::date_time, bool> cases[] = {
        {network_time::valid_after + minutes(1), true},
        {network_time::valid_before - minutes(1), true},
        {network_time::valid_after - minutes(1), false},
        {network_time::valid_before, false},
        {helpers::to_datetime(0), false},
        {helpers::to_datetime(253'402'300'799), false},
    };
    for (const auto& [device, believed] : cases) {
        SCOPED_TRACE(helpers::to_long(device));
        // Each case starts from the same held time, or the device time believed in the case before
        // would be the one held.
        m_clock.set_timestamp(held);
        engine::clock::make_virtual(device);
        const std::vector<std::string> events = sync();
        EXPECT_EQ(m_clock.is_used_local_time(), believed);
        EXPECT_EQ(m_clock.is_held(), !believed);
        EXPECT_LT(abs(m_clock.get_time() - (believed ? device : held)), std::chrono::seconds(1));
        EXPECT_EQ(events.back(), believed ? "using_local_time_2" : "device_time_refused_2");
    }
}

TEST_F(network_time_test, with_no_time_believed_yet_takes_the_start_of_the_absence_or_asks_until_one_is)
{
    const engine::date_time left = helpers::to_datetime(1'600'000'000);
    const engine::date_time in_2101 = helpers::to_datetime(4'133'980'800);
    // The device says 2101, which is refused, and the clock has no earlier time to hold. A stored
    // start of an absence then serves as the time. With 0 there is none, so the sync keeps asking
    // and is still running after a minute, until the endpoint answers.
    for (const std::int64_t absence_start : {helpers::to_long(left), std::int64_t{0}}) {
        m_clock.set_timestamp(engine::minimum_date);
        game::world().lost_focus_time = absence_start;
        engine::clock::make_virtual(in_2101);
        const coroutine syncing = execute(m_clock.sync_time(true));
        support::run_seconds(60);
        EXPECT_EQ(m_clock.is_settled(), absence_start != 0);
        if (absence_start != 0) {
            EXPECT_EQ(m_clock.get_time(), left);
            continue;
        }

        EXPECT_TRUE(syncing.is_running());
        m_services->endpoint_answer = answer("1700000000000");
        support::run_seconds(10);
        EXPECT_TRUE(m_clock.is_fetched());
        EXPECT_EQ(game::now(), 1'700'000'000);
        m_services->endpoint_answer = platform::failure{"down"};
    }
    game::world().lost_focus_time = 0;
}

TEST_F(network_time_test, without_sources_any_number_of_tries_ends_at_once)
{
    game::config().use_cloud_functions_time = false;
    game::config().use_cloudflare_time = false;
    game::config().num_time_fetches = std::numeric_limits<std::int64_t>::max();

    // Nothing can be asked, so the sync must end inside execute(), before any frame runs. Stepping
    // through 2^63 - 1 empty tries would not finish.
    EXPECT_FALSE(execute(m_clock.sync_time(true)).is_running());
    EXPECT_TRUE(m_clock.is_used_local_time());
}

TEST_F(network_time_test, follows_the_tick_and_not_the_device_unless_a_developer_cheats)
{
    m_clock.set_timestamp(helpers::to_datetime(1000));
    game::system().cheats.use_local_time = true;
    game::config().developer_build = false;
    engine::clock::skip(500);
    // These 212,400 frames make up one hour, 59 to the second, so 1000 becomes 4600. Rounding in
    // the single steps must not add up to a visible second. The 500 s skipped on the device have
    // no effect until the developer build lets the cheat through.
    for (int frame = 0; frame < 59 * 3600; ++frame)
        m_clock.tick_delta_time2(support::frame_length);
    EXPECT_EQ(game::now(), 4600);

    game::config().developer_build = true;
    EXPECT_EQ(game::now(), device_seconds + 500);
}

TEST_F(network_time_test, the_spare_steps_each_move_the_clock_once)
{
    m_clock.set_timestamp(helpers::to_datetime(1000));
    execute(m_clock.tick());
    execute(m_clock.tick_delta_time(2.5));
    support::run_frames(3);
    // The 3.5 s are one from tick() and 2.5 from tick_delta_time(). The three frames in between
    // would show a step that repeats.
    EXPECT_EQ(m_clock.get_time(), helpers::to_datetime(1000) + std::chrono::milliseconds(3500));

    m_services->function_answer = answer("1700000000000");
    const coroutine updating = execute(m_clock.update());
    support::run_frames(20);
    EXPECT_EQ(game::now(), 1'700'000'000);
    EXPECT_TRUE(updating.is_running()) << "it rests for a second after the sync";
    support::run_frames(59);
    EXPECT_FALSE(updating.is_running());
}

TEST_F(network_time_online, each_source_gets_the_time_from_the_backend)
{
    for (const bool use_backend : {true, false}) {
        // Leaves one source per round: true switches the endpoint off here, and false passed to
        // sync_time() leaves the cloud function out. A success can then come only from the source
        // being tested.
        game::config().use_cloudflare_time = !use_backend;
        finish(network_time::instance().sync_time(use_backend));
        EXPECT_TRUE(network_time::instance().is_fetched()) << use_backend;
    }
}

TEST_F(network_time_online, a_source_that_stays_silent_has_failed)
{
    support::scripted_server server;
    server.stay_silent();
    platform::connect(server.url());

    // finish() waits for the sync to end, so this returns only because a request without an answer
    // is given up at some point and counted as failed.
    finish(network_time::instance().sync_time(false));
    EXPECT_TRUE(network_time::instance().is_used_local_time());
}
