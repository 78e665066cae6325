#pragma once

#include "playtest/driver.h"

#include <nlohmann/json.hpp>

namespace playtest {

// Carries out one line of input and returns the answer's own members. A failure throws.
nlohmann::ordered_json run_command(driver& game, const std::string& line);

} // namespace playtest
