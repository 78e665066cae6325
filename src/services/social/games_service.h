#pragma once

#include "engine/routine.h"

#include <string>

// Where a platform's achievements service plugs in. The desktop has none: nobody is ever signed in to it.
namespace mollarks::games_service {

void show_achievements_ui();
void complete_basic_achievement(std::string_view id);

bool is_authenticated();
bool has_auth_code();
const std::string& auth_code();

routine authenticate(bool manually);
routine request_server_side_access();
routine authenticate_and_request_server_side_access(bool manual_auth);

} // namespace mollarks::games_service
