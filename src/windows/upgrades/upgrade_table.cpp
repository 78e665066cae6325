/*
 * Turns the simulation's upgrade lists into offers and carries out the purchases, with one table
 * for energy and one for dark energy. An upgrade is known by its index in `entries()`: `offers`
 * puts it in the offer's id, `buy` takes it, and `bought()` keeps it in the world's record. The
 * order of a list must therefore hold while such indices exist, or the bought marks would pass to
 * other upgrades.
 */
#include "windows/upgrades/upgrade_table.h"

#include "common/localization/localization.h"
#include "core/game.h"
#include "core/simulation/saturating.h"
#include "windows/upgrades/upgrades_controller.h"

#include <algorithm>
#include <cmath>

namespace mollarks {

namespace {

using type_t = logic::upgrade_data::type_t;

constexpr std::size_t most_energy_offers = 15;
constexpr std::size_t most_dark_energy_offers = 20;
constexpr const char* upgrade_all_icon = "art/pictures/multiplier";
constexpr const char* dark_energy_percentage_icon = "art/pictures/mutagen_vat";

// The upgrades of a group are named by their place in it, bought or not: "UE_2_0", "UE_2_1", "UE_ALL_0".
std::string name_group(const logic::upgrade_data& upgrade)
{
    switch (upgrade.m_type) {
    case type_t::multiplier_all: return "ALL";
    case type_t::dark_energy: return "DE";
    default: return std::to_string(upgrade.m_disaster);
    }
}

bool is_for_sale(const logic::upgrade_data& upgrade)
{
    // An infinite or NaN price keeps an entry from being offered, though it still takes a place in
    // its group's names.
    return std::isfinite(upgrade.m_price);
}

} // namespace

// The tables are given only their currency and their cap. Lists, balances and bought marks are
// looked up on each call, so they come from whatever world is current.
const upgrade_table upgrade_table::energy{false, most_energy_offers};
const upgrade_table upgrade_table::dark_energy{true, most_dark_energy_offers};

const std::vector<logic::upgrade_data>& upgrade_table::entries() const
{
    return m_is_dark ? game::logic().m_all_dark_energy_upgrades : game::logic().m_all_energy_upgrades;
}

std::vector<int>& upgrade_table::bought() const
{
    return m_is_dark ? game::world().actived_dark_upgrades : game::world().actived_upgrades;
}

double& upgrade_table::balance() const
{
    return m_is_dark ? game::world().dark_energy : game::world().energy;
}

bool upgrade_table::is_bought(int index) const
{
    return std::ranges::find(bought(), index) != bought().end();
}

std::vector<offer> upgrade_table::offers() const
{
    std::vector<offer> result;
    std::map<std::string, int> group_sizes;
    // The cap counts offers, not entries: when more than 15 energy upgrades could be offered, the
    // sixteenth appears only after an earlier one is bought.
    for (int index = 0; index < std::ssize(entries()) && result.size() < m_most_offers; ++index) {
        const logic::upgrade_data& upgrade = entries()[index];
        const std::string group = name_group(upgrade);
        // Counted before the filter below. Once the first upgrade of disaster 2 is bought, the
        // second still has place 1 and the key `UE_2_1`. Energy's `level_up` entries are not
        // offered but take a place as well.
        const int place = group_sizes[group]++;
        if (is_for_sale(upgrade) && !is_bought(index) && (m_is_dark || upgrade.m_type != type_t::level_up))
            result.push_back(describe(index, fmt::format("{}_{}_{}", m_is_dark ? "UDE" : "UE", group, place)));
    }
    return result;
}

offer upgrade_table::describe(int index, const std::string& name_key) const
{
    const logic::upgrade_data& upgrade = entries()[index];
    // Fills in what all kinds of upgrade share. The disaster index stays -1 for the kinds that
    // concern no single disaster.
    const auto described = [&](std::string description, std::string icon, int disaster_index = -1) {
        return offer{.id = index,
                     .name = localization::localize(name_key),
                     .description = std::move(description),
                     .icon = std::move(icon),
                     .price = upgrade.m_price,
                     .is_dark_energy = m_is_dark,
                     .disaster_index = disaster_index};
    };

    const double value = upgrade.m_value;
    if (upgrade.m_type == type_t::multiplier_all) {
        return described(localization::format(m_is_dark ? "UPGRADES_MORE_POWER_ALL" : "UPGRADES_POWER_ALL", value),
                         upgrade_all_icon);
    }
    if (upgrade.m_type == type_t::dark_energy)
        return described(localization::format("UPGRADES_DE_STRENGTH", value), dark_energy_percentage_icon);

    // Read only here, after the kinds without a disaster of their own have returned.
    const int disaster = upgrade.m_disaster;
    return described(upgrade.m_type == type_t::level_up
                         ? localization::format("UPGRADES_ADDING", value)
                         : localization::format("UPGRADES_BECOME_MORE_POWER", logic::disaster_name(disaster), value),
                     game::logic().m_disasters.at(disaster).icon, disaster);
}

bool upgrade_table::can_buy(int index) const
{
    // A price equal to the balance can be paid. The bought test keeps a repeated call from
    // charging twice.
    return entries()[index].m_price <= balance() && !is_bought(index);
}

void upgrade_table::buy(int index) const
{
    if (!can_buy(index))
        return;

    // Paid first: free levels can reach a goal that saves the record.
    const logic::upgrade_data& upgrade = entries()[index];
    bought().push_back(index);
    balance() -= upgrade.m_price;
    if (!m_is_dark)
        return;

    game::world().spent_dark_energy += upgrade.m_price;
    // The levels are passed as free because the dark energy above has already paid for them.
    if (upgrade.m_type == type_t::level_up)
        game::logic().upgrade_num(upgrade.m_disaster, saturating::to_int(upgrade.m_value), /*is_free_upgrade=*/true);
}

void upgrade_table::buy_all() const
{
    // Energy is spent in list order, and `buy` tests each entry against what is left: with 100
    // energy and new entries at 60, 50 and 30, it buys the first and the third and keeps 10.
    for (int index = 0; index < std::ssize(entries()); ++index) {
        if (m_is_dark) {
            // The callback goes through the full check in `buy`, which reads the balance and the
            // bought marks as they are when it runs.
            upgrades_controller::call_or_ask_to_spend_dark_energy(
                entries()[index].m_price, /*can_buy_expensive_item=*/false, [this, index] { buy(index); });
        } else {
            buy(index);
        }
    }
}

} // namespace mollarks
