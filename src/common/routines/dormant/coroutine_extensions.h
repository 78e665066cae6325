#pragma once

#include "engine/component.h"

namespace coroutine_extensions {

// Starts the routines on the host now, in order. The result waits until all of them have ended or been stopped.
routine wait_all(engine::component& host, std::vector<routine> bodies);

} // namespace coroutine_extensions
