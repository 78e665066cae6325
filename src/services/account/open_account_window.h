#pragma once

#include "engine/routine.h"

namespace mollarks {

// Shows the account window to a player who is signed in with e-mail, and the sign-in window to any other.
routine open_account_window();

} // namespace mollarks
