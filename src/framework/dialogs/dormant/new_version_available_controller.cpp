/*
 * Shows a window, waits for a tap on its button, then opens the store page and closes.
 */
#include "framework/dialogs/dormant/new_version_available_controller.h"

#include "common/reactive/wait_button.h"
#include "core/application.h"
#include "engine/device.h"
#include "framework/sound/sounder2.h"

namespace mollarks {

ENGINE_COMPONENT(new_version_available_controller);

routine new_version_available_controller::show_and_wait()
{
    co_await appear();
    // No other input is bound here, so the caller waits until this button is tapped.
    co_await wait_button(m_update_button);
    sounder2::instance->play_button_click();
    engine::device::open_link(application::get_store_url());
    co_await disappear();
}

} // namespace mollarks
