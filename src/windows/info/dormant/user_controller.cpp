/*
 * Rebuilds the rows from the current records at each showing, then opens the window. fill is
 * virtual and runs on an emptied list, so an override can add its own rows to m_items and have
 * them removed at the next show.
 */
#include "windows/info/dormant/user_controller.h"

#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "core/simulation/logic.h"
#include "windows/info/dormant/energy_level_item_controller.h"

namespace mollarks {

ENGINE_COMPONENT(user_controller);

routine user_controller::show()
{
    m_subscriptions.cancel();
    // fill only appends, so without this a second showing would list every disaster twice.
    m_items.delete_objects_and_clear();
    fill();
    bind_close([this] { execute(hide()); });
    co_await appear();
}

routine user_controller::hide()
{
    // The screen is told before the closing is awaited, not once it has ended.
    disasters_controller::instance->on_sliding_window_self_closed();
    co_await close();
}

void user_controller::fill()
{
    for (int i = 0; i < std::ssize(game::logic().disaster_records()); ++i) {
        const engine::ref<energy_level_item_controller> row = m_item_template.clone();
        row->fill(i);
        m_items.add(row);
    }
    engine::scroll_list::around(m_item_template).scroll_to_top();
}

} // namespace mollarks
