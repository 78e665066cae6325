/*
 * Supplies the numbers behind the badges. `register_badges` hands the notifier one function per
 * badge, and these read the current save whenever they are called, so nothing here has to be
 * updated after a purchase. The counts cover offers that are both affordable and not yet taken.
 */
#include "core/game.h"
#include "core/simulation/logic.h"
#include "core/simulation/saturating.h"

#include <algorithm>

namespace mollarks {
namespace {

using game::common;
using game::world;

// `hired` selects the flag that marks an offer as taken, since each kind of manager has its own.
// The index is compared with the record count first, so an offer for a disaster without a record
// is skipped.
int count_for_hire(const std::vector<logic::villain>& offers, bool logic::disaster_desc::* hired, double balance)
{
    const auto& records = world().disasters;
    return static_cast<int>(std::ranges::count_if(offers, [&](const logic::villain& offer) {
        return offer.disaster_id < std::ssize(records) && !(records[offer.disaster_id].*hired) &&
               offer.price <= balance;
    }));
}

int count_time_warps()
{
    const std::int64_t shorter = saturating::add(common().time_warps_1d, common().time_warps_7d);
    return static_cast<int>(saturating::add(shorter, common().time_warps_14d));
}

} // namespace

void logic::register_badges()
{
    const auto add = [this](std::string name, changes_notifier::value_function value) {
        // A badge shows when its number has grown since the last visit, and the remembered number
        // follows it down. After a visit at 3 and a drop to 1, a rise to 2 shows the badge again.
        m_changes_notifier.register_badge(std::move(name), std::move(value), std::less<>(), std::greater<>());
    };
    add("villains_energy", [this] { return count_energy_managers_available(); });
    add("game_over", [this] { return is_game_over(); });
    add("villains_dark_energy", [this] { return count_dark_energy_managers_available(); });
    add("upgrades_energy", [this] { return get_num_energy_upgrades_available(); });
    add("upgrades_dark_energy", [this] { return get_num_dark_energy_upgrades_available(); });
    add("upgrades_crystals", [this] { return count_crystal_upgrades_available(); });
    // Requires at least as much dark energy as is already held, and at least 1, so a world with
    // none does not light the badge for a zero gain.
    add("time_travel", [this] { return get_dark_energy() >= std::max(1.0, world().dark_energy); });
    add("boosters", count_time_warps);
    // Equal to the initial remembered value, so this badge stays dark.
    add("shop", [] { return 0; });
    add("universes", [this] { return is_world_available_to_unlock(1) + is_world_available_to_unlock(2); });
}

int logic::count_energy_managers_available() const
{
    return count_for_hire(m_villains, &disaster_desc::has_manager, world().energy) +
           count_for_hire(m_mega_discount_villains, &disaster_desc::has_cheaper_manager, world().energy);
}

int logic::count_dark_energy_managers_available() const
{
    const double balance = world().dark_energy;
    return count_for_hire(m_small_discount_villains, &disaster_desc::has_small_cheaper_manager, balance) +
           (!world().fast_upgrade && m_fast_activate_villain.price <= balance);
}

int logic::count_crystal_upgrades_available() const
{
    if (is_all_disasters_used_reality_crystal()) {
        const auto price = get_next_power_crystals_upgrade_price();
        // Returns the balance instead of 1, so that gaining another crystal raises the number and
        // can light the badge again. At the last tier there is no price and the result is 0.
        return price && common().power_crystals >= *price ? static_cast<int>(common().power_crystals) : 0;
    }
    if (common().reality_crystals < game::config().crystal_upgrade_0_price)
        return 0;

    const auto without_one = std::ranges::count(disaster_records(), 0, &disaster_desc::crystal_upgrades_count);
    // A signal that grows with the balance, not a count of possible purchases: 3 crystals with 4
    // disasters left give 12, and a fourth crystal gives 16.
    return static_cast<int>(saturating::multiply(common().reality_crystals, without_one));
}

} // namespace mollarks
