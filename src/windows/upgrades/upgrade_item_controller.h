/*
 * Declares a row that remembers the price, currency and disaster of the offer it shows, and
 * compares the price with the balance again whenever its timer is due.
 */
#pragma once

#include "engine/ui.h"
#include "framework/widgets/refresh_timer.h"

namespace mollarks {

class number_line_ui_controller;
struct offer;

// A row that sells one upgrade or manager. Its button follows the player's balance.
class upgrade_item_controller : public engine::component {
public:
    using component::component;

    // Call it before relying on `can_buy`: until then the price is 0, which even an empty balance
    // can pay.
    void show(const offer& offered);
    void set_price(double number, const std::string& icon);
    void update() const { m_buy_button.set_interactable(can_buy()); }
    bool can_buy() const;
    bool IsTargetVisible() const;

    const engine::button m_buy_button = child("m_buy_button");
    // Stays -1 for an offer that belongs to no single disaster.
    int m_disaster_index = -1;

private:
    void on_update() override;
    void show_price_in_old_format(double number, const std::string& icon);

    const engine::label m_name = child("m_name");
    const engine::label m_description = child("m_description");
    const engine::image m_icon = child("m_icon");
    const engine::ref<number_line_ui_controller> m_number_line_ui_controller = child("m_number_line_ui_controller");
    const engine::prefab m_old_price_template = child("m_old_price_template");
    // Empty until a price is first shown in the old format.
    engine::node m_old_price;

    // In the unit of the balance, without the factor applied to a displayed dark energy price.
    double m_price = 0;
    bool m_is_dark_energy = false;

    static constexpr float refresh_seconds = 0.01f;
    refresh_timer m_timer{refresh_seconds};
};

} // namespace mollarks
