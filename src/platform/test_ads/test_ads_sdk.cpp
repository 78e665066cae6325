/*
 * Imitates an ads SDK by sending a listener the events of a load and of a show, with the chosen
 * behaviour deciding which ones. A load fills `m_loaded`, and a show takes it out again, so each
 * ad needs a load of its own. The listener has to be set before the first load or show, because
 * the routines call it directly.
 */
#include "platform/test_ads/test_ads_sdk.h"

#include "engine/prefab.h"
#include "engine/scenes.h"
#include "engine/service_calls.h"
#include "platform/test_ads/mediation_debugger.h"
#include "platform/test_ads/test_ad.h"

namespace platform {
namespace {

constexpr const char* network_name = "Test Network";
constexpr double late_reward_seconds = 1.5;

// Like a real SDK's screens, ours lie above the game and know nothing of its scenes.
engine::node open_above_the_game(std::string_view path)
{
    const engine::node screen = engine::instantiate(path, engine::scenes::root());
    screen.keep_across_scenes();
    return screen;
}

std::string yes_or_no(bool value)
{
    return value ? "Yes" : "No";
}

} // namespace

void test_ads_sdk::set_behaviour(behaviour chosen)
{
    // The exchange stores the new behaviour and yields the old one, so a load starts here only on
    // leaving `none`, and only if a unit was requested and no ad is waiting.
    const bool had_none = std::exchange(m_behaviour, chosen) == behaviour::none;
    // The next retry may be a minute away.
    if (had_none && !m_loaded && !m_requested_unit.empty())
        engine::start_routine(load());
}

void test_ads_sdk::start(const settings& chosen, std::function<void()> on_ready)
{
    m_settings = chosen;
    engine::service_calls::post(std::move(on_ready));
}

void test_ads_sdk::load_rewarded_ad(const std::string& ad_unit_id)
{
    m_requested_unit = ad_unit_id;
    engine::start_routine(load());
}

routine test_ads_sdk::load()
{
    // The listener hears the answer on a later frame, not inside the call that asked. The
    // behaviour is read after the wait, so a change made in between counts.
    co_await next_frame();
    if (m_behaviour == behaviour::none) {
        m_listener->OnRewardedAdLoadFailedEvent("no fill");
        co_return;
    }
    m_loaded = ad_info{.network_name = network_name,
                       .format = "REWARDED",
                       .network_placement = "test_placement",
                       .placement = "",
                       .ad_unit_id = m_requested_unit,
                       .creative_id = "test_ad"};
    m_listener->OnRewardedAdLoadedEvent(*m_loaded);
}

bool test_ads_sdk::is_rewarded_ad_ready(const std::string& ad_unit_id) const
{
    // An ad loaded earlier stays in `m_loaded` while the behaviour is `none`, but is not offered
    // until that changes.
    return m_behaviour != behaviour::none && m_loaded && m_loaded->ad_unit_id == ad_unit_id;
}

void test_ads_sdk::show_rewarded_ad(const std::string& ad_unit_id)
{
    // Readiness has to be read before the next line empties `m_loaded`. The ending is fixed here
    // too, so a later `set_behaviour` does not alter a show under way. With `none` or another
    // unit's id it becomes `fail`.
    const behaviour ending = is_rewarded_ad_ready(ad_unit_id) ? m_behaviour : behaviour::fail;
    engine::start_routine(show(std::exchange(m_loaded, {}), ending));
}

routine test_ads_sdk::show(std::optional<ad_info> ad, behaviour ending)
{
    co_await next_frame();
    if (ending == behaviour::fail) {
        m_listener->OnRewardedAdFailedToDisplayEvent("the ad could not be displayed");
        co_return;
    }

    // From here `ad` holds a value, since an ending other than `fail` needs a ready ad. Failed
    // shows are not counted.
    ++m_shown_count;
    m_listener->OnRewardedAdDisplayedEvent(*ad);
    m_listener->OnRewardedAdRevenuePaidEvent(*ad);
    if (ending == behaviour::manual)
        co_await play_on_screen(*ad);
    else if (ending == behaviour::reward)
        m_listener->OnRewardedAdReceivedRewardEvent(*ad);
    // Hidden follows the reward for `reward` and an earned `manual`, but precedes it for
    // `late_reward`, whose reward comes 1.5 seconds afterwards.
    m_listener->OnRewardedAdHiddenEvent(*ad);

    if (ending == behaviour::late_reward) {
        co_await seconds(late_reward_seconds);
        m_listener->OnRewardedAdReceivedRewardEvent(*ad);
    }
}

routine test_ads_sdk::play_on_screen(ad_info ad)
{
    const engine::ref<test_ad> screen = open_above_the_game("prefabs/ads/test_ad");
    screen->play([this, ad] { m_listener->OnRewardedAdReceivedRewardEvent(ad); });
    // The reference turns empty when the screen is destroyed, so `show` reports the ad hidden only
    // after the player has closed it.
    co_await until([screen] { return !screen; });
}

void test_ads_sdk::show_mediation_debugger()
{
    const engine::ref<mediation_debugger> screen = open_above_the_game("prefabs/ads/mediation_debugger");
    screen->show({{"SDK started", yes_or_no(m_listener != nullptr)},
                  {"SDK key set", yes_or_no(!m_settings.sdk_key.empty())},
                  {"User consent", yes_or_no(m_settings.has_user_consent)},
                  {"Do not sell", yes_or_no(m_settings.do_not_sell)},
                  {"Network", network_name},
                  {"Ad unit", m_requested_unit},
                  {"Ad ready", yes_or_no(is_rewarded_ad_ready(m_requested_unit))},
                  {"Ads shown", std::to_string(m_shown_count)}});
}

} // namespace platform
