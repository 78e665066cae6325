/*
 * Rebuilds the list at each fill: the old rows are destroyed, then one row is cloned for every
 * world except the current one.
 */
#include "windows/multiverse/worlds_tab.h"

#include "core/game.h"
#include "windows/multiverse/worlds_item_controller.h"

namespace mollarks {

ENGINE_COMPONENT(worlds_tab);

void worlds_tab::fill(subscriptions& group)
{
    // The exchange empties m_items before the first destroy, so it keeps no ref to a dead row.
    for (const auto& item : std::exchange(m_items, {}))
        item.destroy();

    for (int index = 0; index < world_count; ++index) {
        if (index != game::common().world_index)
            m_items.emplace_back(m_item_template.clone())->fill(index, group);
    }
    engine::scroll_list::around(m_item_template).scroll_to_top();
    self().set_active(true);
}

routine worlds_tab::change_world(int index)
{
    return application::instance().change_world(index);
}

} // namespace mollarks
