#pragma once

#include "framework/popups/dormant/ui_block.h"

namespace mollarks {

// An overlay with a spinner.
class loading_indicator : public ui_block {
public:
    using ui_block::ui_block;

private:
    void on_created() override;
};

} // namespace mollarks
