/*
 * Wires the rate button: a press clears show_rate_app, closes the window and logs the event before
 * it opens the store's link.
 */
#include "windows/info/rate_app_controller.h"

#include "core/game.h"
#include "engine/device.h"
#include "services/analytics/analytics.h"

namespace mollarks {

ENGINE_COMPONENT(rate_app_controller);

void rate_app_controller::prepare()
{
    bind_with_click(m_rate_button, [this] {
        game::common().show_rate_app = false;
        dismiss();
        analytics::log_event("rate_app_pressed");
        engine::device::open_link(application::get_store_write_review_url());
    });
}

} // namespace mollarks
