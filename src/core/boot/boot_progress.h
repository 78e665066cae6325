#pragma once

#include "engine/signal.h"

#include <string>

// How the services tell the boot screen, while there is one, what they are doing.
namespace mollarks::boot_progress {

inline engine::signal<float, const std::string&> reported;

inline void report(float percentage, const std::string& message)
{
    reported.send(percentage, message);
}

} // namespace mollarks::boot_progress
