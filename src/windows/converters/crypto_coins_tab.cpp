/*
 * Lets the player pick a number of power crystals and buy them with energy. The caller runs fill
 * first, which binds the buttons into the caller's group and starts at a count of 1. Each change
 * of the count goes through choose, which keeps the price, the colours and the button states in
 * step with it. A purchase is stored in full before its animation begins.
 */
#include "windows/converters/crypto_coins_tab.h"

#include "common/reactive/binders.h"
#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "core/simulation/logic.h"
#include "core/simulation/saturating.h"
#include "framework/text/number_line_ui_controller.h"
#include "framework/text/sprite_in_text.h"
#include "services/analytics/analytics.h"
#include "windows/converters/converter_animations.h"
#include "windows/rewards/reward_receive_controller.h"

namespace mollarks {

namespace {

constexpr engine::color affordable_color{0, 0.98039216f, 1, 1};
constexpr engine::color too_dear_color{1, 0, 0, 1};

// The price of the whole batch, not of one crystal; create deducts it once for all of them.
double price_of(int count)
{
    return game::logic().get_price_of_power_crystals_to_create(count);
}

} // namespace

ENGINE_COMPONENT(crypto_coins_tab);

void crypto_coins_tab::fill(subscriptions& group)
{
    using button_extensions::on_click;
    on_click(m_create_power_crystals_button, group, [this] { create(); });
    on_click(m_increase_button, group, [this] { choose(m_power_crystals_to_create_value + 1); });
    on_click(m_decrease_button, group, [this] { choose(m_power_crystals_to_create_value - 1); });
    // Done before the tab is shown, so the count left from the last time is not seen.
    choose(1);
    self().set_active(true);
}

void crypto_coins_tab::choose(int count)
{
    m_power_crystals_to_create_value = count;
    const double price = price_of(count);
    const bool affordable = price <= game::world().energy;
    const engine::color tint = affordable ? affordable_color : too_dear_color;

    m_energy_required_for_power_crystals->m_value.set_color(tint);
    m_energy_required_for_power_crystals->set_big_number(price, sprite_in_text::get_energy_colorized(tint));
    m_power_crystals_to_create.set_text(std::to_string(count));
    // Stops at 1, so choose never gets zero or less. The upper end is found by pricing one crystal
    // more and comparing that with the biggest number the simulation allows.
    m_decrease_button.set_interactable(count > 1);
    m_increase_button.set_interactable(price_of(count + 1) < game::logic().m_biggest_number);
    m_create_power_crystals_button.set_interactable(affordable);
}

void crypto_coins_tab::create()
{
    const int count = m_power_crystals_to_create_value;
    const double price = price_of(count);
    // Energy may have dropped since choose last set the button, so the price is checked again
    // here; without this the balance could go negative.
    if (price > game::world().energy)
        return;

    game::world().energy -= price;
    saturating::increase(game::common().power_crystals, count);
    saturating::increase(game::world().power_crystals_created, count);
    analytics::log_event("buy_pc");
    game::save();

    execute(reward_impl(count));
    // Redraws the tab against the reduced energy. With 100 energy and a price of 80, the 20 left
    // may no longer cover even one crystal, and the button then turns off.
    choose(1);
}

// Only shows the result: the animation plays to its end before the reward window opens.
routine crypto_coins_tab::reward_impl(int power_crystals)
{
    co_await disasters_controller::instance->m_create_power_crystals_animation->show_and_wait();
    co_await show_rewards({.power_crystals = power_crystals});
}

} // namespace mollarks
