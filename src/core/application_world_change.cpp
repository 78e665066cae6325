/*
 * Moves the player to another world once no ad answer is pending, changing the record while the
 * loading scene is up.
 */
#include "core/application.h"

#include "core/boot/loading_screen.h"
#include "engine/scenes.h"
#include "engine/scope_exit.h"
#include "framework/sound/sounder2.h"
#include "services/ads/ads.h"

namespace mollarks {

routine application::change_world(int world_index)
{
    if (std::exchange(m_world_change_under_way, true))
        co_return;
    // Made only after the test above, so a refused second call cannot clear the flag of the change
    // still running.
    const engine::scope_exit over([this] { m_world_change_under_way = false; });

    co_await until([] { return !ads::instance().is_answer_pending(); });
    m_world_changing = true;
    sounder2::instance->stop_all();
    co_await engine::scenes::load("loading");
    move_record_to_world(world_index);

    co_await seconds(1);
    if (loading_screen::instance)
        co_await loading_screen::load_game();
}

} // namespace mollarks
