/*
 * Checks what analytics and mmp send out, and when. Events are followed to m_server, to a
 * recording service put in place of the platform's, or to a scripted attribution server. Queued
 * events need events_dispatcher() running as well as initialize(), so the cases run the dispatcher
 * themselves and let time pass with play().
 */
#include "services/analytics/analytics.h"

#include "common/routines/coroutines.h"
#include "core/game.h"
#include "services/analytics/mmp.h"
#include "support/connected_services.h"
#include "support/scripted_server.h"

#include <gmock/gmock.h>

namespace {

using namespace mollarks;
using platform::value_map;
using testing::ElementsAre;

struct recorded_analytics final : platform::analytics_service {
    void set_collection_enabled(bool) override {}
    void set_session_timeout(std::chrono::seconds) override {}
    void set_user_id(const std::string&) override {}
    // A later event of the same name replaces the earlier one, so a case sees the latest report.
    void log_event(const std::string& name, const value_map& parameters) override { events[name] = parameters; }

    std::map<std::string, value_map> events;
};

using analytics_test = support::connected_services;

TEST_F(analytics_test, queued_events_wait_for_readiness_and_direct_ones_do_not)
{
    execute(analytics::events_dispatcher());
    // This and the tutorial event wait in the queue; the achievement sent after them overtakes
    // both.
    analytics::log_event("first");
    analytics::on_tutorial_start();
    analytics::on_achievement("direct");
    play(1);
    EXPECT_THAT(m_server.analytics_event_names(), ElementsAre("direct"));

    // From here the queue empties in the order in which it was filled, with the two waiting events
    // ahead of the newer ones.
    analytics::initialize();
    analytics::on_rewarded_without_ad_watched();
    analytics::on_tutorial_step("3");
    analytics::on_levels_completed();
    play(1);
    EXPECT_THAT(m_server.analytics_event_names(),
                ElementsAre("direct", "first", "tutorial_begin", "no_ad_rewarded", "tutorial_3", "game_finished"));
}

TEST_F(analytics_test, revenue_is_reported_in_dollars_when_there_is_a_rate)
{
    write_server_file("rates.json", R"({"EUR": 0.5, "ZZZ": 0, "YYY": 1e300})");
    const auto recorded = std::make_shared<recorded_analytics>();
    platform::services().analytics = recorded;
    const auto expect_report = [&](float price, const char* currency, float reported, const char* reported_currency) {
        finish(analytics::send_backend_purchase_events(price, currency, "com.example.small_gold", "order"));
        // Seventy percent of the price is reported. The product is formed in float and then
        // widened, because the maps are compared exactly and a product in double would differ in
        // its last digits.
        const double value = reported * 0.7F;
        EXPECT_EQ(recorded->events["revenue_all"],
                  (value_map{{"currency", reported_currency}, {"order_name", "small_gold"}, {"value", value}}));
        EXPECT_EQ(recorded->events["purchase"], (value_map{{"currency", reported_currency},
                                                           {"item_name", "com.example.small_gold"},
                                                           {"transaction_id", "order"},
                                                           {"value", value}}));
    };

    expect_report(4.99F, "USD", 4.99F, "USD");
    // Rates are units per dollar: 3 / 0.5 gives 6 dollars. A rate of 0 gives 1000 dollars instead
    // of an endless sum, while a missing rate, or one as huge as 1e300, leaves price and currency
    // as they are.
    expect_report(3, "EUR", 6, "USD");
    expect_report(3, "ZZZ", 1000, "USD");
    expect_report(3, "GBP", 3, "GBP");
    expect_report(3, "YYY", 3, "YYY");

    // A rate once found is kept, so EUR still gives 6 despite the new 100. GBP had none before and
    // is looked up again: 3 / 0.25 gives 12.
    write_server_file("rates.json", R"({"EUR": 100, "GBP": 0.25, "JPY": 150})");
    expect_report(3, "EUR", 6, "USD");
    expect_report(3, "GBP", 12, "USD");
}

TEST_F(analytics_test, attribution_obeys_its_switch_and_its_tokens)
{
    support::scripted_server server;
    platform::connect(server.url());
    // With the switch off, mmp::initialize() must leave the service uninitialised, and the watched
    // ad sends nothing, even later.
    game::config().use_adjust = false;
    game::config().adjust_rewarded_event = "watch1";
    mmp::initialize();
    mmp::on_rewarded_ad_watched();
    EXPECT_FALSE(mmp::is_initialized());

    game::config().use_adjust = true;
    game::config().adjust_tutorial_event = "";
    game::config().adjust_purchase_event = "bought";
    mmp::initialize();
    mmp::on_tutorial_complete();
    mmp::on_purchase_for_attribution("order", 10, "EUR");
    play(1);
    EXPECT_TRUE(mmp::is_initialized());
    // Exactly one request with one event is expected, the purchase, with 70 percent of the price
    // of 10 as its revenue.
    EXPECT_THAT(server.requests(),
                ElementsAre(testing::ContainsRegex(
                    R"(^POST /attribution \{"events":\[\{"name":"bought",[^}]*"revenue":7.0,[^}]*\}\}\])")));
}

} // namespace
