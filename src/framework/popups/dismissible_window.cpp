/*
 * Opens a window and holds the caller until dismiss() sets a flag that the routine waits for.
 */
#include "framework/popups/dismissible_window.h"

namespace mollarks {

routine dismissible_window::show_and_wait()
{
    if (is_open())
        co_return;

    m_dismissed = false;
    m_subscriptions.cancel();
    bind_with_click(m_close_button, [this] { dismiss(); });
    // Runs after cancel(), which would otherwise remove the bindings made here.
    prepare();
    if (background_dismisses())
        bind_background([this] { dismiss(); });

    co_await appear();
    co_await until([this] { return m_dismissed; });
    co_await close();
}

void dismissible_window::dismiss()
{
    m_dismissed = true;
    m_subscriptions.cancel();
}

} // namespace mollarks
