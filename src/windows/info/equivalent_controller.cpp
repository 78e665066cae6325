/*
 * Opens the ladder from its top; the close handler is bound only once the window has appeared, so
 * it cannot run during the opening.
 */
#include "windows/info/equivalent_controller.h"

namespace mollarks {

ENGINE_COMPONENT(equivalent_controller);

routine equivalent_controller::show()
{
    m_subscriptions.cancel();
    m_list.scroll_to_top();
    co_await appear();
    bind_close([this] { execute(hide()); });
}

} // namespace mollarks
