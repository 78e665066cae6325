#pragma once

#include "framework/widgets/ui_button.h"

namespace mollarks {

// A `ui_button` with nothing to show.
class invisible_button : public ui_button {
public:
    using ui_button::ui_button;
};

} // namespace mollarks
