/*
 * Adds a sound to the popup's opening and a log line to its closing, and makes its button ask for
 * the close.
 */
#include "framework/dialogs/dormant/update_app.h"

#include "framework/log/debug.h"
#include "framework/sound/sounder.h"

namespace mollarks {

ENGINE_COMPONENT(update_app);

routine update_app::show(std::function<void()> on_shown)
{
    sounder::instance->play_popup_ribbon_show();
    co_await popup_controller::show(std::move(on_shown));
}

routine update_app::hide(std::function<void()> on_hidden)
{
    debug::log("HIDE");
    co_await popup_controller::hide(std::move(on_hidden));
}

void update_app::subscribe()
{
    bind_with_old_click(m_update_button, [this] {
        debug::log("PRESSED");
        // The base show() answers this signal with hide({}), which is virtual, so the override
        // above runs.
        on_popup_closed_by_user.send();
    });
}

} // namespace mollarks
