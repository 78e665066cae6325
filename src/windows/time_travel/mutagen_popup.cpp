/*
 * Writes an amount of dark energy into the number line, which is visible only while
 * use_new_numbers_format is on.
 */
#include "windows/time_travel/mutagen_popup.h"

#include "core/game.h"
#include "framework/text/number_line_ui_controller.h"
#include "framework/text/sprite_in_text.h"

namespace mollarks {

void mutagen_popup::show_amount(double dark_energy) const
{
    m_dark_energy_result2->set_big_number(dark_energy, sprite_in_text::mutagen);
    m_dark_energy_result2.set_active(game::config().use_new_numbers_format);
}

} // namespace mollarks
