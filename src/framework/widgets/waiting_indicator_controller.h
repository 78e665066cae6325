#pragma once

#include "engine/ui.h"

namespace mollarks {

// Turns its picture for as long as it is shown.
class waiting_indicator_controller : public engine::component {
public:
    using component::component;

    static void spin(const engine::node& element);

private:
    void on_created() override { spin(child("m_rotating_element")); }
};

} // namespace mollarks
