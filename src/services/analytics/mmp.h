#pragma once

#include <string>

// Starts the install-attribution service and sends its events.
namespace mollarks::mmp {

// Does nothing while attribution is switched off in the configuration.
void initialize();
bool is_initialized();

void on_rewarded_ad_watched();
void on_rewarded_without_ad_watched();
void on_tutorial_complete();
void on_purchase_for_attribution(const std::string& transaction_id, float price, const std::string& currency);
void on_second_world_unlocked();
void on_third_world_unlocked();

// The part of a price that is left after the store's share.
float get_revenue_multiplier();

} // namespace mollarks::mmp
