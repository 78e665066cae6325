/*
 * Fills both number lines, hides those without an amount, then waits for a tap.
 */
#include "framework/dialogs/common_energy_congrats.h"

#include "core/game.h"
#include "framework/text/sprite_in_text.h"

namespace mollarks {

ENGINE_COMPONENT(common_energy_congrats);

routine common_energy_congrats::show_and_wait(double energy, double dark_energy)
{
    m_energy2->set_big_number(energy, sprite_in_text::energy);
    m_dark_energy2->set_big_number(dark_energy, sprite_in_text::mutagen);
    // Energy 50 with dark energy 0 shows one line; without the new format neither shows.
    m_energy2.set_active(game::config().use_new_numbers_format && energy > 0);
    m_dark_energy2.set_active(game::config().use_new_numbers_format && dark_energy > 0);
    co_await show_until_tapped();
}

} // namespace mollarks
