#pragma once

#include "core/config/config.h"
#include "core/save/world_save_data.h"

#include <functional>
#include <string>

namespace mollarks {

// The speed boost or the profit boost of the current world: where the record and the configuration keep it.
struct timed_boost {
    bool is_running() const;
    std::int64_t seconds_left() const;
    std::int64_t ads_left() const;

    // What one payment adds, such as "4 hours".
    std::string period_text() const;
    std::string timer_text() const;

    // Runs one of the simulation's boost actions and saves. The player is told only if it added time.
    void extend(const std::function<void()>& action) const;

    double world_save_data::* multiplier;
    std::int64_t world_save_data::* end_time;
    std::int64_t world_save_data::* available;
    std::int64_t config::* hours;
};

inline constexpr timed_boost speed_boost{&world_save_data::speed_multipliers,
                                         &world_save_data::speed_multipliers_end_time,
                                         &world_save_data::speed_multipliers_available, &config::speed_boost_h};
inline constexpr timed_boost profit_boost{&world_save_data::profit_multipliers,
                                          &world_save_data::profit_multipliers_end_time,
                                          &world_save_data::profit_multipliers_available, &config::profit_boost_h};

inline constexpr std::int64_t seconds_per_hour = 3600;
inline constexpr const char* time_added_message = "Done! Time is added.";

std::string hours_text(std::int64_t hours);

} // namespace mollarks
