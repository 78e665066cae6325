/*
 * Passes a click on to the one acceptable object, if it lies under the pointer or filtering is
 * off.
 */
#include "framework/widgets/click_filter_helper.h"

#include "engine/input.h"

#include <algorithm>

namespace mollarks {

ENGINE_COMPONENT(click_filter_helper);

void click_filter_helper::on_pointer_click(const engine::pointer_event& event)
{
    if (!m_acceptable_object)
        return;
    if (m_do_filtering && std::ranges::count(engine::input::nodes_under(event.position), m_acceptable_object) == 0)
        return;

    engine::input::send_click(m_acceptable_object, event);
    // The callback runs after the click is delivered, and only when filtering.
    if (m_do_filtering && m_on_clicked)
        m_on_clicked();
}

} // namespace mollarks
