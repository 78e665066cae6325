#pragma once

#include "playtest/monkey/hands.h"

// What must hold whatever the player has done. A check that fails throws `std::runtime_error`.
namespace playtest::monkey::checks {

void no_problem_was_logged();
void records_are_sound(const driver& game);

// Leaves the game on its main screen, unless the way there was to end it, as after signing out.
void player_can_get_back_to_playing(const driver& game, hands& player);

} // namespace playtest::monkey::checks
