/*
 * Suspends the caller until the settings are ready or the time is up.
 */
#include "core/main_screen/dormant/remote_config_wait.h"

#include "core/game.h"
#include "engine/clock.h"
#include "services/cloud/remote_config.h"

namespace mollarks {

routine wait_for_remote_config(std::int64_t max_duration_sec)
{
    // Fixed once before the wait, so repeated checks cannot push the limit back.
    const engine::date_time end = engine::clock::device_time() + std::chrono::seconds(max_duration_sec);
    co_await until([end] {
        return (remote_config::is_ready() && game::config().is_initialized()) || engine::clock::device_time() >= end;
    });
}

} // namespace mollarks
