#pragma once

#include "engine/animator.h"
#include "engine/clock.h"
#include "engine/geometry.h"
#include "engine/pointer_event.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

// The texts of amounts and durations, Unix time, random ranges and other small things that every screen needs.
namespace helpers {

// Amounts

inline constexpr double max_double_number = 1e307;

// What is too large, infinite or not a number becomes the largest amount.
constexpr double clamp_big_number(double value)
{
    const bool in_range = value <= max_double_number && value >= std::numeric_limits<double>::lowest();
    return in_range ? value : max_double_number;
}

constexpr double clamped(double value)
{
    return clamp_big_number(value);
}

struct number_and_name {
    std::string m_number;
    std::string m_name;
};

struct number_and_power {
    double number = 0;
    double power = 0;
    std::string number_str_with_10;
    std::string power_str;
};

// The game's answer to whether amounts are written "1.235 million" instead of "1.23M". Without one they are short.
void set_long_numbers_provider(std::function<bool()> provider);

number_and_name get_number_and_name(double value, bool scientific_notation);
std::string get_number_and_name_as_string(double value, bool scientific_notation);
std::string get_name_by_power_of_10(int power, bool scientific_notation);

// A value below 1 is its own mantissa, with power 0.
void get_number_and_power_of_10(double value, double& number, double& power, int num_digits);
number_and_power get_number_and_power_of_10(double value);
void get_string_number_and_power_of_10(double value, std::string& number, std::string& power);
std::string get_formated_number(double value);
std::string get_formated_power_of_10(double value);

std::string add_number_dividers(std::string value, std::string_view divider);
std::string add_spaces(std::string value);
std::string to_formated_money_text(std::int64_t value);
std::string to_short_number(std::int64_t value);

// Time

using time_span = std::chrono::duration<double>;

inline constexpr engine::date_time unix_epoch{};

// "1h 5m" with short names, "1 hr 5 min" without. `num_values` limits the parts of a duration that begins with hours.
std::string seconds_to_formated_time(std::int64_t seconds, int num_values, bool short_names);
std::string seconds_to_formated_time(time_span span, int num_values, bool short_names);
std::string time_span_to_formated_time(time_span span, int num_values, bool short_names);
std::string to_string_dhms(time_span span, int num_values, bool short_names);
std::string seconds_to_formated_time_OLD(std::int64_t seconds, int num_values);
std::string timespan_to_hms_string(time_span span, bool no_h_if_zero);

// Unix seconds, rounded to the nearest with ties to even.
std::int64_t to_long(engine::date_time date);
std::int64_t to_long_in_seconds(engine::date_time date);
engine::date_time to_datetime(std::int64_t unix_seconds);

// The device's time as its wall clock shows it, and the milliseconds since that clock's midnight.
engine::date_time local_time();
int get_time_in_ms();

// Chance

float random(float inclusive_min, float inclusive_max);
int random(int inclusive_min, int exclusive_max);
engine::vector2 random_position_on_circle(float radius);

// Texts

std::string get_last_word_dot_separated(std::string_view value);

// Throws std::invalid_argument unless the whole text is a number.
float string_to_float(std::string_view value);

// Despite its name, always the same text.
std::string generate_unique_id();

// The scene

// Only the first finger and the mouse press buttons.
bool is_invalid_ui_pointer(const engine::pointer_event& event_data);

void refreshlayout_groups_immediate_and_recursive(const engine::node& root);

// In seconds; -1 when the animator has nothing to play under that name.
float get_animation_clip_length(const engine::animator& animator, std::string_view name);

// Scene objects that are destroyed together.
class game_object_list {
public:
    void add(const engine::node& obj);
    void delete_objects_and_clear();

private:
    std::vector<engine::node> m_items;
};

// Values

template <class T>
T identity(T value)
{
    return value;
}

// The Hermite curve that leaves `p0` with the tangent `m0` and reaches `p1` with the tangent `m1`.
template <class Vector>
Vector cubic_interpolation(Vector p0, Vector m0, Vector p1, Vector m1, float t)
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    return p0 * (2 * t3 - 3 * t2 + 1) + m0 * (t3 - 2 * t2 + t) + p1 * (3 * t2 - 2 * t3) + m1 * (t3 - t2);
}

} // namespace helpers
