#pragma once

#include "engine/routine.h"
#include "platform/services/value.h"

// Collects the game's events and hands them to the analytics service once that is ready.
namespace mollarks::analytics {

// Sends the queued events for the life of the process.
routine events_dispatcher();
void initialize();
bool valid();

void log_event(std::string name);

// These two bypass the queue.
void send_directly(const std::string& name, const platform::value_map& parameters);
void on_achievement(const std::string& name);

void on_tutorial_start();
void on_tutorial_complete();
void on_tutorial_step(const std::string& step);
void on_levels_completed();
void on_rewarded_ad_watched();
void on_rewarded_without_ad_watched();
void on_focus();

void on_purchase_for_attribution_and_backend(const std::string& product_id, const std::string& transaction_id,
                                             float price, const std::string& currency);

// Reports a purchase's revenue, in US dollars when the exchange rate can be had.
routine send_backend_purchase_events(float price, std::string currency, std::string product_id,
                                     std::string transaction_id);
float get_revenue_multiplier();

} // namespace mollarks::analytics
