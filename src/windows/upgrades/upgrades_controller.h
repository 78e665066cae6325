/*
 * Declares a window whose rows exist from `show` until `hide`, with a timed refresh in between.
 * Its node handles are looked up by name when the object is constructed, so those names have to
 * match the window's nodes. Tabs and offer lists share one set of subscriptions, which each
 * showing cancels and fills again.
 */
#pragma once

#include "core/main_screen/sliding_window.h"
#include "framework/widgets/refresh_timer.h"
#include "windows/upgrades/badged_tab.h"
#include "windows/upgrades/offer_list.h"

#include <array>

namespace mollarks {

// Declarations are enough here, since the class names these types only in handles and references.
class fast_activate_item_controller;
class power_crystals_upgrade_item_controller;
class upgrade_table;

// The sliding window that sells upgrades for energy, for dark energy and for crystals.
class upgrades_controller : public sliding_window {
public:
    using sliding_window::sliding_window;

    // The values serve as indices into `m_tabs`: `tab_dark_energy` is 1 and picks the second
    // entry. A new tab needs its place in both.
    enum class tab_name { tab_energy, tab_dark_energy, tab_crystals };

    routine show() override { return show(false, tab_name::tab_energy); }
    // `tab` counts only when `preload_only` is false. Rows are built in both cases.
    routine show(bool preload_only, tab_name tab);
    routine hide() override;

    // Up to 2 % of the dark energy is spent at once. A dearer purchase is skipped or, where it is allowed, put to the
    // player; then `act` runs later, and must test the balance again.
    static void call_or_ask_to_spend_dark_energy(double upgrade_price, bool can_buy_expensive_item,
                                                 std::function<void()> act);

    // Waits one frame and builds nothing; the rows are made by `show`.
    static routine initialize_items() { co_await next_frame(); }

private:
    void on_update() override;
    void update() const;

    void bind_buttons();
    void bind_buy_all(const engine::ref<fast_activate_item_controller>& row, const upgrade_table& table);
    void build_items();
    routine build_crystals();
    void destroy_items();
    void buy_energy_upgrade(const offer& upgrade);
    void buy_dark_energy_upgrade(const offer& upgrade);

    // In the order of `tab_name`.
    const std::array<badged_tab, 3> m_tabs{{{child("m_tab_button_energy"), "upgrades_energy"},
                                            {child("m_tab_button_dark_energy"), "upgrades_dark_energy"},
                                            {child("m_tab_button_crystals"), "upgrades_crystals"}}};

    const engine::ref<fast_activate_item_controller> m_energy_fast_activate = child("m_energy_fast_activate");
    const engine::ref<fast_activate_item_controller> m_dark_energy_fast_activate = child("m_dark_energy_fast_activate");
    // Both lists are filled by `build_items`, through `assign`, and get their rows over later
    // frames from `on_update`.
    offer_list m_energy_items{child("m_upgrade_item_template"), m_subscriptions};
    offer_list m_dark_energy_items{child("m_dark_upgrade_item_template"), m_subscriptions};

    const engine::node m_info_reality_crystals = child("m_info_reality_crystals");
    const engine::node m_info_power_crystals = child("m_info_power_crystals");
    const engine::button m_get_more_reality_crystals_button = child("m_get_more_reality_crystals_button");
    const engine::button m_get_more_power_crystals_button = child("m_get_more_power_crystals_button");
    const engine::prefab m_reality_crystals_upgrade_item_template = child("m_reality_crystals_upgrade_item_template");
    const engine::ref<power_crystals_upgrade_item_controller> m_power_crystals_upgrade_item =
        child("m_power_crystals_upgrade_item");
    // Holds the clones that `build_crystals` made, until `destroy_items` destroys them.
    std::vector<engine::node> m_crystals_upgrade_items;
    // Appends to the vector above while it runs, so it has to be stopped before that is cleared.
    coroutine m_crystals_builder;

    // 0.03 seconds allows about 33 refreshes a second at most.
    static constexpr float refresh_seconds = 0.03f;
    refresh_timer m_timer{refresh_seconds};
};

} // namespace mollarks
