#pragma once

#include "core/save/stored_date.h"

#include <string>

namespace mollarks {

// The history of rewarded ads, which a support mail quotes.
struct ads_save_data {
    int rewarded_ad_watched_count = 0;
    stored_date last_time_watch_start;
    stored_date last_time_watch_end;
    stored_date last_time_failed;
    stored_date last_time_hidden;
    stored_date last_time_rewarded;
    std::string last_time_watched_ad_unit;
    std::string last_time_watched_network;
    std::string last_time_watched_placement;
    std::string last_time_watched_creative;
};

} // namespace mollarks
