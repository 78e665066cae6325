/*
 * Polled from outside, it uploads the game's record once the cool-down since the last sync has run
 * out and the document database is not congested.
 */
#include "services/cloud/periodic_upload.h"

#include "core/game.h"
#include "core/time/network_time.h"
#include "framework/log/debug.h"
#include "platform/services/services.h"
#include "services/cloud/cloud_save_service_interface.h"

namespace mollarks {

void periodic_upload::start_if_due()
{
    if (!is_due())
        return;
    // Set before the call and cleared on success and failure alike, so that polls in between start
    // no second upload.
    cloud_sync_started = true;
    // Passing false forbids creating the document, so a deleted copy stays deleted.
    application::instance().cloud_save_service().upload_save_data(
        game::record(), false, while_alive([this](const platform::result<>& uploaded) {
            cloud_sync_started = false;
            if (uploaded.ok())
                debug::error("cloud save synced!");
        }));
}

bool periodic_upload::is_due() const
{
    const cloud_save_data& state = game::record().cloud_save_data;
    if (!game::config().use_account || !state.enabled || cloud_sync_started)
        return false;
    const std::chrono::duration<double> waited = network_time::instance().get_time() - state.last_sync_time;
    return waited.count() > static_cast<double>(game::config().cloud_save_cooldown_s) &&
           !platform::services().documents->is_congested();
}

} // namespace mollarks
