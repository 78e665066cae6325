#pragma once

#include "framework/popups/dormant/ui_block.h"

namespace mollarks {

// The panel in which an introduction would play.
class intro_video_controller : public ui_block {
public:
    using ui_block::ui_block;
};

} // namespace mollarks
