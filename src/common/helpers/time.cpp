/*
 * Writes durations as text and converts between dates and Unix seconds. Time spans are first cut
 * to whole seconds; duration_text then chooses the units, while its caller supplies the wording of
 * each unit. Local time is the device time moved by the zone's offset, and the millisecond clock
 * is built on it.
 */
#include "common/helpers.h"

#include "common/localization/localization.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>

namespace helpers {
namespace {

// The length is in seconds. The keys are looked up at each formatting, so the names follow the
// current language.
struct time_unit {
    std::int64_t length;
    std::string_view short_key;
    std::string_view mid_key;
    char letter;
};

constexpr time_unit second{1, "SHORT_SECOND", "MID_SECOND", 's'};
constexpr time_unit minute{60, "SHORT_MINUTE", "MID_MINUTE", 'm'};
constexpr time_unit hour{60 * minute.length, "SHORT_HOUR", "MID_HOUR", 'h'};
constexpr time_unit day{24 * hour.length, "SHORT_DAY", "MID_DAY", 'd'};

// Days bring hours and minutes bring seconds whatever num_values says; it matters only between an
// hour and a day. There 3661 seconds show hours, minutes and seconds for 3, hours and minutes for
// 2, and hours alone for 1.
std::string duration_text(std::int64_t total, int num_values, const auto& unit_text)
{
    const auto first = [&](const time_unit& unit) { return std::to_string(total / unit.length) + unit_text(unit); };
    // Evaluated from left to right: for minutes under an hour, 3661 % 3600 / 60 is 1.
    const auto rest = [&](const time_unit& unit, const time_unit& above) { return total % above.length / unit.length; };
    const auto then = [&](const time_unit& unit, const time_unit& above) {
        return fmt::format(" {}{}", rest(unit, above), unit_text(unit));
    };

    // The hours stay even when they are 0, unlike the second unit in the shorter forms below.
    if (total >= day.length)
        return first(day) + then(hour, day);
    if (total >= hour.length && num_values >= 3)
        return first(hour) + then(minute, hour) + then(second, minute);
    if (total >= hour.length)
        return first(hour) + (num_values == 2 && rest(minute, hour) != 0 ? then(minute, hour) : "");
    if (total >= minute.length)
        return first(minute) + (rest(second, minute) != 0 ? then(second, minute) : "");
    // Negative totals fail every test above and end here, as plain seconds.
    return first(second);
}

std::int64_t whole_seconds(double seconds)
{
    // Converting a double beyond the range of std::int64_t is undefined, and this limit lies well
    // inside it. The cast drops the fraction, so 59.9 becomes 59.
    constexpr double longest = 1e18;
    return static_cast<std::int64_t>(std::clamp(clamped(seconds), -longest, longest));
}

} // namespace

std::string seconds_to_formated_time(std::int64_t seconds, int num_values, bool short_names)
{
    return duration_text(seconds, num_values, [short_names](const time_unit& unit) {
        return short_names ? localization::localize(unit.short_key) : " " + localization::localize(unit.mid_key);
    });
}

std::string seconds_to_formated_time(time_span span, int num_values, bool short_names)
{
    return seconds_to_formated_time(whole_seconds(span.count()), num_values, short_names);
}

std::string time_span_to_formated_time(time_span span, int num_values, bool short_names)
{
    return seconds_to_formated_time(span, num_values, short_names);
}

std::string to_string_dhms(time_span span, int num_values, bool short_names)
{
    // A negative span counts as zero here, while the overloads above keep its sign.
    const float seconds = std::max(static_cast<float>(span.count()), 0.0f);
    return seconds_to_formated_time(whole_seconds(seconds), num_values, short_names);
}

std::string seconds_to_formated_time_OLD(std::int64_t seconds, int num_values)
{
    return duration_text(seconds, num_values, [](const time_unit& unit) { return unit.letter; });
}

std::string timespan_to_hms_string(time_span span, bool no_h_if_zero)
{
    // Hours are not carried into days: 90000 seconds give 25:00:00. Without hours, 125 seconds can
    // shorten to 02:05.
    const std::int64_t total = std::max<std::int64_t>(whole_seconds(span.count()), 0);
    const std::int64_t hours = total / hour.length;
    const std::string rest = fmt::format("{:02}:{:02}", total % hour.length / minute.length, total % minute.length);
    return hours == 0 && no_h_if_zero ? rest : fmt::format("{:02}:{}", hours, rest);
}

std::int64_t to_long(engine::date_time date)
{
    // Rounds to the nearest second instead of cutting off, and an exact half goes to the even one.
    return std::chrono::round<std::chrono::seconds>(date - unix_epoch).count();
}

std::int64_t to_long_in_seconds(engine::date_time date)
{
    return to_long(date);
}

engine::date_time to_datetime(std::int64_t unix_seconds)
{
    constexpr std::int64_t start_of_year_1 = -62'135'596'800;
    constexpr std::int64_t end_of_year_9999 = 253'402'300'799;
    // A value beyond either year yields that limit.
    return unix_epoch + std::chrono::seconds(std::clamp(unix_seconds, start_of_year_1, end_of_year_9999));
}

engine::date_time local_time()
{
    const engine::date_time now = engine::clock::device_time();
    const std::time_t unix_seconds = to_long(now);
    std::tm local{};
    localtime_r(&unix_seconds, &local);
    // The offset is the one in force at this moment, daylight saving included. The result is a
    // wall clock reading, so to_long of it differs from the Unix time by that offset.
    return now + std::chrono::seconds(local.tm_gmtoff);
}

int get_time_in_ms()
{
    const engine::date_time now = local_time();
    const engine::ticks since_midnight = now - std::chrono::floor<std::chrono::days>(now);
    // At most 86399999, which fits an int; the count starts again from 0 at local midnight.
    return static_cast<int>(std::chrono::floor<std::chrono::milliseconds>(since_midnight).count());
}

} // namespace helpers
