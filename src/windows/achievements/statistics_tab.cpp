/*
 * Fills the statistics tab with rows cloned from a template. Each row gets a callback that returns
 * its text, so a row can refresh its value without the tab. Most callbacks read the world record
 * on every call; the rate is the exception, being worked out once per fill.
 */
#include "windows/achievements/statistics_tab.h"

#include "core/game.h"
#include "core/simulation/logic.h"
#include "windows/achievements/statistics_item.h"

namespace mollarks {

namespace {

std::string amount_text(double amount)
{
    return helpers::get_number_and_name_as_string(helpers::clamped(amount), game::system().scientific_notation.data());
}

// Only disasters that are active and have a manager count, so without managers the rate is 0.
double managed_production_in_sec()
{
    double sum = 0;
    for (const logic::disaster_desc& disaster : game::logic().disaster_records()) {
        if (disaster.active && disaster.has_manager)
            sum += disaster.production_in_sec;
    }
    return sum;
}

// Takes the larger of the two counters rather than their sum: 3 in the common record and 5 in the
// world give 5.
std::int64_t total_time_travels()
{
    return std::max<std::int64_t>(game::common().num_time_travels, game::world().num_time_travels);
}

} // namespace

ENGINE_COMPONENT(statistics_tab);

void statistics_tab::fill()
{
    m_items.delete_objects_and_clear();
    push("energy", "Available Energy", [] { return amount_text(game::world().energy); });
    push("chart", "Session Energy", [] { return amount_text(game::world().session_energy); });
    push("hourglass", "Num Mutagen Creations", [] { return std::to_string(game::world().num_time_travels); });
    push("planet", "Total Num Mutagen Creations", [] { return std::to_string(total_time_travels()); });
    push("mutagen", "Mutagen", [] { return amount_text(game::world().dark_energy * logic::s_dark_energy_mult); });
    push("shop", "Spent Mutagen",
         [] { return amount_text(game::world().spent_dark_energy * logic::s_dark_energy_mult); });
    // The rate is captured by value, so this row keeps its number until the next fill.
    push("speed", "Rate", [rate = managed_production_in_sec()] { return amount_text(rate) + " energy / sec"; });
}

void statistics_tab::push(std::string_view icon, std::string_view title, std::function<std::string()> get_data_callback)
{
    const engine::ref<statistics_item> row = m_statistics_item_template.clone();
    row->show(icon, title, std::move(get_data_callback));
    m_items.add(row);
}

} // namespace mollarks
