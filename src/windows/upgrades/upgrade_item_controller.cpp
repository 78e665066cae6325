/*
 * Fills a row from an offer and lets its button follow the balance. `show` copies what `can_buy`
 * needs, so the row keeps no link to the offer and can be shown again with another one.
 */
#include "windows/upgrades/upgrade_item_controller.h"

#include "common/helpers.h"
#include "core/game.h"
#include "core/simulation/logic.h"
#include "framework/text/number_line_ui_controller.h"
#include "framework/text/sprite_in_text.h"
#include "windows/upgrades/offer.h"

namespace mollarks {

ENGINE_COMPONENT(upgrade_item_controller);

void upgrade_item_controller::show(const offer& offered)
{
    // Kept in the unit of the balance. Only the displayed figure of a dark energy price is
    // multiplied: with a factor of 10, a price of 3 would read 30 while `can_buy` still compares
    // 3.
    m_price = offered.price;
    m_is_dark_energy = offered.is_dark_energy;
    m_disaster_index = offered.disaster_index;

    m_name.set_text(offered.name);
    m_description.set_text(offered.description);
    m_icon.set_sprite(offered.icon);
    if (m_is_dark_energy)
        set_price(m_price * logic::s_dark_energy_mult, sprite_in_text::mutagen);
    else
        set_price(m_price, sprite_in_text::energy);
    // Sets the button for the new price at once, without waiting for the timer.
    update();
}

void upgrade_item_controller::set_price(double number, const std::string& icon)
{
    const bool new_format = game::config().use_new_numbers_format;
    m_number_line_ui_controller.set_active(new_format);
    if (new_format)
        m_number_line_ui_controller->set_big_number(number, icon);
    else
        show_price_in_old_format(number, icon);
}

void upgrade_item_controller::show_price_in_old_format(double number, const std::string& icon)
{
    const auto parts = helpers::get_number_and_power_of_10(number);
    // Cloned on first use and then kept, so a row that is reused for other offers does not gather
    // price labels.
    if (!m_old_price)
        m_old_price = m_old_price_template.clone();
    engine::label(m_old_price.child("m_value")).set_text(icon + parts.number_str_with_10);
    engine::label(m_old_price.child("m_power")).set_text(parts.power_str);
}

bool upgrade_item_controller::can_buy() const
{
    // A balance equal to the price is enough.
    return (m_is_dark_energy ? game::world().dark_energy : game::world().energy) >= m_price;
}

bool upgrade_item_controller::IsTargetVisible() const
{
    // Both ends are excluded: a y of 700 or 1200 is outside the band, 701 is inside.
    constexpr float band_start = 700;
    constexpr float band_end = 1200;
    const float y = self().screen_rect().y;
    return y > band_start && y < band_end;
}

void upgrade_item_controller::on_update()
{
    if (m_timer.is_due())
        update();
}

} // namespace mollarks
