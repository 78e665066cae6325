#pragma once

#include "engine/clock.h"

#include <string>

namespace mollarks {

// The history of rewarded ads, which a support mail quotes.
struct ads_save_data {
    int rewarded_ad_watched_count = 0;
    engine::date_time last_time_watch_start = engine::minimum_date;
    engine::date_time last_time_watch_end = engine::minimum_date;
    engine::date_time last_time_failed = engine::minimum_date;
    engine::date_time last_time_hidden = engine::minimum_date;
    engine::date_time last_time_rewarded = engine::minimum_date;
    std::string last_time_watched_ad_unit;
    std::string last_time_watched_network;
    std::string last_time_watched_placement;
    std::string last_time_watched_creative;
};

} // namespace mollarks
