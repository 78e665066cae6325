/*
 * Draws one disaster's row from the world's record and the simulation, anew on each update. Until
 * `set_index` is called the row stands for disaster 0, so that call has to come before the row is
 * drawn. `on_started` picks the widgets for the configured number format and boosts, and from then
 * on `update` runs the `show_` methods in turn. The offer is worked out once per update and handed
 * on, so that the button, the multiplier and the price agree.
 */
#include "core/main_screen/disaster_item_controller.h"

#include "common/helpers.h"
#include "common/localization/localization.h"
#include "core/config/world_config.h"
#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "core/main_screen/mollark_animated_controller.h"
#include "core/simulation/logic.h"
#include "engine/clock.h"
#include "framework/text/number_line_ui_controller.h"
#include "framework/text/number_with_name_ui_controller.h"
#include "framework/text/sprite_in_text.h"
#include "framework/widgets/game_button.h"

#include <cmath>
#include <fmt/core.h>

namespace mollarks {

namespace {

constexpr double effect_spacing_seconds = 0.5;
constexpr double effect_seconds = 1;
constexpr float unaffordable_price_alpha = 0.5f;
constexpr float unaffordable_old_price_alpha = 0.35f;
// Bounds the remaining time before it is cast to a 64-bit integer, as casting a double beyond that
// range is undefined.
constexpr double longest_time_left = 1e15;

// Hands the image's present colour to the preset, so whatever part the entry does not override
// stays as it is.
void recolor(const engine::image& image, const disaster_color_preset::preset& entry)
{
    image.set_color(entry.get_modified_color(image.get_color()));
}

void show_mantissa_and_power(double value, const engine::label& mantissa, const engine::label& power)
{
    std::string mantissa_text;
    std::string power_text;
    helpers::get_string_number_and_power_of_10(value, mantissa_text, power_text);
    mantissa.set_text(mantissa_text);
    power.set_text(power_text);
}

// An index past the end of the list gives an empty node instead of an error. That is also the case
// for a world whose resource could not be read, since its lists are empty.
engine::node instantiate_if_listed(const std::vector<std::string>& prefabs, std::size_t index,
                                   const engine::node& holder)
{
    return index < prefabs.size() ? engine::instantiate(prefabs[index], holder) : engine::node();
}

} // namespace

ENGINE_COMPONENT(disaster_item_controller);

void disaster_item_controller::set_index(int index, const world_config& assets)
{
    m_index = index;
    // `at` throws on an index that the simulation does not know, before any picture is changed.
    const logic::disaster& row = game::logic().m_disasters.at(index);
    m_icon.set_sprite(row.icon);
    m_notactive_icon.set_sprite(row.preview_icon);
    m_notactive_icon_desaturated.set_sprite(row.preview_icon);
    m_background_sprite.set_sprite(row.background_sprite);

    // May hold nothing afterwards, which is why the other methods test it before use.
    m_mollark_animated_controller = instantiate_if_listed(assets.mollark_prefabs, index, m_mollark_holder);
    instantiate_if_listed(assets.food_prefabs, index, m_food_holder);
    m_food_holder.set_active(false);
}

void disaster_item_controller::on_started()
{
    const bool boosts = game::config().use_disaster_boosts;
    m_boost_holder.set_active(boosts);
    m_time.set_active(!boosts);
    m_time_up.set_active(boosts);

    const bool new_format = game::config().use_new_numbers_format;
    // The three handles have different types, so the list's type is spelled out to turn them into
    // plain nodes.
    for (const engine::node& item :
         std::initializer_list<engine::node>{m_buy_price2, m_upgrade_price2, m_production_long2})
        item.set_active(new_format);
    for (const engine::node& item : {m_upgrade_price, m_upgrade_price_power, m_production, m_production_power})
        item.set_active(!new_format);
    // Fills the row at once, but leaves the mollark's run and idle animation alone.
    update(false);
}

void disaster_item_controller::update(bool check_animations)
{
    const disaster_desc& disaster = game::world().disasters.at(m_index);
    apply_color_preset(current_preset(disaster));
    show_boost(disaster);
    show_cycle(disaster);
    show_ownership(disaster);
    show_offer(current_offer(disaster));
    show_production(disaster);
    show_level(disaster);

    // An inactive disaster gets neither call here; `show_ownership` deals with its mollark.
    if (auto* mollark = m_mollark_animated_controller.get(); mollark && check_animations && disaster.active)
        disaster.in_progress ? mollark->any_to_run() : mollark->any_to_idle();
}

// The order of the tests decides. The power crystal colours win over the row's own state; after
// that a row without crystal upgrades takes its world's colours, and one with at least one takes
// the reality crystal colours. The result refers to a member of the main screen, so its address
// can serve to tell the sets apart.
const disaster_color_preset& disaster_item_controller::current_preset(const disaster_desc& disaster) const
{
    const disasters_controller& screen = *disasters_controller::instance;
    if (game::world().power_crystal_upgrades > 0 && game::logic().is_all_disasters_used_reality_crystal())
        return screen.m_power_crystal_upgrade;
    if (disaster.crystal_upgrades_count < 1)
        return screen.m_world_color_presets.at(game::common().world_index);
    return screen.m_reality_crystal_upgrade;
}

void disaster_item_controller::apply_color_preset(const disaster_color_preset& preset)
{
    // Compares addresses, not colours, so the images are touched only when the row moves to
    // another set. The exchange also stores the new address for the next call.
    if (std::exchange(m_applied_preset, &preset) == &preset)
        return;
    recolor(m_level_progress, preset.m_level_progress_fill);
    recolor(m_level_progress_back, preset.m_level_progress_back);
    recolor(engine::image(m_upgrade_button), preset.m_level_up_button);
    m_upgrade_button_new->set_normal_color(
        preset.m_level_up_button.get_modified_color(m_upgrade_button_new->normal_color()));
    recolor(m_progress_back, preset.m_progress_back);
    recolor(m_progress, preset.m_progress_fill);
    recolor(m_progress_animated_image, preset.m_progress_fill);
    recolor(m_background_panel, preset.m_background_panel);
}

void disaster_item_controller::show_boost(const disaster_desc& disaster) const
{
    const bool boosted = game::logic().is_disaster_boosted(m_index);
    m_boost_on.set_active(boosted);
    m_boost_off.set_active(!boosted);
    m_boost_multiplier.set_text(fmt::format("x{}", disaster.boost_multiplier));
}

void disaster_item_controller::show_cycle(const disaster_desc& disaster) const
{
    const double duration = game::logic().get_duration(m_index);
    // The elapsed share of the cycle: a timer of 3 in a duration of 12 fills 0.25.
    m_progress.set_fill(disaster.timer / duration);

    // Both times are truncated before the subtraction, so the countdown moves in whole seconds: a
    // duration of 10.5 and a timer of 3.7 show 10 - 3 = 7. A timer past the end gives 0, and so
    // does a NaN, because `fmax` prefers the operand that is a number.
    const double left = std::fmin(std::fmax(std::trunc(duration) - std::trunc(disaster.timer), 0), longest_time_left);
    const std::string time = helpers::seconds_to_formated_time(static_cast<std::int64_t>(left), 2, true);
    m_time.set_text(time);
    m_time_up.set_text(time);
    m_run_highlight.set_active(!disaster.in_progress && !disaster.has_manager);
}

void disaster_item_controller::show_ownership(const disaster_desc& disaster) const
{
    // Repeated on each update while the disaster is inactive, not just once when it changes.
    if (m_mollark_animated_controller && !disaster.active)
        m_mollark_animated_controller->on_gameobject_enable();
    m_active_group.set_active(disaster.active);
    m_notactive_group.set_active(!disaster.active);
    m_food_holder.set_active(disaster.has_manager);

    const std::string name = logic::disaster_name(m_index);
    m_name.set_text(name);
    m_notactive_name.set_text(name);
}

// Works out what the button sells. At the maximum level nothing is sold, and the record's cost is
// shown. Otherwise the simulation names a number of levels, and two fallbacks below replace an
// answer that would leave the row without a useful price.
disaster_item_controller::offer disaster_item_controller::current_offer(const disaster_desc& disaster) const
{
    const logic& simulation = game::logic();
    if (simulation.is_maximum_energy_level(m_index, disaster.level))
        return {.price = disaster.cost, .at_maximum = true};

    const auto offer_of = [&](int levels) {
        const double price = simulation.get_price_of_levels(m_index, levels);
        return offer{levels, price, price <= game::world().energy};
    };
    const offer chosen = offer_of(simulation.get_levels_to_buy(m_index));
    // A disaster not yet bought falls back to a single level. If ten levels cost 500, one costs 20
    // and the world has 100 energy, the row offers one level for 20.
    if (!chosen.affordable && !disaster.active)
        return offer_of(1);
    // Shows the price of one level but leaves `levels` at 0 and `affordable` false, so the button
    // stays disabled.
    if (chosen.levels == 0)
        return {.price = offer_of(1).price};
    return chosen;
}

void disaster_item_controller::show_offer(const offer& sold) const
{
    // At the maximum both buttons keep their last state; the newer one is hidden below and the
    // label takes its place.
    if (!sold.at_maximum) {
        m_upgrade_button.set_interactable(sold.affordable);
        m_upgrade_button_new->set_interactable(sold.affordable);
    }
    m_upgrade_button_new.set_active(!sold.at_maximum);
    m_max_lable.set_active(sold.at_maximum);

    // Compares the price again, because `affordable` is false for zero levels and at the maximum
    // even when the energy would cover the price.
    const bool cheap = sold.price <= game::world().energy;
    m_locked_filter.set_active(!cheap);
    m_notactive_icon.set_active(cheap);
    m_notactive_icon_desaturated.set_active(!cheap);

    const bool buys_all_it_can = game::world().upgrade_type == world_save_data::upgrade_type_t::Max;
    // Below the maximum level a count of zero goes with the price of one level, so in `Max` mode
    // the label reads x1 instead of x0.
    m_upgrade_multiplier.set_text(fmt::format("x{}", sold.levels == 0 && buys_all_it_can ? 1 : sold.levels));
    show_price(sold);
}

void disaster_item_controller::show_price(const offer& sold) const
{
    if (!game::config().use_new_numbers_format) {
        show_mantissa_and_power(sold.price, m_upgrade_price, m_upgrade_price_power);
        for (const engine::label& text : {m_upgrade_price, m_upgrade_price_power})
            text.set_alpha(sold.affordable ? 1 : unaffordable_old_price_alpha);
    }
    // The newer labels are filled in either format; `on_started` has hidden them if the old one is
    // in use.
    m_upgrade_price2->set_big_number(sold.price, {});
    m_upgrade_price2.set_alpha(sold.affordable ? 1 : unaffordable_price_alpha);
    m_buy_price2->set_big_number(sold.price, sprite_in_text::energy_white);
}

void disaster_item_controller::show_production(const disaster_desc& disaster) const
{
    // A managed disaster with a small duration shows its rate, any other the yield of a whole
    // cycle. With 50 per second and a duration of 4, that is 50/sec or 200.
    const bool fast = disaster.has_manager && game::logic().is_small_duration(m_index);
    const double amount = helpers::clamped(disaster.production_in_sec * (fast ? 1 : disaster.duration));
    const auto parts = helpers::get_number_and_name(amount, game::system().scientific_notation.data());
    m_production_long2.set_text(parts.m_number + " " + parts.m_name + (fast ? "/sec" : ""));

    const bool old_format = !game::config().use_new_numbers_format;
    if (old_format)
        show_mantissa_and_power(amount, m_production, m_production_power);
    m_in_a_second.set_active(fast && old_format);
    m_time_up.set_active(!fast && game::config().use_disaster_boosts);
    m_time.set_active(!fast);
    m_progress_animated.set_active(fast);
}

void disaster_item_controller::show_level(const disaster_desc& disaster) const
{
    const int previous = game::logic().get_prev(m_index, disaster.level);
    const int next = game::logic().get_next(m_index, disaster.level);
    m_level.set_text(fmt::format("{}/{}", disaster.level, next));
    // The share of the way between two milestones: level 30 between 25 and 50 gives 5 / 25 = 0.2.
    // The factor 1.0 prevents an integer division, and the test before it gives a full bar,
    // without dividing, once there is no higher milestone.
    m_level_progress.set_fill(disaster.level >= next ? 1 : (1.0 * disaster.level - previous) / (next - previous));
}

void disaster_item_controller::show_effect(const engine::prefab& effect, std::optional<double>& last_shown)
{
    const double now = engine::clock::game_time();
    // An effect shown at 10.0 holds back one at 10.3 and lets one at 10.5 through. A call that is
    // held back leaves the stored time alone, so frequent calls cannot put the effect off for
    // good.
    if (last_shown && now - *last_shown < effect_spacing_seconds)
        return;
    last_shown = now;
    effect.clone().destroy_after(effect_seconds);
}

void disaster_item_controller::on_buy(bool in_progress) const
{
    if (auto* mollark = m_mollark_animated_controller.get())
        in_progress ? mollark->show_to_run() : mollark->show_to_idle();
}

} // namespace mollarks
