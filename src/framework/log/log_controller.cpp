/*
 * Lists the kept log lines in a window that fills while it appears, and destroys itself once
 * closed.
 */
#include "framework/log/log_controller.h"

#include "common/reactive/wait_button.h"
#include "framework/log/debug.h"

namespace mollarks {

namespace {

constexpr std::size_t lines_per_frame = 20;

} // namespace

ENGINE_COMPONENT(log_controller);

routine log_controller::show_and_wait()
{
    self().set_active(true);
    start_routine(add_lines());
    co_await appear();
    co_await wait_button(m_close_button);
    co_await disappear();
    self().destroy();
}

routine log_controller::add_lines()
{
    // Fixed at the start, so lines logged during the filling are left out.
    const std::size_t count = debug::kept_lines().size();
    for (std::size_t i = 0; i < count; ++i) {
        engine::label(m_item.clone()).set_text(debug::kept_lines()[i]);
        // Spreads the cloning over frames: 45 lines pause after the 20th and the 40th.
        if ((i + 1) % lines_per_frame == 0)
            co_await next_frame();
    }
}

} // namespace mollarks
