// Plays the three worlds with a bot and prints when it reaches each mark. See docs/balance.md.

#include "engine/log.h"
#include "engine/resources.h"
#include "pacing/bot.h"
#include "pacing/marks.h"

#include <fmt/core.h>

#include <string_view>

namespace {

constexpr int world_count = 3;

// Goes through the whole list even after a miss, so that the printed table is complete and the
// result covers each of its rows.
bool print(const std::vector<pacing::mark>& marks)
{
    bool all_hold = true;
    for (const pacing::mark& mark : marks) {
        fmt::print("{}\n", mark.describe());
        all_hold &= mark.holds();
    }
    return all_hold;
}

bool print_marks()
{
    bool all_hold = print(pacing::measure_first_two_worlds());
    // The compound assignment evaluates its right side whatever the left holds, where a
    // short-circuiting "and" would skip the remaining worlds after the first miss.
    all_hold &= print(pacing::measure_third_world());
    for (int world_index = 0; world_index < world_count; ++world_index)
        all_hold &= print(pacing::measure_spending_crystals(world_index));
    return all_hold;
}

void print_curve(int world_index)
{
    constexpr std::size_t decades_per_line = 10;
    const std::vector<double> times = pacing::bot(world_index, pacing::bot::crystals::kept).play().decades;

    fmt::print("world {}: hours for each tenfold of lifetime energy", world_index);
    // A cell is the gap between two neighbouring entries, so the last entry opens none. Adding 1
    // on the left, not subtracting it from the unsigned size, lets an empty list end at once.
    for (std::size_t decade = 0; decade + 1 < times.size(); ++decade) {
        // Decade 20 starts the third row: its label gives the day on which 1e20 was passed, its
        // first cell the hours from there to 1e21.
        if (decade % decades_per_line == 0)
            fmt::print("\n1e{:<4}day {:5.1f} |", decade, times[decade] / pacing::day);
        fmt::print("{:6.1f}", (times[decade + 1] - times[decade]) / pacing::hour);
    }
    fmt::print("\n");
}

} // namespace

int main(int argc, char** argv)
{
    bool wants_curves = false;
    for (int i = 1; i < argc; ++i) {
        if (const std::string_view option = argv[i]; option == "--curves") {
            wants_curves = true;
        } else if (option == "--resources" && i + 1 < argc) {
            engine::resources::set_override_folder(argv[++i]);
        } else {
            fmt::print(stderr, "usage: pacing [--curves] [--resources DIR]\n");
            return 2;
        }
    }

    engine::log::set_quiet(true);
    // The exit code is 0 when the marks all hold and 1 after a miss; curves judge nothing and end
    // with 0.
    if (!wants_curves)
        return print_marks() ? 0 : 1;
    for (int world_index = 0; world_index < world_count; ++world_index)
        print_curve(world_index);
}
