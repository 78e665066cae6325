/*
 * Starts the social SDK, or only reports an activation when it already runs. Once started, the SDK
 * calls back here with the outcome and whenever it shows or hides the game.
 */
#include "services/social/social_network.h"

#include "engine/clock.h"
#include "framework/log/debug.h"
#include "platform/services/services.h"

namespace mollarks::social_network {
namespace {

platform::social_sdk& sdk()
{
    return *platform::services().social;
}

void on_started()
{
    // Either state is enough to go on; only when both are missing is the start a failure.
    if (!sdk().is_initialized() && !sdk().is_logged_in())
        return debug::log("The social SDK failed to start");
    sdk().activate_app();
    debug::log(fmt::format("social SDK initialized: {}, logged in: {}", sdk().is_initialized(), sdk().is_logged_in()));
}

void on_game_shown(bool shown)
{
    // A scale of 0 holds scaled game time still while the game is hidden.
    engine::clock::set_time_scale(shown ? 1 : 0);
    debug::log(shown ? "GAME SHOWN+++" : "GAME HIDDEN---");
}

} // namespace

void initialize()
{
    if (sdk().is_initialized())
        sdk().activate_app();
    else
        sdk().start(on_started, on_game_shown);
}

} // namespace mollarks::social_network
