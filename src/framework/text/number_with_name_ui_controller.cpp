/*
 * Splits an amount into number and name, and lays them out by the notation setting.
 */
#include "framework/text/number_with_name_ui_controller.h"

#include "common/helpers.h"
#include "core/game.h"

namespace mollarks {

ENGINE_COMPONENT(number_with_name_ui_controller);

void number_with_name_ui_controller::set_big_number(double number, const std::string& icon) const
{
    const bool scientific = game::system().scientific_notation.data();
    const auto parts = helpers::get_number_and_name(number, scientific);
    // In scientific notation the name joins the number's label and its holder is hidden. Otherwise
    // the holder shows, unless the name is empty.
    m_number.set_text(icon + parts.m_number + (scientific ? " " + parts.m_name : ""));
    m_name.set_text(parts.m_name);
    m_name_holder.set_active(!scientific && !parts.m_name.empty());
}

} // namespace mollarks
