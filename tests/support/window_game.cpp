/*
 * Starts the game's program as a child process through `env` and follows it by its output and by
 * whether it still runs. The free functions work on a data folder instead: one plays a device in
 * this process to fill the folder, the other reads the first world back from it.
 */
#include "support/window_game.h"

#include "core/game.h"
#include "core/save/save_data_json_serializer.h"
#include "platform/settings_store.h"
#include "support/buses.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>

namespace support {

window_game::window_game(const std::filesystem::path& data, const std::string& system_bus,
                         const std::vector<std::string>& settings)
    : m_program(command(data, system_bus, settings))
{}

std::vector<std::string> window_game::command(const std::filesystem::path& data, const std::string& system_bus,
                                              const std::vector<std::string>& settings)
{
    std::vector<std::string> words{"env", "-u", "DBUS_SESSION_BUS_ADDRESS", "DBUS_SYSTEM_BUS_ADDRESS=" + system_bus,
                                   "QT_QPA_PLATFORM=offscreen"};
    // The settings follow the defaults because `env` lets the later of two assignments win: a
    // `QT_QPA_PLATFORM=xcb` here replaces `offscreen`.
    words.insert(words.end(), settings.begin(), settings.end());
    words.insert(words.end(), {program_path("mollarks").string(), "--data-dir", data.string()});
    return words;
}

bool window_game::becomes_playable(double seconds) const
{
    // A program that ends early also ends the wait, so a crash at boot does not cost the whole
    // time; the second check tells the two cases apart.
    return pump_until([this] { return is_playable() || !m_program.is_running(); }, seconds) && is_playable();
}

std::optional<int> window_game::end(double seconds)
{
    m_program.signal(SIGTERM);
    if (!pump_until([this] { return !m_program.is_running(); }, seconds))
        return std::nullopt;
    return m_program.wait();
}

mollarks::world_save_data stored_world(const std::filesystem::path& data)
{
    const std::string text = platform::settings_store(data).get_string(mollarks::save_data::key_name);
    // Throws when the record holds no world.
    return mollarks::save_data_json_serializer::deserialize(text).worlds.worlds.at(0);
}

std::filesystem::path played_device(device& phone)
{
    // The device's clock starts a minute back, so a program launched on this folder by the real
    // clock finds about that much time gone by.
    phone.options.time = static_cast<double>(std::time(nullptr)) - 60;
    phone.play([](playtest::driver& player) {
        auto& first = mollarks::game::world().disasters.at(0);
        first.has_manager = true;
        first.in_progress = true;
        player.wait(1);
        ASSERT_EQ(first.production_in_sec * first.duration, 1);
    });
    return phone.options.data_dir;
}

} // namespace support
