#pragma once

#include "engine/ui.h"

namespace mollarks {

// A `NumberWithName`: an amount above the name of its power.
class number_with_name_ui_controller : public engine::component {
public:
    using component::component;

    void set_big_number(double number, const std::string& icon) const;

    const engine::label m_number = child("m_number");
    const engine::label m_name = child("m_name");

private:
    const engine::node m_name_holder = child("m_name_holder");
};

} // namespace mollarks
