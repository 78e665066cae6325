#pragma once

#include "core/save/world_save_data.h"
#include "support/device.h"
#include "support/test_application.h"
#include "support/x_display.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <utility>

namespace support {

// The levels of all the world's disasters together.
int levels_of(const mollarks::world_save_data& world);

// A player at the game's real window on an X display, who clicks the first disaster's level button. Each game plays a
// copy of one played folder, with energy for many levels, so that the button is at the same place every time.
class clicking_player : public testing::Test {
protected:
    // Skips the test where Xvfb or xdotool is missing.
    void SetUp() override;

    // Where the start-up offer does not cover the level button.
    void copy_played_folder(const std::filesystem::path& data) const;
    // As playtest lays it out at the window's size.
    std::optional<point> level_button(std::pair<int, int> window_size);

    device phone;
    std::filesystem::path played;
    test_application qt;

private:
    std::optional<point> m_level_button;
};

} // namespace support
