/*
 * Takes the game's events and passes them to the analytics and attribution services. log_event
 * only queues a name; events_dispatcher sends the queue once initialize has run, so events logged
 * earlier are kept. Purchases skip the queue: attribution gets them at once, while a separate
 * routine converts the price, if configured, and then sends two revenue events. Exchange rates are
 * cached for the life of the process.
 */
#include "services/analytics/analytics.h"

#include "common/routines/coroutines.h"
#include "core/game.h"
#include "engine/pending.h"
#include "framework/log/debug.h"
#include "platform/services/services.h"
#include "services/analytics/mmp.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace mollarks::analytics {
namespace {

constexpr auto dollars = "USD";
// The floor for a divisor, so that a rate of zero or below cannot cause a division by zero or a
// negative price.
constexpr float smallest_rate = 0.0001F;
constexpr float highest_price = 1000;

bool s_initialized = false;
std::vector<std::string> m_events;
std::map<std::string, float> s_currency_rate_cache;

std::string rate_key(const std::string& currency)
{
    // For "EUR" the key is "USDEUR".
    return dollars + currency;
}

// Reports its result only through the cache: on any failure the cache stays as it was, and the
// caller finds no entry. The currency is taken by value because the routine goes on after a wait.
routine fetch_rate(std::string currency)
{
    engine::pending<platform::result<std::string>> answer;
    platform::services().functions->get("get_currency_exchange_rate", {{"currency", currency}}, answer.callback());
    co_await answer;
    if (!answer.value().ok()) {
        debug::error("services error: " + answer.value().error());
        co_return;
    }

    debug::log("services response: " + answer.value().value());
    // With exceptions off, malformed text gives a discarded value, for which contains is false, so
    // it ends in the same branch as a missing rate.
    const auto body = nlohmann::json::parse(answer.value().value(), nullptr, false);
    // A rate beyond what a float holds is no rate, and casting it would be undefined.
    const bool has_rate = body.contains("rate") && body["rate"].is_number() &&
                          std::abs(body["rate"].get<double>()) <= std::numeric_limits<float>::max();
    if (!has_rate) {
        debug::error("services currency rate not found!");
        co_return;
    }
    const auto rate = static_cast<float>(body["rate"].get<double>());
    // Only a usable rate is stored, so a failed request is tried again at the next purchase.
    s_currency_rate_cache[rate_key(currency)] = rate;
    debug::log(fmt::format("services converted rate: {}", rate));
}

std::string order_name(const std::string& product_id)
{
    // "com.shop.gems" gives "gems". An id with no dot, or with its only dot in front, is returned
    // whole.
    const std::size_t dot = product_id.rfind('.');
    return dot == std::string::npos || dot == 0 ? product_id : product_id.substr(dot + 1);
}

} // namespace

routine events_dispatcher()
{
    for (;;) {
        co_await until([] { return s_initialized && !m_events.empty(); });
        // The queue is emptied before sending, so an event logged meanwhile lands in the new queue
        // and goes out in the next round instead of disturbing this loop.
        for (const std::string& name : std::exchange(m_events, {}))
            send_directly(name, {});
    }
}

void initialize()
{
    if (game::config().use_ga)
        debug::log("analytics: use_ga is on");
    if (game::config().use_bytebrew)
        debug::log("analytics: use_bytebrew is on");
    // Set whatever the two switches say; from here on the dispatcher may send.
    s_initialized = true;
}

bool valid()
{
    return true;
}

void log_event(std::string name)
{
    m_events.push_back(std::move(name));
}

void send_directly(const std::string& name, const platform::value_map& parameters)
{
    platform::services().analytics->log_event(name, parameters);
}

void on_achievement(const std::string& name)
{
    send_directly(name, {});
}

void on_tutorial_start()
{
    log_event("tutorial_begin");
}

void on_tutorial_complete()
{
    log_event("tutorial_complete");
    mmp::on_tutorial_complete();
}

void on_tutorial_step(const std::string& step)
{
    log_event("tutorial_" + step);
}

void on_levels_completed()
{
    log_event("game_finished");
}

void on_rewarded_ad_watched()
{
    mmp::on_rewarded_ad_watched();
}

void on_rewarded_without_ad_watched()
{
    mmp::on_rewarded_without_ad_watched();
    log_event("no_ad_rewarded");
}

// The analytics service notices a return by itself.
void on_focus() {}

void on_purchase_for_attribution_and_backend(const std::string& product_id, const std::string& transaction_id,
                                             float price, const std::string& currency)
{
    // Attribution gets the price in the currency paid; only the analytics events are converted.
    mmp::on_purchase_for_attribution(transaction_id, price, currency);
    execute(send_backend_purchase_events(price, currency, product_id, transaction_id));
}

routine send_backend_purchase_events(float price, std::string currency, std::string product_id,
                                     std::string transaction_id)
{
    if (game::config().use_local_currency_conversion_for_firebase && currency != dollars) {
        const std::string key = rate_key(currency);
        debug::log("services currency key: " + key);
        if (!s_currency_rate_cache.contains(key))
            co_await fetch_rate(currency);

        // Looked up again because the fetch may have failed. The purchase is then reported in its
        // own currency rather than dropped.
        if (const auto rate = s_currency_rate_cache.find(key); rate != s_currency_rate_cache.end()) {
            // The rate is units of the currency per dollar: 4.60 at 0.92 becomes 5.00. A rate of 0
            // is raised to 0.0001, which would turn a price of 1 into 10000, and the cap brings
            // that down to 1000.
            price = std::min(price / std::max(rate->second, smallest_rate), highest_price);
            currency = dollars;
            debug::log(fmt::format("services converted price in USD: {} ({} at {})", price, key, rate->second));
        } else {
            debug::log("services currency key not found: " + key);
        }
    }

    const std::string suffix = game::config().developer_build ? "_dev" : "";
    // A price of 5.00 is reported as 3.50 with the multiplier of 0.7.
    const double revenue = price * get_revenue_multiplier();
    // This event carries the short order name, the next one the full product id and the
    // transaction.
    send_directly("revenue_all" + suffix,
                  {{"currency", currency}, {"order_name", order_name(product_id)}, {"value", revenue}});
    send_directly(
        "purchase" + suffix,
        {{"item_name", product_id}, {"currency", currency}, {"transaction_id", transaction_id}, {"value", revenue}});
}

float get_revenue_multiplier()
{
    return mmp::get_revenue_multiplier();
}

} // namespace mollarks::analytics
