/*
 * Shows one world as a row that offers either to open it or to buy it. fill() must come first,
 * because it stores the index that the other methods work with. The prices and the rules for
 * unlocking come from game::logic(), and the row asks it again at each press.
 */
#include "windows/multiverse/worlds_item_controller.h"

#include "common/helpers.h"
#include "common/localization/localization.h"
#include "core/config/world_config.h"
#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "core/simulation/logic.h"
#include "framework/popups/popups2.h"
#include "framework/text/sprite_in_text.h"
#include "windows/multiverse/worlds_tab.h"

#include <fmt/core.h>

namespace mollarks {

namespace {

// Both are indexes of worlds, compared with m_world_index, and not amounts.
constexpr int world_sold_for_energy = 1;
constexpr int world_sold_for_power_crystals = 2;

} // namespace

ENGINE_COMPONENT(worlds_item_controller);

void worlds_item_controller::fill(int world_index, subscriptions& group)
{
    m_world_index = world_index;
    m_title.set_text(localization::localize(fmt::format("WORLD_NAME_{}", world_index)));
    m_image.set_sprite(world_config::load(world_index).world_preview_sprite);
    show_prices();
    show_buttons();

    // `group` is captured by reference, so it must outlive the handlers bound to it.
    bind_with_pause(m_open_button, group, [this, &group] { open(group); });
    bind_with_pause(m_buy_with_energy_button, group, [this] { unlock("NOT_ENOUGH_E"); });
    bind_with_pause(m_buy_with_power_crystals_button, group, [this] { unlock("NOT_ENOUGH_PC"); });
}

// Both prices are written whatever the world is; show_buttons() decides which button can be seen.
void worlds_item_controller::show_prices() const
{
    const logic& world = game::logic();
    m_energy_price.set_text(sprite_in_text::energy_white +
                            helpers::get_number_and_name_as_string(world.get_second_world_price_in_energy(),
                                                                   game::system().scientific_notation.data()));
    m_power_crystals_price.set_text(sprite_in_text::crypto_coin +
                                    std::to_string(world.get_third_world_price_in_power_crystals()));
}

// At most one of the three buttons is active. World 1 shows the energy button while locked and the
// open button afterwards; a locked world other than 1 and 2 shows none.
void worlds_item_controller::show_buttons() const
{
    const bool unlocked = game::logic().is_world_unlocked(m_world_index);
    m_open_button.set_active(unlocked);
    m_buy_with_energy_button.set_active(!unlocked && m_world_index == world_sold_for_energy);
    m_buy_with_power_crystals_button.set_active(!unlocked && m_world_index == world_sold_for_power_crystals);
    self().set_flag("affordable", game::logic().is_world_available_to_unlock(m_world_index));
}

void worlds_item_controller::open(subscriptions& group) const
{
    if (!game::logic().is_world_unlocked(m_world_index))
        return;
    // The main screen's subscriptions and this group are cancelled before the change starts, so
    // that their handlers don't react while the worlds are swapped.
    disasters_controller::instance->cancel_subscriptions();
    group.cancel();
    execute(worlds_tab::change_world(m_world_index));
}

void worlds_item_controller::unlock(std::string_view refusal_key) const
{
    logic& world = game::logic();
    // A refusal only shows the message for its currency and returns before anything is unlocked.
    if (!world.is_world_available_to_unlock(m_world_index)) {
        execute(show_message(localization::localize(refusal_key)));
        return;
    }
    world.unlock_world(m_world_index);
    // Swaps the buy button for the open button at once. Buying doesn't enter the world; that takes
    // another press.
    show_buttons();
}

} // namespace mollarks
