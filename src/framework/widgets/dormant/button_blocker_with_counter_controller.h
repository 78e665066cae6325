#pragma once

#include "engine/ui.h"

namespace mollarks {

// Covers a button for a few seconds each time it is shown, counting them down.
class button_blocker_with_counter_controller : public engine::component {
public:
    using component::component;

    float m_block_duration = 3;

private:
    void on_enabled() override;
    void on_update() override;

    const engine::node m_blocker = child("m_blocker");
    const engine::label m_counter_text = child("m_counter_text");
    const engine::image m_round_fill = child("m_round_fill");
    float m_counter_value = 0;
};

} // namespace mollarks
