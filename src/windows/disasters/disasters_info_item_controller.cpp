/*
 * Writes one disaster's icon, name and description into a list row; the index must be one that
 * m_disasters holds.
 */
#include "windows/disasters/disasters_info_item_controller.h"

#include "core/game.h"
#include "core/simulation/logic.h"

namespace mollarks {

ENGINE_COMPONENT(disasters_info_item_controller);

void disasters_info_item_controller::show(int index) const
{
    m_icon.set_sprite(game::logic().m_disasters.at(index).icon);
    m_name.set_text(logic::disaster_name(index));
    m_desc.set_text(logic::disaster_description(index));
}

} // namespace mollarks
