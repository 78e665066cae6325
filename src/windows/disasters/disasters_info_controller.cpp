/*
 * Opens the list empty and fills it while it is on screen. The number of rows is the only record
 * of progress, so emptying m_items in show is what makes on_update start again from the first
 * disaster.
 */
#include "windows/disasters/disasters_info_controller.h"

#include "core/game.h"
#include "core/simulation/logic.h"
#include "windows/disasters/disasters_info_item_controller.h"

namespace mollarks {

ENGINE_COMPONENT(disasters_info_controller);

routine disasters_info_controller::show()
{
    m_subscriptions.cancel();
    // The exchange leaves m_items empty before the first old row is destroyed.
    for (const auto& item : std::exchange(m_items, {}))
        item.destroy();
    engine::scroll_list::around(m_item_template).scroll_to_top();

    bind_close([this] { execute(hide()); });
    co_await appear();
}

// One entry per frame: all at once would make the opening stutter.
void disasters_info_controller::on_update()
{
    // The row count is also the next index: with three rows present, disaster 3 is added, and once
    // the counts match nothing more happens.
    const int index = static_cast<int>(m_items.size());
    if (index < std::ssize(game::logic().m_disasters))
        m_items.emplace_back(m_item_template.clone())->show(index);
}

} // namespace mollarks
