/*
 * Runs the ad_mediation adapter against an SDK that is played by hand. The fixture installs
 * scripted_sdk before it initialises the adapter, which registers itself as listener; a case then
 * calls that listener as the SDK would and lets game time pass with play(). Results are read from
 * the SDK's counters, from the events that reach m_server and, for revenue, from recorded_reports.
 */
#include "services/ads/ad_mediation.h"

#include "common/routines/coroutines.h"
#include "core/game.h"
#include "engine/device.h"
#include "services/ads/ad_showing.h"
#include "services/analytics/analytics.h"
#include "support/connected_services.h"

#include <gmock/gmock.h>

namespace {

using namespace mollarks;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

// An SDK that does nothing by itself; the test makes its calls.
struct scripted_sdk final : platform::ads_sdk {
    // Reports readiness before it returns, so the adapter needs no further time to finish its
    // start.
    void start(const settings& chosen, std::function<void()> on_ready) override
    {
        started_with = chosen;
        on_ready();
    }
    // Keeps a bare pointer without owning it. It is null until the adapter has been initialised,
    // and the cases call through it without a check.
    void set_listener(platform::rewarded_ad_listener& chosen) override { listener = &chosen; }
    // Loading only counts the request; whether it succeeds or fails is up to the case, through the
    // listener.
    void load_rewarded_ad(const std::string&) override { ++loads; }
    bool is_rewarded_ad_ready(const std::string&) const override { return ready; }
    // A shown ad is used up, but no callback follows by itself.
    void show_rewarded_ad(const std::string&) override { ready = false; }
    void show_mediation_debugger() override {}

    settings started_with;
    platform::rewarded_ad_listener* listener = nullptr;
    int loads = 0;
    bool ready = false;
};

// Stands in for two services at once, so a case can follow one payment to both. It keeps revenues
// and database entries in order of arrival and ignores the rest.
struct recorded_reports final : platform::attribution_service, platform::realtime_database {
    void start(const std::string&, environment) override {}
    void track_event(const std::string&) override {}
    void track_purchase(const std::string&, const purchase&) override {}
    void track_ad_revenue(const ad_revenue& earned) override { revenues.push_back(earned.revenue); }
    void read(const std::string&, platform::completion<std::optional<std::string>>) override {}
    void remove(const std::string&) override {}
    // Path and content are joined so that one pattern can check both.
    void push(const std::string& path, const std::string& json) override { pushed.push_back(path + json); }

    std::vector<double> revenues;
    std::vector<std::string> pushed;
};

class ad_mediation_test : public support::connected_services {
protected:
    ad_mediation_test()
    {
        // The scripted SDK must be in place before adapter.initialize() below, which starts it and
        // hands it the listener.
        platform::services().ads = sdk;
        application::instance().initialize_save_data();
        engine::device::override_reachability(true);
        execute(analytics::events_dispatcher());
        analytics::initialize();
        adapter.initialize();
    }

    // Fails one load and measures the game time until the adapter asks for another. Time moves in
    // steps of 0.1 s, so the result can be slightly late, which the tolerance of 0.2 allows for.
    // The search ends after 100 s, well above the longest expected delay of 64, so a missing retry
    // gives a wrong number instead of an endless loop.
    double seconds_from_a_failure_to_the_next_load() const
    {
        const double began = engine::clock::game_time();
        const int loads = sdk->loads;
        sdk->listener->OnRewardedAdLoadFailedEvent("no fill");
        while (sdk->loads == loads && engine::clock::game_time() < began + 100)
            play(0.1);
        return engine::clock::game_time() - began;
    }

    // The second of play gives the events time to reach the server before the case reads them.
    void earn_from(const std::string& network) const
    {
        platform::ad_info ad;
        ad.network_name = network;
        ad.revenue = 0.25;
        sdk->listener->OnRewardedAdRevenuePaidEvent(ad);
        play(1);
    }

