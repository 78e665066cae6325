#pragma once

#include "engine/ui.h"

namespace mollarks {

// Holds the text of a value for whoever writes it.
class value_ui_controller : public engine::component {
public:
    using component::component;

    const engine::label m_value = child("m_value");
};

// The same for a `PowerNumber`.
class value_with_power_ui_controller : public value_ui_controller {
public:
    using value_ui_controller::value_ui_controller;

    const engine::label m_power = child("m_power");
};

} // namespace mollarks
