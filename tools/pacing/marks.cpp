/*
 * Turns the bot's play reports into marks, each a measured time beside the range it should fall
 * in, and formats them as rows of a table. A measuring function plays the worlds it needs from the
 * start, then copies times out of the reports. Times are seconds since the bot entered that world,
 * so combining two worlds takes a shift first. Infinity stands for a moment that was not reached
 * and for a range without an upper end.
 */
#include "pacing/marks.h"

#include "core/game.h"
#include "pacing/bot.h"

#include <fmt/core.h>

#include <algorithm>

namespace pacing {
namespace {

// Infinity has to be caught first, since it would also pass the test for days. Days begin only at
// two: 36 hours gives "36.0 h", 48 hours gives "2.0 d".
std::string time_text(double seconds)
{
    if (seconds == never)
        return "never";
    if (seconds >= 2 * day)
        return fmt::format("{:.1f} d", seconds / day);
    return seconds >= hour ? fmt::format("{:.1f} h", seconds / hour) : fmt::format("{:.1f} min", seconds / minute);
}

// The second world is played beside the first from the moment that it opens.
double third_world_time(const play_report& first, const play_report& second)
{
    // The second report counts from its own start, so its times are moved by the moment that world
    // opened. If it did not open, they become infinite and sort behind the real ones.
    std::vector<double> crystals = first.power_crystals;
    for (const double time : second.power_crystals)
        crystals.push_back(first.second_world + time);
    std::ranges::sort(crystals);

    const std::int64_t price = mollarks::game::config().world_3_unlock_price;
    // Once sorted, entry n - 1 is the moment when n crystals are owned: a price of 100 reads entry
    // 99.
    return std::ssize(crystals) < price ? never : crystals[price - 1];
}

void add_ending(std::vector<mark>& marks, int world_index, const play_report& report)
{
    marks.push_back({fmt::format("world {}: game over, after {} time travels", world_index, report.time_travels),
                     report.game_over, 60 * day, 180 * day});
    marks.push_back(
        {fmt::format("world {}: longest time without a purchase", world_index), report.longest_wait, 0, 2 * day});
}

} // namespace

std::string mark::describe() const
{
    // An open upper end is looked at before a zero lower end. From 0 to 3 minutes reads "at most
    // 3.0 min", from 20 days without end "at least 20.0 d".
    const std::string range = latest == never ? "at least " + time_text(earliest)
                              : earliest == 0 ? "at most " + time_text(latest)
                                              : time_text(earliest) + " to " + time_text(latest);
    return fmt::format("{:<48}{:>9}   {:<20}{}", name, time_text(seconds), range, holds() ? "ok" : "MISSED");
}

std::vector<mark> measure_first_two_worlds()
{
    const play_report first = bot(0, bot::crystals::kept).play();
    const play_report second = bot(1, bot::crystals::kept).play();

    // The two googol marks are bounded by the game over of the same play: they must be reached
    // before the world ends or just as it does.
    std::vector<mark> marks = {
        {"world 0: first manager", first.first_manager, 0, 3 * minute},
        {"world 0: all ten disasters", first.all_disasters, 2 * hour, 8 * hour},
        {"world 0: 50 dark energy", first.fifty_dark_energy, 2 * hour, 8 * hour},
        {"world 0: 1e14 energy (second world)", first.second_world, 6 * hour, 18 * hour},
        {"world 0: 1e33 energy (first power crystal)", first.first_power_crystal, 5 * day, 14 * day},
        {"worlds 0, 1: 100 power crystals (third world)", third_world_time(first, second), 20 * day, 60 * day},
        {"world 0: 1e100 energy", first.googol_energy, 0, first.game_over},
        {"world 0: 1e100 dark energy", first.googol_dark_energy, 0, first.game_over},
    };
    add_ending(marks, 0, first);
    add_ending(marks, 1, second);
    return marks;
}

std::vector<mark> measure_third_world()
{
    std::vector<mark> marks;
    add_ending(marks, 2, bot(2, bot::crystals::kept).play());
    return marks;
}

std::vector<mark> measure_spending_crystals(int world_index)
{
    // There is only a lower limit here, yet a play that does not end still misses the mark,
    // because holds() refuses an infinite time.
    return {{fmt::format("world {}: game over when crystals are spent", world_index),
             bot(world_index, bot::crystals::spent).play().game_over, 20 * day, never}};
}

} // namespace pacing
