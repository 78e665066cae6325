/*
 * Runs a popup around one signal: inputs send on_popup_closed_by_user, and show() answers it by
 * starting hide().
 */
#include "framework/popups/dormant/popup_controller.h"

#include "framework/sound/sounder.h"

namespace mollarks {

routine popup_controller::show(std::function<void()> on_shown)
{
    m_subscriptions.cancel();
    self().set_active(true);
    subscribe();
    co_await appear();

    // Read only after the window has appeared, so a derived show() can still change it before
    // calling this one.
    if (m_self_exit) {
        bind_with_old_click(m_close_button, [this] { on_popup_closed_by_user.send(); });
        bind_background([this] { on_popup_closed_by_user.send(); });
    }
    // A close by the player passes no on_hidden callback.
    on_popup_closed_by_user.listen([this] { start_routine(hide({})); });
    if (on_shown)
        on_shown();
    co_await next_frame();
}

routine popup_controller::hide(std::function<void()> on_hidden)
{
    // Cleared first, so that a second signal during the closing starts no second hide(). This
    // removes every listener, including those added from outside.
    on_popup_closed_by_user.clear();
    co_await close();
    if (on_hidden)
        on_hidden();
    co_await next_frame();
}

void popup_controller::bind_with_old_click(const engine::button& button, std::function<void()> action)
{
    bind(button, [action = std::move(action)] {
        sounder::instance->play_button_click();
        action();
    });
}

} // namespace mollarks
