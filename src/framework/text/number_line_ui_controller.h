#pragma once

#include "engine/ui.h"

namespace mollarks {

// A `NumberLine`: an amount and the name of its power on one line.
class number_line_ui_controller : public engine::component {
public:
    using component::component;

    void set_big_number(double number, const std::string& icon) const;

    const engine::label m_value = child("m_value");
};

} // namespace mollarks
