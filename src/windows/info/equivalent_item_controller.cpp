/*
 * Writes the rung's amount when the row is enabled, then refreshes its bar and lock, which
 * on_update keeps current.
 */
#include "windows/info/equivalent_item_controller.h"

#include "core/game.h"
#include "framework/text/number_line_ui_controller.h"
#include "framework/text/sprite_in_text.h"

namespace mollarks {

ENGINE_COMPONENT(equivalent_item_controller);

void equivalent_item_controller::on_enabled()
{
    m_atoms2.set_active(game::config().use_new_numbers_format);
    m_atoms2->set_big_number(m_atoms_value, sprite_in_text::energy);
    refresh();
}

void equivalent_item_controller::refresh() const
{
    // The bar follows the energy held now and the lock the most ever held, so spending shrinks the
    // bar without locking the rung. Holding 250 of 1000 fills a quarter.
    m_progress.set_fill(game::world().atoms / m_atoms_value);
    m_lock.set_active(game::world().maximum_atoms_achieved < m_previous_atoms_value);
}

} // namespace mollarks
