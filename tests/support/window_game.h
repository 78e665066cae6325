#pragma once

#include "core/save/world_save_data.h"
#include "support/child_process.h"
#include "support/device.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace support {

// The game's own program in a window, on the given data and system bus: offscreen, where nobody sees it, unless the
// settings say otherwise. Without a session bus unless they name one.
class window_game {
public:
    // For the game to show its main screen, also on a loaded machine under the sanitizers; and to end once told.
    static constexpr double longest_boot_seconds = 45;
    static constexpr double longest_exit_seconds = 15;

    // `settings` are the program's environment beyond the buses, as "NAME=value".
    window_game(const std::filesystem::path& data, const std::string& system_bus,
                const std::vector<std::string>& settings = {});

    bool is_playable() const { return log().find("Main screen: playable") != std::string::npos; }
    // Waits for the main screen.
    bool becomes_playable(double seconds) const;

    // Told to end, as by the desktop. Its exit code, or nothing when it has not ended in time.
    std::optional<int> end(double seconds);

    child_process& program() { return m_program; }

    std::string log() const { return m_program.output(); }

private:
    static std::vector<std::string> command(const std::filesystem::path& data, const std::string& system_bus,
                                            const std::vector<std::string>& settings);

    mutable child_process m_program;
};

// The record of the first world, as stored in the folder.
mollarks::world_save_data stored_world(const std::filesystem::path& data);

// A player whose first disaster runs by itself, for one energy a second, and who last played a minute ago. The folder
// of the device.
std::filesystem::path played_device(device& phone);

} // namespace support
