/*
 * Hands each game a copy of one played folder and finds where the level button lies in it. The
 * position comes from a playtest run on that same folder, so what playtest lays out is what the
 * player clicks.
 */
#include "support/clicking_player.h"

#include "core/game.h"
#include "support/buses.h"
#include "support/window_game.h"

#include <fstream>
#include <numeric>

namespace support {

int levels_of(const mollarks::world_save_data& world)
{
    return std::accumulate(
        world.disasters.begin(), world.disasters.end(), 0,
        [](int sum, const mollarks::world_save_data::disaster_desc& disaster) { return sum + disaster.level; });
}

void clicking_player::SetUp()
{
    // A skip leaves here at once: `played` stays empty and `qt` is not started.
    for (const char* program : {"Xvfb", "xdotool"})
        if (!is_on_path(program))
            GTEST_SKIP() << "needs " << program;
    played = played_device(phone);
    phone.play([](playtest::driver&) { mollarks::game::world().energy = 1e6; });
    qt.start();
}

void clicking_player::copy_played_folder(const std::filesystem::path& data) const
{
    std::filesystem::copy(played, data, std::filesystem::copy_options::recursive);
    // After the copy, as a stream makes no folders: `backend` has to be there by now.
    std::ofstream(data / "backend" / "config.json") << phone.remote_settings;
}

std::optional<point> clicking_player::level_button(std::pair<int, int> window_size)
{
    // Found on the first call and kept, whatever size a later call passes.
    if (!m_level_button) {
        const auto [width, height] = window_size;
        m_level_button = centre_of(playtest_trees(played, width, height, "start\nwait 1\ntree\nquit\n"), 0,
                                   "disaster_item_controller[0]/m_active_group/m_upgrade_button_new");
    }
    return m_level_button;
}

} // namespace support
