/*
 * Fills and runs a window of three tabs. Showing it binds the buttons, hands both offer lists the
 * current offers of their tables and starts a coroutine that adds the crystal rows. A purchase
 * from either table is followed by a rebuild of both lists, so the rows keep up with what is
 * bought. Single dark energy purchases first pass a limit and may wait for the player's answer.
 * Between showing and hiding, a timer refreshes badges, buttons and crystal panels; hiding saves
 * the game and then drops the rows.
 */
#include "windows/upgrades/upgrades_controller.h"

#include "common/localization/localization.h"
#include "core/boot/startup_screen.h"
#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "framework/dialogs/yes_no_dialog.h"
#include "framework/sound/sounder2.h"
#include "framework/widgets/tab_button_controller.h"
#include "windows/converters/converter_popups.h"
#include "windows/upgrades/fast_activate_item_controller.h"
#include "windows/upgrades/power_crystals_upgrade_item_controller.h"
#include "windows/upgrades/reality_crystals_upgrade_item_controller.h"
#include "windows/upgrades/upgrade_table.h"

namespace mollarks {

namespace {

constexpr float progress_before_rows = 33;
constexpr float progress_after_rows = 36;

// With 1000 dark energy the limit is 1000 / 50 = 20, so a price of 20 goes through without a
// question and one of 21 does not. It moves with the balance and is worked out anew at each call.
double dark_energy_spent_without_asking()
{
    constexpr double two_percent_divisor = 50;
    return game::world().dark_energy / two_percent_divisor;
}

// A hundred times the largest prices is beyond a double.
int percent_of_dark_energy(double price)
{
    constexpr long double hundred = 100;
    // The cap keeps the cast within an int where the price is far above the balance. The cast cuts
    // off the fraction: 30 out of 400 is 7.5 and shows as 7%.
    return static_cast<int>(std::min(hundred, price * hundred / game::world().dark_energy));
}

} // namespace

ENGINE_COMPONENT(upgrades_controller);

void upgrades_controller::call_or_ask_to_spend_dark_energy(double upgrade_price, bool can_buy_expensive_item,
                                                           std::function<void()> act)
{
    // Here `act` runs before this returns, while the path through the dialog returns first and
    // runs it on a later answer.
    if (upgrade_price <= dark_energy_spent_without_asking())
        return act();
    if (!can_buy_expensive_item)
        return;

    const std::string share = fmt::format("{}%", percent_of_dark_energy(upgrade_price));
    execute(disasters_controller::instance->m_yes_no_dialog->show_and_wait(
        localization::format("UPGRADES_SPEND_WARN", share), [act = std::move(act)](yes_no_dialog::result_type answer) {
            if (answer == yes_no_dialog::result_type::yes)
                act();
        }));
}

routine upgrades_controller::show(bool preload_only, tab_name tab)
{
    // Must come before `bind_buttons`, which subscribes the tabs again; otherwise a second showing
    // would add to the subscriptions of the first.
    m_subscriptions.cancel();
    bind_buttons();

    startup_screen::loading(progress_before_rows, "");
    // This also stops a crystal builder that is still running, so two of them never append to the
    // same list.
    destroy_items();
    build_items();
    // Started but not awaited, so rows go on arriving while the window appears. The handle is kept
    // for `hide` and `destroy_items` to stop it.
    m_crystals_builder = execute(build_crystals());
    if (preload_only) {
        // Preloading switches on the pages of both offer lists together and selects no tab, so
        // `tab` has no effect then.
        for (const tab_name page : {tab_name::tab_energy, tab_name::tab_dark_energy})
            m_tabs[static_cast<int>(page)].button->m_controlled_tab_object.set_active(true);
    } else {
        m_tabs[static_cast<int>(tab)].select();
    }
    // Sets button states and crystal panels before the window appears, without waiting for the
    // timer in `on_update`.
    update();
    startup_screen::loading(progress_after_rows, "");

    co_await appear();
}

routine upgrades_controller::hide()
{
    disasters_controller::instance->on_sliding_window_self_closed();
    game::save();
    // Stopped before the wait below, so that no crystal row is added while the window closes.
    m_crystals_builder.stop();
    co_await close();
    // The window may have been shown again during the wait. Its rows are then new ones, which must
    // stay.
    if (!is_open())
        destroy_items();
}

void upgrades_controller::bind_buttons()
{
    bind_with_click(m_close_button, [this] { execute(hide()); });
    bind_with_click(m_get_more_power_crystals_button,
                    [] { execute(disasters_controller::instance->m_energy_concentrator_controller->show()); });
    bind_with_click(m_get_more_reality_crystals_button,
                    [] { execute(disasters_controller::instance->m_reality_crystals_creator_controller->show()); });
    bind_buy_all(m_energy_fast_activate, upgrade_table::energy);
    bind_buy_all(m_dark_energy_fast_activate, upgrade_table::dark_energy);
    bind(m_power_crystals_upgrade_item->m_use_pc_button, power_crystals_upgrade_item_controller::buy);
    for (const badged_tab& tab : m_tabs)
        tab.subscribe(m_subscriptions);
}

void upgrades_controller::bind_buy_all(const engine::ref<fast_activate_item_controller>& row,
                                       const upgrade_table& table)
{
    row->update();
    // The handler keeps a reference to `table`, which must outlive the binding. The two static
    // tables passed here do.
    bind(row->m_buy_button, [this, &table] {
        sounder2::instance->play_upgrade_button_click();
        table.buy_all();
        build_items();
    });
}

void upgrades_controller::build_items()
{
    const auto offers_of = [this](const upgrade_table& table, void (upgrades_controller::*buy)(const offer&)) {
        std::vector<offer> offers = table.offers();
        for (offer& upgrade : offers) {
            // The handler holds its own copy of the offer, made before `buy` is assigned, so it
            // does not refer to the local vector, which is gone by the time of a click.
            upgrade.buy = [this, buy, upgrade] {
                sounder2::instance->play_upgrade_button_click();
                (this->*buy)(upgrade);
            };
        }
        return offers;
    };
    m_energy_items.assign(offers_of(upgrade_table::energy, &upgrades_controller::buy_energy_upgrade));
    m_dark_energy_items.assign(offers_of(upgrade_table::dark_energy, &upgrades_controller::buy_dark_energy_upgrade));
}

void upgrades_controller::buy_energy_upgrade(const offer& upgrade)
{
    upgrade_table::energy.buy(upgrade.id);
    build_items();
}

void upgrades_controller::buy_dark_energy_upgrade(const offer& upgrade)
{
    // Tested before the question, so that the player is not asked about a purchase that could not
    // be made.
    if (!upgrade_table::dark_energy.can_buy(upgrade.id))
        return;
    call_or_ask_to_spend_dark_energy(upgrade.price, /*can_buy_expensive_item=*/true,
                                     while_alive([this, index = upgrade.id] {
                                         // The index alone is captured, since `upgrade` is a
                                         // reference that may be gone when the answer comes. `buy`
                                         // does nothing if the balance has fallen too low
                                         // meanwhile, and the lists are rebuilt either way.
                                         upgrade_table::dark_energy.buy(index);
                                         build_items();
                                     }));
}

// One row per frame, while the window slides in.
routine upgrades_controller::build_crystals()
{
    engine::scroll_list::around(m_reality_crystals_upgrade_item_template).scroll_to_top();
    for (int index = 0; index < std::ssize(game::logic().disaster_records()); ++index) {
        if (game::world().disasters[index].crystal_upgrades_count > 0)
            continue;
        // The wait comes after the filter, so skipped disasters cost no frame: with 10 disasters,
        // 4 of them upgraded, the 6 rows take 6 frames.
        co_await next_frame();
        const engine::ref<reality_crystals_upgrade_item_controller> row =
            m_reality_crystals_upgrade_item_template.clone();
        row->show(index);
        bind(row->m_use_rc_button, [row] { row->buy(); });
        m_crystals_upgrade_items.push_back(row);
    }
}

void upgrades_controller::destroy_items()
{
    // Has to come first, or the builder could add a row after the list was emptied.
    m_crystals_builder.stop();
    m_energy_items.clear();
    m_dark_energy_items.clear();
    // The exchange empties the member before the first row is destroyed, so it never holds a
    // destroyed node.
    for (const engine::node& row : std::exchange(m_crystals_upgrade_items, {}))
        row.destroy();
}

void upgrades_controller::on_update()
{
    // Offer rows are added only while the window is open; the timed refresh below runs either way.
    if (is_open()) {
        m_energy_items.add_missing_rows();
        m_dark_energy_items.add_missing_rows();
    }
    if (m_timer.is_due())
        update();
}

void upgrades_controller::update() const
{
    for (const badged_tab& tab : m_tabs)
        tab.visit_if_selected();

    const logic& simulation = game::logic();
    m_energy_fast_activate->m_buy_button.set_interactable(simulation.get_num_energy_upgrades_available() > 0);
    m_dark_energy_fast_activate->m_buy_button.set_interactable(
        simulation.get_num_dark_energy_upgrades_available(dark_energy_spent_without_asking()) > 0);

    // One flag drives both panels, so exactly one of the two crystal infos is active.
    const bool sells_power = simulation.is_all_disasters_used_reality_crystal();
    m_power_crystals_upgrade_item.set_active(sells_power);
    m_info_power_crystals.set_active(sells_power);
    m_info_reality_crystals.set_active(!sells_power);
}

} // namespace mollarks
