/*
 * Answers the achievements interface with fixed values: the calls that show or complete do
 * nothing, and the state stays signed out with no code. The routines still take a frame, so
 * callers can await them as usual.
 */
#include "services/social/games_service.h"

#include "framework/log/debug.h"

namespace mollarks::games_service {
namespace {

const bool s_authenticated = false;
const std::string s_auth_code;

} // namespace

void show_achievements_ui() {}

void complete_basic_achievement(std::string_view) {}

bool is_authenticated()
{
    return s_authenticated;
}

bool has_auth_code()
{
    return !s_auth_code.empty();
}

const std::string& auth_code()
{
    // The reference is to a constant of this namespace, so callers may keep it.
    return s_auth_code;
}

routine authenticate(bool)
{
    co_await next_frame();
}

routine request_server_side_access()
{
    co_await next_frame();
}

routine authenticate_and_request_server_side_access(bool manual_auth)
{
    debug::log(fmt::format("is_authenticated(0):{}", is_authenticated()));
    co_await authenticate(manual_auth);
    debug::log(fmt::format("is_authenticated(2):{}", is_authenticated()));
}

} // namespace mollarks::games_service
