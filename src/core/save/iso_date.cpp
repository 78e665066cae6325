/*
 * Converts between stored_date and ISO 8601 text without losing the zone the date was written in.
 * A stored_date holds the moment in UTC and the zone beside it: write adds the zone to get local
 * time, and read subtracts it again. Both clamp to the range of four-digit years, so a written
 * text fits the pattern that read accepts. Malformed text gives nullopt, not an exception.
 */
#include "core/save/iso_date.h"

#include <fmt/core.h>

#include <algorithm>
#include <regex>

namespace mollarks::iso_date {
namespace {

using namespace std::chrono;

// One engine tick is the last of these digits, so a fraction's digits are its tick count.
constexpr std::size_t fraction_digits = 7;
constexpr std::size_t longest_text = 64;
// The last tick of the year 9999.
constexpr engine::date_time maximum_date = sys_days(year(10000) / January / 1) - engine::ticks(1);

// Keeps the year at four digits, so that every date written can be read again.
engine::date_time within_calendar(engine::date_time date)
{
    return std::clamp(date, engine::minimum_date, maximum_date);
}

std::string fraction_text(engine::ticks fraction)
{
    std::string text = fmt::format(".{:0{}}", fraction.count(), fraction_digits);
    // Strips trailing zeros, and the point as well if nothing else is left: ".2500000" becomes
    // ".25" and ".0000000" becomes "".
    text.erase(text.find_last_not_of(".0") + 1);
    return text;
}

std::string zone_text(std::optional<minutes> zone)
{
    // No zone and a zone of zero are kept apart: the first writes nothing, the second "Z".
    if (!zone)
        return "";
    if (*zone == 0min)
        return "Z";
    // Splits into absolute parts with a separate sign, so -330 minutes gives "-05:30".
    const hh_mm_ss offset(*zone);
    return fmt::format("{}{:02}:{:02}", offset.is_negative() ? '-' : '+', offset.hours().count(),
                       offset.minutes().count());
}

engine::ticks parse_fraction(std::string digits)
{
    // Pads or cuts to seven digits: "25" becomes 2500000 ticks, an eighth digit is dropped without
    // rounding, and no fraction gives 0.
    digits.resize(fraction_digits, '0');
    return engine::ticks(std::stoi(digits));
}

} // namespace

std::string write(const stored_date& date)
{
    // Clamped again after the zone is added, since the shift can carry a date near either end out
    // of range.
    const auto local = within_calendar(within_calendar(date) + date.zone.value_or(0min));
    const auto midnight = floor<days>(local);
    const year_month_day calendar(midnight);
    const hh_mm_ss time(local - midnight);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{}", int(calendar.year()), unsigned(calendar.month()),
                       unsigned(calendar.day()), time.hours().count(), time.minutes().count(), time.seconds().count(),
                       fraction_text(time.subseconds()), zone_text(date.zone));
}

std::optional<stored_date> read(const std::string& text)
{
    // Capture groups of the pattern below, starting at 1 because match 0 is the whole text. A
    // group added to the pattern shifts the ones after it.
    enum group {
        year_at = 1,
        month_at,
        day_at,
        hour_at,
        minute_at,
        second_at,
        fraction_at,
        zone_at,
        sign_at,
        zone_h,
        zone_m
    };
    static const std::regex form(R"((\d{4})-(\d\d)-(\d\d)T([01]\d|2[0-3]):([0-5]\d):([0-5]\d))"
                                 R"((?:\.(\d+))?(Z|([+-])([01]\d|2[0-3]):([0-5]\d))?)");

    std::smatch match;
    // The fraction may have any number of digits, so the length is limited before the pattern is
    // tried.
    if (text.size() > longest_text || !std::regex_match(text, match, form))
        return std::nullopt;
    // Optional groups that did not match count as 0, because stoi throws on an empty text.
    const auto number = [&](group at) { return match[at].matched ? std::stoi(match[at]) : 0; };

    const year_month_day calendar = year(number(year_at)) / number(month_at) / number(day_at);
    // The pattern checks only the digits of month and day; this turns down dates such as February
    // 30.
    if (!calendar.ok())
        return std::nullopt;

    const auto time = hours(number(hour_at)) + minutes(number(minute_at)) + seconds(number(second_at));
    // The sign applies to hours and minutes together. 13:05 at +02:00 is thus stored as 11:05 with
    // a zone of 120 minutes.
    const auto zone = (hours(number(zone_h)) + minutes(number(zone_m))) * (match[sign_at] == "-" ? -1 : 1);
    stored_date date = within_calendar(sys_days(calendar) + time + parse_fraction(match[fraction_at]) - zone);
    date.zone = match[zone_at].matched ? std::optional(zone) : std::nullopt;
    return date;
}

} // namespace mollarks::iso_date
