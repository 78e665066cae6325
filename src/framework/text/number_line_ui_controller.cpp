/*
 * Writes an icon, an amount and the name of its power into one label.
 */
#include "framework/text/number_line_ui_controller.h"

#include "common/helpers.h"
#include "core/game.h"

namespace mollarks {

ENGINE_COMPONENT(number_line_ui_controller);

void number_line_ui_controller::set_big_number(double number, const std::string& icon) const
{
    // The notation setting is read on each call, so a change shows at the next update.
    const auto parts = helpers::get_number_and_name(number, game::system().scientific_notation.data());
    m_value.set_text(icon + parts.m_number + " " + parts.m_name);
}

} // namespace mollarks
