/*
 * Registers the games component; its loading code is inline in the class.
 */
#include "framework/popups/dormant/games.h"

namespace mollarks {

ENGINE_COMPONENT(games);

} // namespace mollarks
