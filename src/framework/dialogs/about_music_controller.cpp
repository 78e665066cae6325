/*
 * Binds the close button and both link buttons anew on each showing, then lets the window appear.
 */
#include "framework/dialogs/about_music_controller.h"

#include "core/config/config.h"
#include "engine/device.h"
#include "framework/context/context.h"

namespace mollarks {

ENGINE_COMPONENT(about_music_controller);

routine about_music_controller::show()
{
    m_subscriptions.cancel();
    bind_close([this] { execute(hide()); });
    // The address is read from the config at the click, not when the window is shown.
    bind_with_pause(m_instagram, [] { engine::device::open_link(context::current().m_config.about_music_instagram); });
    bind_with_pause(m_tiktok, [] { engine::device::open_link(context::current().m_config.about_music_tiktok); });
    co_await appear();
    co_await next_frame();
}

} // namespace mollarks