    // Both members are set before the constructor body runs, which relies on them. The adapter is
    // a shared instance, not one made for the fixture.
    const std::shared_ptr<scripted_sdk> sdk = std::make_shared<scripted_sdk>();
    ad_mediation& adapter = ad_mediation::instance();
};

TEST_F(ad_mediation_test, failed_loads_are_retried_ever_later_until_one_succeeds)
{
    std::vector<double> delays(7);
    std::ranges::generate(delays, [this] { return seconds_from_a_failure_to_the_next_load(); });
    // The delay doubles from 2 s and stops growing at 64 s, so the sixth and seventh failures wait
    // equally long.
    EXPECT_THAT(delays, Pointwise(DoubleNear(0.2), {2, 4, 8, 16, 32, 64, 64}));

    // A successful load starts the series again at 2 s.
    sdk->listener->OnRewardedAdLoadedEvent({});
    EXPECT_NEAR(seconds_from_a_failure_to_the_next_load(), 2, 0.2);
}

TEST_F(ad_mediation_test, a_loaded_ad_is_available_unless_offline_or_blocked_by_a_developer)
{
    sdk->ready = true;
    game::system().cheats.blocked_ads = true;
    // The block counts only in a developer build, so here it is set but has no effect. The adapter
    // gets 1.1 s to notice that an ad is ready.
    game::config().developer_build = false;
    play(1.1);
    EXPECT_TRUE(adapter.is_reward_available());

    // No time passes here: the block has to take effect on the very next question.
    game::config().developer_build = true;
    EXPECT_FALSE(adapter.is_reward_available());

    // The block is lifted first, so being offline is the only reason left for a refusal.
    game::system().cheats.blocked_ads = false;
    engine::device::override_reachability(false);
    play(1.1);
    EXPECT_FALSE(adapter.is_reward_available());
}

TEST_F(ad_mediation_test, a_show_that_finds_no_ad_ends_as_a_failure)
{
    // The scripted SDK has no ad ready, so the show must fail by itself. This name comes back in
    // the closing event as some_network.
    adapter.m_loaded_ad_network = "Some Network";
    ad_showing showing;
    finish(showing.show_and_wait());
    finish(showing.conclude());
    play(1);
    EXPECT_FALSE(showing.is_rewarded());
    EXPECT_THAT(m_server.analytics_event_names(),
                ElementsAre("applovin_rewarded_start", "ad_finished_without_reward_some_network"));
}

TEST_F(ad_mediation_test, the_sdk_is_told_the_players_answer_about_consent)
{
    for (const bool consents : {true, false}) {
        platform::services().consent->set_answer(consents);
        // The answer is read at initialisation, so it is repeated for each answer; the change from
        // true to false shows that the earlier one is not kept.
        adapter.initialize();
        EXPECT_EQ(sdk->started_with.has_user_consent, consents);
    }
}

TEST_F(ad_mediation_test, revenue_goes_where_the_settings_send_it)
{
    const auto reports = std::make_shared<recorded_reports>();
    platform::services().attribution = reports;
    platform::services().realtime = reports;

    earn_from("Unknown Network");
    EXPECT_THAT(m_server.analytics_event_names(), ElementsAre("ad_impression"));
    EXPECT_THAT(reports->pushed, testing::IsEmpty());

    // The event list runs on over both earnings: the first gave ad_impression, and with this
    // switch off the second is named after its network instead.
    game::config().ad_impression_test2 = false;
    game::config().use_adjust = false;
    game::config().send_ad_impression_to_database = true;
    earn_from("GOOGLE bidding");
    EXPECT_THAT(m_server.analytics_event_names(), ElementsAre("ad_impression", "rewarded_by_admob"));
    // The revenue arrives although use_adjust is off.
    EXPECT_THAT(reports->revenues, ElementsAre(0.25));
    EXPECT_THAT(reports->pushed, ElementsAre(testing::MatchesRegex(R"(logs/.*"text":.*GOOGLE bidding.*"time":.*)")));
}

TEST(ad_networks, aliases_follow_the_first_word_that_matches)
{
    // Words match whole and without regard to case: AM is admob, but Amber is not. A later word
    // can decide, as in Digital AppLovin, and Meta Google gives admob although Meta stands first.
    // A name without a match is put in lower case with an underscore for each blank, so two blanks
    // give two underscores.
    const std::pair<const char*, const char*> cases[] = {
        {"AM", "admob"},          {"Amber Ads", "amber_ads"},     {"Iron_Source", "ironsource"},
        {"DT Turbine", "fyber"},  {"FB Audience", "meta"},        {"Digital AppLovin", "applovin"},
        {"Meta Google", "admob"}, {"Two  Blanks", "two__blanks"}, {"", ""},
    };
    for (const auto& [name, alias] : cases)
        EXPECT_EQ(ad_mediation::get_network_name_alias(name), alias) << name;
}

} // namespace
