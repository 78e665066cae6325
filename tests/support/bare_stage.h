#pragma once

#include "playtest/driver.h"

namespace support {

// Launches with these QML items in place of the boot screen, for tests that need real input but not the game.
// The sound players are there, and one frame has run.
void on_bare_stage(std::string_view items, const std::function<void(playtest::driver&, engine::node root)>& steps);

} // namespace support
