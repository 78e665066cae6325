/*
 * Keeps a window up until the device reports a reachable network; it binds no input of its own.
 */
#include "framework/dialogs/wait_internet_connection.h"

#include "engine/device.h"

namespace mollarks {

ENGINE_COMPONENT(wait_internet_connection);

routine wait_internet_connection::show_and_wait_connection()
{
    co_await appear();
    co_await until(engine::device::is_network_reachable);
    co_await disappear();
}

} // namespace mollarks
