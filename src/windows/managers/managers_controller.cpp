/*
 * Sells the villains of the current world and applies what each contract buys. show() builds both
 * lists from the villain tables, leaving out what is already hired. A press on a row runs
 * ask_to_hire(), which goes through a question when dark energy is the currency, and hire() then
 * checks once more, pays, saves and builds the lists again. The hired flags and the balances live
 * in game::world(), so the rows only mirror them and must be rebuilt after a purchase.
 */
#include "windows/managers/managers_controller.h"

#include "common/localization/localization.h"
#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "framework/sound/sounder2.h"
#include "services/analytics/analytics.h"
#include "windows/upgrades/upgrades_controller.h"

namespace mollarks {

namespace {

// The first manager's row outlasts the tutorial's wait for its button.
constexpr double first_row_linger_seconds = 1;

void put_manager_to_work(int disaster_index)
{
    // exchange() sets the flag and hands back its old value, so the event is logged for the first
    // regular manager and skipped for later ones.
    if (!std::exchange(game::common().first_ever_manager_bought, true))
        analytics::log_event("first_every_manager_bought");
    game::world().disasters[disaster_index].in_progress = true;
}

} // namespace

ENGINE_COMPONENT(managers_controller);

// Returns a reference, so that can_hire() reads and hire() writes the same flag. Fast activation
// comes first because its flag belongs to the world, and no disaster is looked up for it.
bool& managers_controller::contract::is_hired() const
{
    if (type == kind::fast_activation)
        return game::world().fast_upgrade;

    logic::disaster_desc& disaster = game::world().disasters.at(villain.disaster_id);
    if (type == kind::regular)
        return disaster.has_manager;
    return type == kind::mega_discount ? disaster.has_cheaper_manager : disaster.has_small_cheaper_manager;
}

// A reference again, so that hire() can subtract from the balance that can_hire() compared with
// the price.
double& managers_controller::contract::balance() const
{
    return is_dark_energy() ? game::world().dark_energy : game::world().energy;
}

std::string managers_controller::contract::description() const
{
    if (type == kind::fast_activation)
        return localization::localize("MANAGER_FA");

    const std::string disaster = logic::disaster_name(villain.disaster_id);
    if (type == kind::regular)
        return localization::format("MANAGER_RULES", disaster);
    if (type == kind::small_discount)
        return localization::format("MANAGER_CHEAPER_10", disaster);
    // Only mega_discount gets here. Its text depends on the world: the key ends in 99 in world 0
    // and in 25 elsewhere.
    return localization::format(game::common().world_index == 0 ? "MANAGER_CHEAPER_99" : "MANAGER_CHEAPER_25",
                                disaster);
}

routine managers_controller::show()
{
    // The tabs and the offer lists share this group. It is emptied first, or a second showing
    // would subscribe the tabs on top of the earlier subscriptions.
    m_subscriptions.cancel();
    m_tab_button_energy_villains.subscribe(m_subscriptions);
    m_tab_button_dark_energy_villains.subscribe(m_subscriptions);
    m_tab_button_energy_villains.select();
    m_new_format_holder.set_active(game::config().use_new_numbers_format);
    m_old_format_holder.set_active(!game::config().use_new_numbers_format);
    bind_with_click(m_close_button, [this] { execute(hide()); });

    m_energy_items.clear();
    m_dark_energy_items.clear();
    build_items();
    co_await appear();
}

routine managers_controller::hide()
{
    disasters_controller::instance->on_sliding_window_self_closed();
    game::save();
    co_await close();
}

// The order matters, because build_items() uses a contract's position as the id of its offer.
// Hired contracts stay in this list, so a purchase doesn't shift the ids of the rest: with 3
// regular villains, the first mega discount has id 3 however many of them are hired.
std::vector<managers_controller::contract> managers_controller::all_contracts()
{
    const logic& simulation = game::logic();
    std::vector<contract> contracts;
    const auto add = [&](kind type, const std::vector<logic::villain>& villains) {
        for (const logic::villain& villain : villains)
            contracts.push_back({type, villain});
    };
    add(kind::regular, simulation.m_villains);
    add(kind::mega_discount, simulation.m_mega_discount_villains);
    add(kind::small_discount, simulation.m_small_discount_villains);
    add(kind::fast_activation, {simulation.m_fast_activate_villain});
    return contracts;
}

void managers_controller::build_items()
{
    std::vector<offer> for_energy;
    std::vector<offer> for_dark_energy;

    const std::vector<contract> contracts = all_contracts();
    for (int id = 0; id < std::ssize(contracts); ++id) {
        const contract& offered = contracts[id];
        if (!offered.is_hired())
            (offered.is_dark_energy() ? for_dark_energy : for_energy).push_back(make_offer(id, offered));
    }

    m_energy_items.assign(std::move(for_energy));
    m_dark_energy_items.assign(std::move(for_dark_energy));
}

// The buy handler copies the contract, because the vector that `offered` refers to is gone once
// build_items() returns. Fast activation belongs to no single disaster and takes index 0.
offer managers_controller::make_offer(int id, const contract& offered)
{
    offer made{.id = id,
               .name = localization::localize(offered.villain.localization_id),
               .description = offered.description(),
               .icon = offered.villain.icon,
               .price = offered.villain.price,
               .is_dark_energy = offered.is_dark_energy(),
               .disaster_index = offered.type == kind::fast_activation ? 0 : offered.villain.disaster_id,
               .buy = [this, offered] { ask_to_hire(offered); }};
    if (offered.is_first_manager()) {
        made.linger_seconds = first_row_linger_seconds;
        made.on_row_made = [this](const engine::button& buy_button) { m_first_manager_button = buy_button; };
    }
    return made;
}

// An energy contract goes straight to hire(), which does nothing if it can't be paid. For dark
// energy can_hire() is tested beforehand, so that the player isn't asked about a purchase that
// would be refused.
void managers_controller::ask_to_hire(const contract& offered)
{
    sounder2::instance->play_villain_upgrade_button_click();
    if (!offered.is_dark_energy()) {
        hire(offered);
    } else if (offered.can_hire()) {
        upgrades_controller::call_or_ask_to_spend_dark_energy(offered.villain.price, /*can_buy_expensive_item=*/true,
                                                              while_alive([this, offered] { hire(offered); }));
    }
}

void managers_controller::hire(const contract& offered)
{
    // Tested here as well, since the balance or the flag may have changed while a question was
    // open. A second call for the same contract also stops here.
    if (!offered.can_hire())
        return;

    offered.is_hired() = true;
    // With a price of 100 and 150 dark energy, 50 is left and spent_dark_energy grows by 100. For
    // an energy contract only the balance changes.
    offered.balance() -= offered.villain.price;
    if (offered.is_dark_energy())
        game::world().spent_dark_energy += offered.villain.price;
    if (offered.type == kind::regular)
        put_manager_to_work(offered.villain.disaster_id);
    game::save();
    // Comes last: it replaces the offers, and `offered` may refer to the copy held by one of them,
    // so nothing should read it afterwards.
    build_items();
}

void managers_controller::on_update()
{
    if (is_open()) {
        m_energy_items.add_missing_rows();
        m_dark_energy_items.add_missing_rows();
    }
    // The tabs are refreshed when the timer is due, whether or not the window is open; only the
    // adding of rows depends on that.
    if (m_timer.is_due())
        update();
}

void managers_controller::update() const
{
    m_tab_button_energy_villains.visit_if_selected();
    m_tab_button_dark_energy_villains.visit_if_selected();
}

} // namespace mollarks
