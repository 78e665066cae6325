#pragma once

#include "engine/component.h"

namespace mollarks {

// Covers buy buttons with a spinner while the store has not started or a purchase is running.
class purchase_availability : public engine::component {
public:
    using component::component;

private:
    void on_started() override;
    void on_enabled() override { on_update(); }
    void on_update() override;

    const engine::node m_blocker_image = child("m_blocker_image");
    const engine::node m_rotating_element = child("m_rotating_element");
};

} // namespace mollarks
