/*
 * Passes game events to the attribution service under tokens taken from the configuration or the
 * deployment. initialize starts the service only when use_adjust is on, and the rewarded, tutorial
 * and purchase events check that same switch before they are sent.
 */
#include "services/analytics/mmp.h"

#include "core/game.h"
#include "platform/deployment.h"
#include "platform/services/services.h"

namespace mollarks::mmp {
namespace {

bool s_initialized = false;

platform::attribution_service& service()
{
    return *platform::services().attribution;
}

bool is_wanted(const std::string& token)
{
    // An empty token means that the event is not set up, and it is skipped without a message.
    return game::config().use_adjust && !token.empty();
}

void track_if_wanted(const std::string& token)
{
    if (is_wanted(token))
        service().track_event(token);
}

} // namespace

void initialize()
{
    using enum platform::attribution_service::environment;
    if (!game::config().use_adjust)
        return;
    // Developer builds report to the sandbox, which keeps their events out of the production
    // figures.
    service().start(game::config().adjust_app_token, game::config().developer_build ? sandbox : production);
    s_initialized = true;
}

bool is_initialized()
{
    return s_initialized;
}

void on_rewarded_ad_watched()
{
    track_if_wanted(game::config().adjust_rewarded_event);
}

void on_rewarded_without_ad_watched()
{
    track_if_wanted(platform::deployment("adjust_rewarded_without_ad_event"));
}

void on_tutorial_complete()
{
    track_if_wanted(game::config().adjust_tutorial_event);
}

void on_purchase_for_attribution(const std::string& transaction_id, float price, const std::string& currency)
{
    const std::string& token = game::config().adjust_purchase_event;
    // The amount is what remains after the multiplier, still in the currency paid: 10 is sent as
    // 7.
    if (is_wanted(token))
        service().track_purchase(token, {transaction_id, price * get_revenue_multiplier(), currency});
}

void on_second_world_unlocked()
{
    service().track_event(platform::deployment("adjust_second_world_event"));
}

void on_third_world_unlocked()
{
    service().track_event(platform::deployment("adjust_third_world_event"));
}

float get_revenue_multiplier()
{
    // The analytics events use this same factor, so both services are told the same share.
    return 0.7F;
}

} // namespace mollarks::mmp
