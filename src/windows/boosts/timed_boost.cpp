/*
 * Reads and extends a boost through member pointers, so one set of methods serves both the speed
 * and the profit boost.
 */
#include "windows/boosts/timed_boost.h"

#include "common/helpers.h"
#include "core/game.h"
#include "core/simulation/saturating.h"
#include "framework/popups/popups2.h"

#include <fmt/core.h>

namespace mollarks {

bool timed_boost::is_running() const
{
    return game::world().*multiplier > 1;
}

// An end time in the past counts as 0: with the clock at 1000, an end of 8200 gives 7200 and an
// end of 900 gives 0.
std::int64_t timed_boost::seconds_left() const
{
    return std::max<std::int64_t>(0, saturating::subtract(game::world().*end_time, game::now()));
}

std::int64_t timed_boost::ads_left() const
{
    return game::world().*available;
}

std::string timed_boost::period_text() const
{
    return hours_text(game::config().*hours);
}

std::string timed_boost::timer_text() const
{
    return "Boost time remaining " + helpers::seconds_to_formated_time(seconds_left(), 2, true);
}

void timed_boost::extend(const std::function<void()>& action) const
{
    // Taken before the action, as the comparison below is how a refused boost is told from a
    // granted one.
    const std::int64_t before = seconds_left();
    action();
    game::save();
    if (seconds_left() > before)
        execute(show_message(time_added_message));
}

std::string hours_text(std::int64_t hours)
{
    return fmt::format("{} hour{}", hours, hours > 1 ? "s" : "");
}

} // namespace mollarks
