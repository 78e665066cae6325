#pragma once

#include "engine/routine.h"

#include <string>

// Coins that the operator has granted to a player.
namespace mollarks::server_reward {

// Pays what waits for this user, stores the record and then removes the grant. It needs no screen and outlives any.
routine check_for_rewards(std::string user_id);

} // namespace mollarks::server_reward
