#pragma once

#include "framework/popups/dismissible_window.h"

namespace mollarks {

// Explains energy and mutagen. All its content is in the template.
class energy_info_controller : public dismissible_window {
public:
    using dismissible_window::dismissible_window;
};

} // namespace mollarks
