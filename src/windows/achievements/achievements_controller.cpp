/*
 * Opens the window on the milestones tab and closes it again. What is seen first is filled before
 * the window appears, and the statistics are filled after it.
 */
#include "windows/achievements/achievements_controller.h"

#include "core/main_screen/disasters_controller.h"
#include "framework/widgets/tab_button_controller.h"
#include "windows/achievements/milestones_tab.h"
#include "windows/achievements/statistics_tab.h"

namespace mollarks {

ENGINE_COMPONENT(achievements_controller);

routine achievements_controller::show()
{
    // Subscriptions from an earlier opening must go before new ones are made, or one tap could be
    // handled twice.
    m_subscriptions.cancel();
    bind_close([this] { execute(hide()); });

    m_milestones->fill();
    m_tab_button_levels->subscribe(m_subscriptions);
    m_tab_button_statistics->subscribe(m_subscriptions);
    m_tab_button_levels->select();

    co_await appear();

    // Out of sight, so it need not lengthen the first frame.
    m_statistics->fill();
}

routine achievements_controller::hide()
{
    disasters_controller::instance->on_sliding_window_self_closed();
    co_await close();
}

} // namespace mollarks
